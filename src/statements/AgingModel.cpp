#include "statements/AgingModel.h"

#include "data/Dates.h"

namespace {

const char16_t* const GridFormat = u"0.00;(0.00)";

} // namespace

AgingModel::AgingModel(OpenItemTable side, QObject* parent)
    : RowsTableModel(ColumnCount, parent)
    , m_side(side)
{
}

QVariant AgingModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= lines().size()) return {};
    const int c = index.column();
    if (role == Qt::TextAlignmentRole) {
        if (c == 1) return QVariant::fromValue(Qt::AlignVCenter | Qt::AlignLeft);
        return QVariant::fromValue(Qt::AlignVCenter | (c >= 5 ? Qt::AlignRight : Qt::AlignHCenter));
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    const bool display = role == Qt::DisplayRole;
    const AgingQuery::Line& l = lines().at(index.row());
    const auto amount = [display](const Amount& a) { return display ? QVariant(a.format(GridFormat)) : QVariant::fromValue(a); };
    switch (c) {
    case 0: return QString::number(l.PartyCode);
    case 1: return l.AccName;
    case 2: return m_side == OpenItemTable::Payable ? l.VendorInvNo : QString::number(l.DocNo);
    case 3: return display ? QVariant(Dates::documentFormat(l.TranDate)) : QVariant(l.TranDate);
    case 4: return display ? QVariant(QString::number(l.DaysPast)) : QVariant(l.DaysPast);
    case 5: return amount(l.TrAmounts);
    case BalanceColumn: return amount(l.BalAmt);
    default: break;
    }
    const auto& bucket = l.buckets[size_t(c - FirstBucketColumn)];
    if (!bucket) return display ? QVariant(QString()) : QVariant();
    return amount(*bucket);
}

QVariant AgingModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
    const bool payable = m_side == OpenItemTable::Payable;
    const QStringList captions = {QStringLiteral("Account Code"),  payable ? QStringLiteral(" Vendor") : QStringLiteral("Customer"),
                                  QStringLiteral("  Invoice No."), QStringLiteral(" Invoice Date"),
                                  QStringLiteral(" Days"),         QStringLiteral("Invoice Amount"),
                                  QStringLiteral("    0-10 Days"), QStringLiteral("   11-20 Days"),
                                  QStringLiteral("   21-30 Days"), QStringLiteral("Above 30 Days"),
                                  QStringLiteral("    0-30 Days"), QStringLiteral("   31-60 Days"),
                                  QStringLiteral("   61-90 Days"), QStringLiteral("Above 90 Days"),
                                  QStringLiteral("Balance Amount")};
    return section >= 0 && section < captions.size() ? QVariant(captions.at(section)) : QVariant();
}

QList<int> AgingModel::widthsTwips() { return {1200, 2880, 1095, 1095, 600, 1305, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 1350}; }
