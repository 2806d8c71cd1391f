#include "reports/AnalysisModel.h"

#include "data/Amount.h"
#include "data/Columns.h"

#include <QDate>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Column {
    const char* caption;
    QLatin1StringView field;
    const char16_t* format; // amounts only
    Qt::Alignment align;
    int width;
};

constexpr const char16_t* AmountFormat = u"0.00;(0.00)";

const Column SaleColumns[] = {
    {"    Invoice No.", "TranRefShort"_L1, nullptr, Qt::AlignCenter, 1305},
    {"         Date", "TranDate"_L1, nullptr, Qt::AlignCenter, 1305},
    {"Customer", Columns::Trade::PartyName, nullptr, Qt::AlignLeft | Qt::AlignVCenter, 3990},
    {"      Quantity", "Quantity"_L1, AmountFormat, Qt::AlignCenter, 1305},
    {"  Unit", "Unit"_L1, nullptr, Qt::AlignCenter, 600},
    {"         Rate", "Rate"_L1, AmountFormat, Qt::AlignRight | Qt::AlignVCenter, 1305},
    {"    Gross Amount", "GrossAmount"_L1, AmountFormat, Qt::AlignRight | Qt::AlignVCenter, 1605},
    {"     Discount", "DiscAmount"_L1, AmountFormat, Qt::AlignRight | Qt::AlignVCenter, 1305},
    {"      Net Amount", "AmtExclTax"_L1, AmountFormat, Qt::AlignRight | Qt::AlignVCenter, 1605},
};
const Column PurchaseColumns[] = {
    {"    Invoice No.", Columns::Purchase::VendorInvoice, nullptr, Qt::AlignCenter, 1305},
    {"        Date", "TranDate"_L1, nullptr, Qt::AlignCenter, 1305},
    {"Vendor", Columns::Trade::PartyName, nullptr, Qt::AlignLeft | Qt::AlignVCenter, 3990},
    {"     Quantity", "Quantity"_L1, AmountFormat, Qt::AlignCenter, 1305},
    {"  Unit", "Unit"_L1, nullptr, Qt::AlignCenter, 600},
    {"         Rate", "Rate"_L1, u" 0.00;(0.00)", Qt::AlignRight | Qt::AlignVCenter, 1305},
    {"    Gross Amount", "GrossAmount"_L1, AmountFormat, Qt::AlignRight | Qt::AlignVCenter, 1605},
    {"     Discount", "DiscAmount"_L1, AmountFormat, Qt::AlignRight | Qt::AlignVCenter, 1305},
    {"      Net Amount", "AmtExclTax"_L1, AmountFormat, Qt::AlignRight | Qt::AlignVCenter, 1605},
};
constexpr int ColumnCount = int(sizeof(SaleColumns) / sizeof(SaleColumns[0]));
static_assert(sizeof(PurchaseColumns) == sizeof(SaleColumns));

// The rows hold Amount values; anything else in an amount column counts 0.
Amount amountOf(const QVariant& v) { return v.metaType() == QMetaType::fromType<Amount>() ? v.value<Amount>() : Amount(); }

} // namespace

AnalysisModel::AnalysisModel(bool purchase, QObject* parent)
    : RowsTableModel(ColumnCount, parent)
    , m_purchase(purchase)
{
}

QList<int> AnalysisModel::widthsTwips()
{
    QList<int> w;
    for (const Column& c : SaleColumns) w << c.width;
    return w;
}

QVariant AnalysisModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows().size() || index.column() >= ColumnCount) return {};
    const Column& c = (m_purchase ? PurchaseColumns : SaleColumns)[index.column()];
    const QVariant v = rows()[index.row()].value(QString(c.field));
    switch (role) {
    case Qt::DisplayRole:
        if (c.format) return amountOf(v).format(c.format);
        if (v.typeId() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        return v.toString();
    case Qt::EditRole:
        return c.format ? QVariant::fromValue(amountOf(v)) : v;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(c.align);
    default:
        return {};
    }
}

QVariant AnalysisModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount) return {};
    if (role == Qt::DisplayRole) return QString::fromLatin1((m_purchase ? PurchaseColumns : SaleColumns)[section].caption);
    return {};
}
