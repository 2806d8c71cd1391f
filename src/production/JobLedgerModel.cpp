#include "production/JobLedgerModel.h"

#include "data/Dates.h"

QVariant JobLedgerModel::data(const QModelIndex& index, int role) const
{
    const JobLedgerRow* r = index.isValid() ? row(index.row()) : nullptr;
    if (!r) return {};
    if (role == Qt::TextAlignmentRole) {
        switch (index.column()) {
        case ColName:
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
    case ColCode: return QString::number(r->accCode);
    case ColName: return r->accName;
    case ColDesc: return r->desc;
    case ColDebit: return amount(r->debit);
    case ColCredit: return amount(r->credit);
    case ColBalance: return r->balance.format(u"0.00;(0.00)");
    default: return {};
    }
}

QVariant JobLedgerModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return QString();
    static const char* headings[] = {"     Date",    "  Tran. No.",    "Account Code",  " Account Name",
                                     " Description", "        Debit", "        Credit", "  Profit / (Loss)"};
    return section >= 0 && section < ColumnCount ? QString::fromLatin1(headings[section]) : QString();
}
