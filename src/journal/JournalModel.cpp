#include "journal/JournalModel.h"

#include "data/Dates.h"

QVariant JournalModel::data(const QModelIndex& index, int role) const
{
    const JournalQuery::Row* r = index.isValid() ? row(index.row()) : nullptr;
    if (!r) return {};
    if (role == Qt::TextAlignmentRole) {
        switch (index.column()) {
        case ColAccName:
        case ColDesc: return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        case ColDebit:
        case ColCredit: return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        default: return QVariant::fromValue(Qt::AlignHCenter | Qt::AlignVCenter);
        }
    }
    if (role != Qt::DisplayRole) return {};
    const auto amount = [](const std::optional<Amount>& a) { return a ? a->format(u"0.00;(0.00)") : QString(); };
    switch (index.column()) {
    case ColRef: return r->tranRefShort;
    case ColDate: return Dates::format(r->tranDate, QStringLiteral("dd-MM-yy"));
    case ColAccCode: return QString::number(r->accCode);
    case ColAccName: return r->accName;
    case ColDesc: return r->desc;
    case ColDebit: return amount(r->debit);
    case ColCredit: return amount(r->credit);
    case ColCancel: return r->cancel ? QStringLiteral("Cancelled") : QString();
    default: return {};
    }
}

QVariant JournalModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
    static const char* captions[] = {"   Tran. No.", "      Date", "Account Code", "Account Name", "Description",
                                     "          Debit", "          Credit", "   Cancel"};
    return section >= 0 && section < ColumnCount ? QString::fromLatin1(captions[section]) : QVariant();
}
