#include "reports/AnalysisModel.h"

#include "data/Amount.h"

#include <QDate>

namespace {

struct Column {
    const char* caption;
    const char* field;
    bool amount;
    Qt::Alignment align;
    int width;
};

const Column Columns[] = {
    {"    Invoice No.", "TranRefShort", false, Qt::AlignCenter, 1305},
    {"         Date", "TranDate", false, Qt::AlignCenter, 1305},
    {"Customer", "Text1", false, Qt::AlignLeft | Qt::AlignVCenter, 3990},
    {"      Quantity", "Quantity", true, Qt::AlignCenter, 1305},
    {"  Unit", "Unit", false, Qt::AlignCenter, 600},
    {"         Rate", "Rate", true, Qt::AlignRight | Qt::AlignVCenter, 1305},
    {"    Gross Amount", "GrossAmount", true, Qt::AlignRight | Qt::AlignVCenter, 1605},
    {"     Discount", "DiscAmount", true, Qt::AlignRight | Qt::AlignVCenter, 1305},
    {"      Net Amount", "AmtExclTax", true, Qt::AlignRight | Qt::AlignVCenter, 1605},
};
constexpr int ColumnCount = int(sizeof(Columns) / sizeof(Columns[0]));

// The rows hold Amount values; anything else in an amount column counts 0.
Amount amountOf(const QVariant& v) { return v.metaType() == QMetaType::fromType<Amount>() ? v.value<Amount>() : Amount(); }

} // namespace

void AnalysisModel::setRows(const ReportData& rows)
{
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

QList<int> AnalysisModel::widthsTwips()
{
    QList<int> w;
    for (const Column& c : Columns) w << c.width;
    return w;
}

int AnalysisModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }
int AnalysisModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant AnalysisModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() >= ColumnCount) return {};
    const Column& c = Columns[index.column()];
    const QVariant v = m_rows[index.row()].value(QString::fromLatin1(c.field));
    switch (role) {
    case Qt::DisplayRole:
        if (c.amount) return amountOf(v).format(u"0.00;(0.00)");
        if (v.typeId() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        return v.toString();
    case Qt::EditRole:
        return c.amount ? QVariant::fromValue(amountOf(v)) : v;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(c.align);
    default:
        return {};
    }
}

QVariant AnalysisModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount) return {};
    if (role == Qt::DisplayRole) return QString::fromLatin1(Columns[section].caption);
    return {};
}
