#include "reports/PartyModel.h"

PartyModel::PartyModel(const ReportSide& side, QObject* parent)
    : RowsTableModel(ColumnCount, parent)
    , m_side(side)
{
}

QVariant PartyModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    const PartyQuery::Row& r = rows().at(index.row());
    const int c = index.column();
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignVCenter | (c == 1 ? Qt::AlignLeft : c == 0 || c == 2 ? Qt::AlignHCenter : Qt::AlignRight));
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    const auto amount = [&](Amount a) -> QVariant {
        return role == Qt::EditRole ? QVariant::fromValue(a) : QVariant(a.format(u"#,##0.00;(#,##0.00)"));
    };
    switch (c) {
    case 0: return QString::number(r.PartyCode2);
    case 1: return r.Text1;
    case 2: {
        const Amount count = Amount::fromUnits(r.TotInvoices);
        return role == Qt::EditRole ? QVariant::fromValue(count) : QVariant(count.format(u"#,##0;(#,##0)"));
    }
    case 3: return amount(r.TotGross);
    case 4: return amount(r.TotDiscount);
    case 5: return amount(r.TotExTax);
    case 6: return amount(r.TotCarriage);
    case 7: return amount(r.TotTrAmount);
    }
    return {};
}

QVariant PartyModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
    const bool sale = m_side.isSale();
    const QStringList captions = {sale ? QStringLiteral("Customer Code") : QStringLiteral("   Vendor Code"),
                                  sale ? QStringLiteral("Customer Name") : QStringLiteral("Vendor Name"),
                                  QStringLiteral(" No. of Invoices"),
                                  QStringLiteral("     Gross Total"),
                                  QStringLiteral("      Discount"),
                                  QStringLiteral("          Total"),
                                  QStringLiteral("VAT 5%"),
                                  QStringLiteral("       Net Total")};
    return section >= 0 && section < captions.size() ? QVariant(captions.at(section)) : QVariant();
}
