#include "reports/RegisterModel.h"

#include "data/DbError.h"

namespace {

const char16_t* const GridFormat = u"#,##0.00;(#,##0.00)";

} // namespace

RegisterModel::RegisterModel(const ReportSide& side, QObject* parent)
    : RowsTableModel(ColumnCount, parent)
    , m_side(side)
{
}

RegisterModel::~RegisterModel() = default;

void RegisterModel::setCursor(std::unique_ptr<RegisterQuery::Cursor> cursor)
{
    refillContent([&](QList<RegisterQuery::Row>& rows) {
        m_cursor = std::move(cursor);
        rows.clear();
    });
    append(BatchSize);
}

void RegisterModel::append(int count)
{
    if (!m_cursor || m_cursor->atEnd()) return;
    QList<RegisterQuery::Row> more;
    try {
        more = m_cursor->fetch(count);
    } catch (const DbError& e) {
        if (m_failure) m_failure(e);
        return;
    }
    appendRows(std::move(more));
}

void RegisterModel::fetchAll()
{
    while (m_cursor && !m_cursor->atEnd()) {
        const qsizetype before = rows().size();
        append(8192);
        if (rows().size() == before && m_cursor && !m_cursor->atEnd()) break; // a failure was shown
    }
}

bool RegisterModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && m_cursor && !m_cursor->atEnd();
}

void RegisterModel::fetchMore(const QModelIndex& parent)
{
    if (!parent.isValid()) append(BatchSize);
}

QVariant RegisterModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows().size()) return {};
    const RegisterQuery::Row& r = rows().at(index.row());
    const int c = index.column();
    if (role == Qt::TextAlignmentRole) {
        const Qt::Alignment h = (c <= 1 || c == 6) ? Qt::AlignHCenter : (c == 5 || c >= 7) ? Qt::AlignRight : Qt::AlignLeft;
        return QVariant::fromValue(Qt::AlignVCenter | h);
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    const auto amount = [&](Amount a) -> QVariant { return role == Qt::EditRole ? QVariant::fromValue(a) : QVariant(a.format(GridFormat)); };
    switch (c) {
    case 0: return m_side.isSale() ? QVariant(QString::number(r.DocNo)) : QVariant(r.D1);
    case 1: return r.TranDate.toString(QStringLiteral("dd-MM-yy"));
    case 2: return r.Text1;
    case 3: return r.ItemCode;
    case 4: return r.ItemName;
    case 5: return amount(r.TotQty);
    case 6: return r.Unit;
    case 7: return amount(r.Rate);
    case 8: return amount(r.TotExAmt);
    case 9: return amount(r.TotDiscount);
    case 10: return amount(r.TotInAmt);
    }
    return {};
}

QVariant RegisterModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
    const QStringList captions = {QStringLiteral("  Invoice No."),
                                  QStringLiteral("     Date"),
                                  m_side.isSale() ? QStringLiteral("Customer") : QStringLiteral("Vendor"),
                                  QStringLiteral("  Item Code"),
                                  QStringLiteral("Item Name"),
                                  QStringLiteral("  Quantity"),
                                  QStringLiteral("  Unit"),
                                  QStringLiteral("      Rate"),
                                  QStringLiteral("Gross Amount"),
                                  QStringLiteral("  Discount"),
                                  QStringLiteral("  Net Amount")};
    return section >= 0 && section < captions.size() ? QVariant(captions.at(section)) : QVariant();
}
