#include "years/OpenItemModel.h"

#include "core/documents/CellRefusal.h"
#include "data/Codes.h"
#include "data/Sql.h"
#include "years/OpeningHeader.h"

#include <QRegularExpression>


namespace {

const QString Title = QStringLiteral("Select Invoice No.");
// How the date column shows a date.
const QString DateFormat = QStringLiteral("dd-MM-yyyy");

std::optional<qint64> wholeNumber(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("^\\s*[+-]?\\d{1,9}\\s*$"));
    if (!digits.match(text).hasMatch()) return std::nullopt;
    return text.trimmed().toLongLong();
}

} // namespace

OpenItemModel::OpenItemModel(const OpenItemSide& side, QObject* parent)
    : EditableLineModel(parent)
    , m_side(side)
{
    pad();
}

void OpenItemModel::pad()
{
    while (m_lines.size() < Slots) m_lines.append(OpenItemLine());
}

TypedDate OpenItemModel::typedDate(int row, const QString& text) const
{
    const QDate shown = row >= 0 && row < m_lines.size() ? m_lines[row].date : QDate();
    return TypedDate::read(text, shown, DateFormat);
}

void OpenItemModel::read(const QSqlDatabase& db, qint64 tranNo, qint64 party)
{
    // The stamp first: a save by another login between the two reads makes
    // this one's save refused rather than lost.
    m_read = DocumentStore::linesStamp(db, tranNo, LineScope::openItemsOf(m_side.table, party));
    // The table comes from the side, never from input.
    Sql q(db, QStringLiteral("SELECT * FROM %1 WHERE TranNo = :tran AND PartyCode = :party ORDER BY Serial")
                  .arg(LineScope{m_side.table}.tableName()));
    q.bind(QStringLiteral(":tran"), tranNo).bind(QStringLiteral(":party"), party).exec();
    QList<RowValues> rows;
    while (q.next()) rows.append(RowValues::fromRecord(q.query().record()));
    setStored(rows);
}

void OpenItemModel::setStored(const QList<RowValues>& rows)
{
    beginResetModel();
    m_lines.clear();
    for (const RowValues& r : rows) {
        OpenItemLine l;
        l.serial = r.integer(QStringLiteral("Serial"));
        l.number = r.text(m_side.numberColumn());
        l.date = r.date(QStringLiteral("TranDate"));
        if (!r.isNull(QStringLiteral("TrAmount"))) l.amount = r.amount(QStringLiteral("TrAmount"));
        m_lines.append(l);
    }
    pad();
    endResetModel();
    emit linesChanged();
}

Amount OpenItemModel::total() const
{
    Amount sum;
    for (const OpenItemLine& l : m_lines) sum += l.amount.value_or(Amount());
    return sum;
}

QList<RowValues> OpenItemModel::rows(int fyid) const
{
    QList<RowValues> out;
    for (const OpenItemLine& l : m_lines) {
        if (!l.isStored()) continue;
        RowValues r;
        if (l.serial > 0) r.set(QStringLiteral("Serial"), l.serial);
        if (m_side.bills) {
            r.set(QStringLiteral("VendorInvNo"), l.number);
            // A new bill is numbered 1; a stored one keeps the number its
            // payments were settled against.
            if (l.serial == 0) r.set(QStringLiteral("DocNo"), 1).set(QStringLiteral("DocNo2"), 1);
        } else {
            const qint64 number = l.number.toLongLong();
            r.set(QStringLiteral("DocNo"), number).set(QStringLiteral("DocNo2"), number);
        }
        r.set(QStringLiteral("TranDate"), l.date)
            .set(QStringLiteral("TranDate2"), l.date)
            .set(QStringLiteral("TranType"), int(TranOpeningBalance))
            .set(QStringLiteral("TrAmount"), l.amount.value_or(Amount()));
        for (const char* zero : {"Return", "Payment", "WHTaxRt", "WHTax", "AdvAdj", "Discount", "TotPayment"})
            r.set(QString::fromLatin1(zero), Amount());
        r.set(QStringLiteral("FYID"), fyid);
        out.append(r);
    }
    return out;
}

void OpenItemModel::save(const QSqlDatabase& db, int fyid, qint64 tranNo, qint64 party) const
{
    DocumentStore(db, OpeningHeader::kind(), fyid).saveLines(tranNo, LineScope::openItemsOf(m_side.table, party), rows(fyid), m_read);
}

OpenItemModel::EditDecision OpenItemModel::beforeEdit(int row, int column) const
{
    if (row < 0 || row >= m_lines.size()) return {false, {}, {}};
    const OpenItemLine& l = m_lines[row];
    EditDecision d;
    if (column == ColDate && l.number.isEmpty()) {
        d.allowed = false;
        d.message = Refusal{Title, QStringLiteral("Select invoice no. before entering invoice date."), {}};
    } else if (column == ColAmount) {
        if (l.number.isEmpty()) {
            d.allowed = false;
            d.message = Refusal{Title, QStringLiteral("Select invoice no. before entering invoice balance amount."), {}};
        }
        if (!l.date.isValid()) {
            d.allowed = false;
            const Refusal r{Title, QStringLiteral("Select invoice date before entering invoice balance amount."), {}};
            if (d.message) d.then = r;
            else d.message = r;
        }
    }
    return d;
}

QString OpenItemModel::refusal(int row, int column, const QString& text) const
{
    const QString caption = headerData(column, Qt::Horizontal).toString().trimmed();
    if (row < 0 || row >= m_lines.size()) return CellRefusal::notTyped(caption);
    // An emptied cell is taken: a row without number or date is not stored.
    if (text.trimmed().isEmpty()) return {};
    const QString limit = CellRefusal::limitText(Amount::fromUnits(MaxValue));
    switch (column) {
    case ColNumber:
        if (m_side.bills) return text.size() <= MaxSupplierNumber ? QString() : CellRefusal::tooLong(caption, MaxSupplierNumber);
        if (const auto n = wholeNumber(text)) return *n <= MaxValue ? QString() : CellRefusal::aboveLimit(caption, text, limit);
        if (const auto a = plainNumber(text); a && *a > Amount::fromUnits(MaxValue)) return CellRefusal::aboveLimit(caption, text, limit);
        return QStringLiteral("%1: \"%2\" is not a whole number.").arg(caption, text.trimmed());
    case ColDate:
        if (const TypedDate d = typedDate(row, text); !d.date.isValid()) return QStringLiteral("%1: %2").arg(caption, d.refusal);
        return {};
    case ColAmount: {
        const auto n = plainNumber(text);
        if (!n) return CellRefusal::notANumber(caption, text);
        return *n <= Amount::fromUnits(MaxValue) ? QString() : CellRefusal::aboveLimit(caption, text, limit);
    }
    default: return CellRefusal::notTyped(caption);
    }
}

bool OpenItemModel::apply(int row, int column, const QString& text)
{
    if (!accepts(row, column, text)) return false;
    OpenItemLine& l = m_lines[row];
    const bool empty = text.trimmed().isEmpty();
    switch (column) {
    case ColNumber:
        l.number = empty ? QString() : m_side.bills ? text : QString::number(wholeNumber(text).value());
        break;
    case ColDate: l.date = empty ? QDate() : typedDate(row, text).date; break;
    // An amount is taken to the cent, as the totals and postings count it.
    case ColAmount: l.amount = empty ? std::nullopt : std::optional(plainNumber(text)->roundedToCents()); break;
    default: return false;
    }
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
    emit linesChanged();
    return true;
}

void OpenItemModel::removeLine(int row) { m_lines.removeAt(row); }

void OpenItemModel::padLines()
{
    pad();
    emit linesChanged();
}

int OpenItemModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_lines.size()); }

int OpenItemModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant OpenItemModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_lines.size()) return {};
    const OpenItemLine& l = m_lines[index.row()];
    if (role == Qt::TextAlignmentRole)
        return int((index.column() == ColAmount ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    switch (index.column()) {
    case ColNumber: return l.number;
    case ColDate: return l.date.isValid() ? l.date.toString(DateFormat) : QString();
    case ColAmount:
        if (!l.amount) return QString();
        return role == Qt::EditRole ? l.amount->toPlain() : l.amount->format(u"0.00;(0.00)");
    default: return {};
    }
}

QVariant OpenItemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return QString();
    switch (section) {
    case ColNumber: return QStringLiteral("Invoice No.");
    case ColDate: return QStringLiteral("Invoice Date");
    case ColAmount: return QStringLiteral("Invoice Amount");
    default: return {};
    }
}
