#include "reports/SummaryModel.h"

namespace {

const char16_t* const GridFormat = u"#,##0.00;(#,##0.00)";

} // namespace

SummaryModel::SummaryModel(const ReportSide& side, QObject* parent)
    : RowsTableModel(ColumnCount, parent)
    , m_side(side)
{
}

QVariant SummaryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    const SummaryQuery::Row& r = rows().at(index.row());
    const int c = index.column();
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignVCenter | (c <= 1 ? Qt::AlignHCenter : c <= 3 ? Qt::AlignLeft : Qt::AlignRight));
    const auto amount = [&](Amount a) -> QVariant { return role == Qt::EditRole ? QVariant::fromValue(a) : QVariant(a.format(GridFormat)); };
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    switch (c) {
    case 0: return m_side.isSale() ? r.TranRefShort : r.D1;
    case 1: return r.TranDate.toString(QStringLiteral("dd-MM-yy"));
    case 2: return r.Text1;
    case 3: return r.EmpName;
    case 4: return amount(r.TotGross);
    case 5: return amount(r.TotDiscount);
    case 6: return amount(r.TotCarriage);
    case 7: return amount(r.TotAmount);
    case 8: return amount(r.TotExTax);
    }
    return {};
}

QVariant SummaryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
    const QStringList captions = {QStringLiteral("      Invoice No."), QStringLiteral("           Date"),
                                  m_side.isSale() ? QStringLiteral("Customer") : QStringLiteral("Vendor"), QStringLiteral("Employee"),
                                  QStringLiteral("    Gross Amount"), QStringLiteral("        Discount"), m_side.isSale() ? QStringLiteral("        VAT 5%") : QStringLiteral("        VAT"),
                                  QStringLiteral("      Net Amount"), QStringLiteral("TotExTax")};
    return section >= 0 && section < captions.size() ? QVariant(captions.at(section)) : QVariant();
}
