#include "journal/LedgerModel.h"

#include "data/Dates.h"

void LedgerModel::read(const QSqlDatabase& db, int fyid, qint64 accCode, std::optional<std::pair<QDate, QDate>> period)
{
    refillContent([&](Ledger& ledger) { LedgerQuery::read(ledger, db, fyid, accCode, period); });
}

QVariant LedgerModel::data(const QModelIndex& index, int role) const
{
    const LedgerRow* r = index.isValid() ? row(index.row()) : nullptr;
    if (!r) return {};
    if (role == Qt::TextAlignmentRole) {
        switch (index.column()) {
        case ColDesc: return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        case ColDebit:
        case ColCredit:
        case ColBalance: return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        default: return QVariant::fromValue(Qt::AlignHCenter | Qt::AlignVCenter);
        }
    }
    if (role != Qt::DisplayRole) return {};
    const auto amount = [](const std::optional<Amount>& a) { return a ? a->format(u"0.00;(0.00)") : QString(); };
    switch (index.column()) {
    case ColDate: return Dates::format(r->tranDate, QStringLiteral("dd-MM-yy"));
    case ColRef: return r->tranRefShort;
    case ColD1: return r->d1;
    case ColDesc: return r->desc;
    case ColDebit: return amount(r->debit);
    case ColCredit: return amount(r->credit);
    case ColBalance: return r->balance.format(u"0.00;(0.00)");
    case ColStatus: return r->status;
    default: return {};
    }
}

QVariant LedgerModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return QString();
    static const char* captions[] = {"      Date",       "    Tran. No.",    "   Reference No.", "Description",
                                     "         Debit", "         Credit", "       Balance",  "  Status"};
    return section >= 0 && section < ColumnCount ? QString::fromLatin1(captions[section]) : QString();
}
