#include "cashbank/AllocationModel.h"

#include "core/documents/CellRefusal.h"
#include "data/NamedDocuments.h"
#include "data/Shares.h"

#include <algorithm>

namespace {

const QString SelectInvoice = QStringLiteral("Select Invoice");

Amount orZero(const std::optional<Amount>& a) { return a.value_or(Amount()); }

QString shownAmount(const std::optional<Amount>& a) { return a ? a->format(u"0.00;(0.00)") : QString(); }

} // namespace

AllocationModel::AllocationModel(Config config, QObject* parent)
    : EditableLineModel(parent)
    , m_config(std::move(config))
{
    padLines();
}

void AllocationModel::padLines()
{
    while (m_rows.size() < m_config.rowSlots) m_rows.append(AllocationRow{});
}

void AllocationModel::clear()
{
    beginResetModel();
    m_rows.clear();
    padLines();
    endResetModel();
}

void AllocationModel::setStored(const QList<RowValues>& rows)
{
    beginResetModel();
    m_rows.clear();
    for (const RowValues& r : rows) m_rows.append(storedRow(r, payable()));
    padLines();
    endResetModel();
}

AllocationRow AllocationModel::storedRow(const RowValues& r, bool payable)
{
    AllocationRow a;
    a.serial = r.integer(QStringLiteral("Serial"));
    if (payable) {
        a.invoice = r.text(QStringLiteral("VendorInvNo"));
        a.billDocNo = r.integer(QStringLiteral("DocNo"));
    } else if (!r.isNull(QStringLiteral("DocNo"))) {
        a.invoice = QString::number(r.integer(QStringLiteral("DocNo")));
    }
    a.date = r.date(QStringLiteral("TranDate"));
    const auto amount = [&r](const char* column) -> std::optional<Amount> {
        const QString c = QString::fromLatin1(column);
        if (r.isNull(c)) return std::nullopt;
        return r.amount(c);
    };
    a.payment = amount("Payment");
    a.whTaxRate = amount("WHTaxRt");
    a.whTax = amount("WHTax");
    a.advAdj = amount("AdvAdj");
    a.discount = amount("Discount");
    a.totPayment = amount("TotPayment");
    a.partyCode = r.integer(QStringLiteral("PartyCode"));
    a.named = r.integer(NamedDocuments::Named);
    a.item = r.integer(NamedDocuments::Item);
    return a;
}

void AllocationModel::rowChanged(int row) { emit dataChanged(index(row, 0), index(row, columnCount() - 1)); }

void AllocationModel::fillFromOpenItem(int row, const OpenItem& item)
{
    if (row < 0 || row >= m_rows.size()) return;
    AllocationRow& a = m_rows[row];
    a.invoice = payable() ? item.vendorInvNo : QString::number(item.docNo);
    a.billDocNo = payable() ? item.docNo : 0;
    a.date = item.date;
    a.payment = item.balance;
    a.whTax = Amount();
    a.advAdj = Amount();
    a.discount = Amount();
    a.totPayment = item.balance;
    a.partyCode = item.partyCode;
    a.named = item.tranNo;
    a.item = item.serial;
    a.undecided = false;
    rowChanged(row);
}

QList<OpenItem> AllocationModel::numbered(const QString& typed) const { return OpenItems::numbered(m_open, payable(), typed); }

void AllocationModel::leaveUndecided(int row, const QString& typed, qint64 party)
{
    AllocationRow a;
    a.serial = m_rows[row].serial; // a stored row stays the row it was
    a.whTaxRate = m_rows[row].whTaxRate;
    a.invoice = typed.trimmed();
    a.partyCode = party;
    a.undecided = true;
    m_rows[row] = a;
    rowChanged(row);
}

void AllocationModel::RecalcAllocationRow(int row)
{
    if (row < 0 || row >= m_rows.size() || m_rows[row].isBlank()) return;
    AllocationRow& a = m_rows[row];
    a.payment = orZero(a.totPayment) - orZero(a.whTax) - orZero(a.advAdj) - orZero(a.discount);
    emit dataChanged(index(row, ColPayment), index(row, ColPayment));
}

AllocationModel::Sums AllocationModel::sums() const
{
    Sums s;
    for (const AllocationRow& a : m_rows) {
        s.payment += orZero(a.payment);
        s.whTax += orZero(a.whTax);
        s.advAdj += orZero(a.advAdj);
        s.discount += orZero(a.discount);
        s.totPayment += orZero(a.totPayment);
    }
    return s;
}

Amount AllocationModel::withholdingTax(Amount total, Amount rate) { return Shares::wholeHalfEven(total, rate, Shares::Hundred); }

std::optional<Amount> AllocationModel::amountOf(const QString& text)
{
    const std::optional<Amount> a = plainNumber(text);
    if (!a || *a > Amount::fromUnits(MaxValue)) return std::nullopt;
    // Taken to the cent, as the totals and the postings count it.
    return a->roundedToCents();
}

AllocationModel::EditDecision AllocationModel::beforeEdit(int row, int column) const
{
    if (row < 0 || row >= m_rows.size()) return {false, std::nullopt};
    const QString party = payable() ? QStringLiteral("Debited") : QStringLiteral("Credited");
    switch (column) {
    case ColDate: return {false, std::nullopt};
    case ColPayment:
        return {false, Refusal{QStringLiteral("Cannot Modify"),
                               QStringLiteral("You can give amount in last column 'Amount %1 to Party'. This column is "
                                              "calculated automatically after adjusting taxes and other deductions.")
                                   .arg(party)}};
    case ColRate:
    case ColWHTax:
    case ColAdvAdj:
    case ColDiscount:
    case ColTotal: {
        // Amounts are typed against an invoice chosen.
        if (!m_rows[row].isBlank() && !m_rows[row].undecided) return {};
        static const char* const what[] = {"with-holding tax rate", "with-holding tax amount", "advance adjustment",
                                           "discount"};
        const QString entering = column == ColTotal ? QStringLiteral("amount %1 to party").arg(party.toLower())
                                                    : QString::fromLatin1(what[column - ColRate]);
        const QString text = QStringLiteral("Select invoice no. before entering %1.").arg(entering);
        return {false, Refusal{SelectInvoice, text}};
    }
    default: return {};
    }
}

QString AllocationModel::refusal(int row, int column, const QString& text) const
{
    const QString caption = headerData(column, Qt::Horizontal).toString().trimmed();
    if (row < 0 || row >= m_rows.size()) return CellRefusal::notTyped(caption);
    // An amount: a plain number not above MaxValue.
    const auto amount = [&](qint64 max) -> QString {
        const std::optional<Amount> a = plainNumber(text);
        if (!a) return CellRefusal::notANumber(caption, text);
        if (*a > Amount::fromUnits(max)) return CellRefusal::aboveLimit(caption, text, CellRefusal::limitText(Amount::fromUnits(max)));
        return {};
    };
    switch (column) {
    case ColInvoice:
        if (!numbered(text).isEmpty()) return {};
        return CellRefusal::notFound(caption,
                                     payable() ? QStringLiteral("open bill of the party has the number")
                                               : QStringLiteral("open invoice of the party has the number"),
                                     text);
    case ColDate:
    case ColPayment: return CellRefusal::notTyped(caption);
    case ColRate: return text.trimmed().isEmpty() ? QString() : amount(100);
    case ColWHTax:
    case ColAdvAdj:
    case ColDiscount:
    case ColTotal: return amount(MaxValue);
    default: return {};
    }
}

bool AllocationModel::apply(int row, int column, const QString& text)
{
    if (!accepts(row, column, text)) return false;
    AllocationRow& a = m_rows[row];
    switch (column) {
    case ColInvoice: {
        const QList<OpenItem> found = numbered(text);
        if (found.size() == 1) {
            fillFromOpenItem(row, found.first());
            break;
        }
        // None is taken: the number stays, and the items it names are
        // listed to pick one.
        leaveUndecided(row, text, found.first().partyCode);
        emit severalItemsTyped(row);
        return true;
    }
    case ColRate:
        if (text.trimmed().isEmpty()) {
            a.whTaxRate.reset(); // the tax stays as it was
        } else {
            a.whTaxRate = plainNumber(text);
            a.whTax = withholdingTax(orZero(a.totPayment), *a.whTaxRate);
        }
        break;
    case ColWHTax: a.whTax = amountOf(text); break;
    case ColAdvAdj: a.advAdj = amountOf(text); break;
    case ColDiscount: a.discount = amountOf(text); break;
    case ColTotal:
        a.totPayment = amountOf(text);
        if (a.whTaxRate) a.whTax = withholdingTax(*a.totPayment, *a.whTaxRate);
        break;
    case ColParty: a.partyCode = text.trimmed().toLongLong(); break;
    case ColBillNo: a.billDocNo = text.trimmed().toLongLong(); break;
    default: return false;
    }
    RecalcAllocationRow(row);
    rowChanged(row);
    return true;
}

int AllocationModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

int AllocationModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid()) return 0;
    return payable() ? ColBillNo + 1 : ColParty + 1;
}

QVariant AllocationModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size()) return {};
    const AllocationRow& a = m_rows[index.row()];
    const int column = index.column();
    if (role == Qt::TextAlignmentRole) {
        if (column >= ColPayment && column <= ColTotal) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    const bool edit = role == Qt::EditRole;
    const auto amount = [edit](const std::optional<Amount>& v) { return edit ? (v ? v->toPlain() : QString()) : shownAmount(v); };
    switch (column) {
    case ColInvoice: return a.invoice;
    case ColDate: return a.date.isValid() ? a.date.toString(QStringLiteral("dd-MM-yyyy")) : QString();
    case ColPayment: return amount(a.payment);
    case ColRate: return amount(a.whTaxRate);
    case ColWHTax: return amount(a.whTax);
    case ColAdvAdj: return amount(a.advAdj);
    case ColDiscount: return amount(a.discount);
    case ColTotal: return amount(a.totPayment);
    case ColParty: return a.isBlank() ? QString() : QString::number(a.partyCode);
    case ColBillNo: return a.isBlank() ? QString() : QString::number(a.billDocNo);
    default: return {};
    }
}

QVariant AllocationModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return QString();
    switch (section) {
    case ColInvoice: return QStringLiteral("      Invoice No.");
    case ColDate: return QStringLiteral("    Invoice Date");
    case ColPayment: return m_config.paymentCaption;
    case ColRate: return QStringLiteral("    W.H.T. Rate %");
    case ColWHTax: return QStringLiteral("    W.H.T. Amount");
    case ColAdvAdj: return QStringLiteral("  Advance Adjusted");
    case ColDiscount: return payable() ? QStringLiteral(" Discount Received") : QStringLiteral("   Discount Given");
    case ColTotal: return payable() ? QStringLiteral("   Total Debited to Party") : QStringLiteral("  Total Credited to Party");
    case ColParty: return QStringLiteral("PartyCode");
    case ColBillNo: return QStringLiteral("DocNo");
    default: return {};
    }
}
