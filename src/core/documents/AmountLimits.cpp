#include "core/documents/AmountLimits.h"

#include "core/documents/DocumentChecks.h"
#include "data/Columns.h"

namespace AmountLimits {

namespace {

QString grouped(Amount a) { return a.format(u"#,##0.00; (#,##0.00)").trimmed(); }

QString lineText(const QString& line)
{
    return QStringLiteral("The amount of %1 is too large for the program. The largest amount of a line is %2.")
        .arg(line, lineLimitText());
}

QString totalText(const QString& what)
{
    return QStringLiteral("%1 is too large for the program. The largest total of a document is %2.")
        .arg(what, totalLimitText());
}

// The amount columns of each table a document writes: of a header, the
// total and the generic amounts (Received and Balance among them).
const Columns::Name Total{"TrAmount"};
const Columns::Name HeaderAmounts[] = {Total,
                                       Columns::Generic::Discount,
                                       Columns::Generic::Tax1,
                                       Columns::Generic::Tax2,
                                       Columns::Generic::AdditionalTax,
                                       Columns::Generic::Carriage,
                                       Columns::Generic::Received,
                                       Columns::Generic::Balance};
const char* const LineAmounts[] = {"StockIn", "StockOut", "Rate", "GrossAmt", "DiscAmt", "ItemValue"};
const char* const OpenItemAmounts[] = {"TrAmount", "Return", "Payment", "WHTax", "Discount", "AdvAdj", "TotPayment"};

} // namespace

QString lineLimitText() { return grouped(Amount::lineLimit()); }
QString widestTotalText() { return QStringLiteral("(%1)").arg(Amount::totalLimit().format(u"0.00")); }

QString totalLimitText() { return grouped(Amount::totalLimit()); }

Refusal lineTooLarge(const QString& line, const QString& focus)
{
    return Refusal{DocumentChecks::CannotSave, lineText(line), focus};
}

Refusal totalTooLarge(const QString& what, const QString& focus)
{
    QString capital = what;
    if (!capital.isEmpty()) capital[0] = capital[0].toUpper();
    return Refusal{DocumentChecks::CannotSave, totalText(capital), focus};
}

Refusal documentTooLarge()
{
    return DocumentChecks::cannotSave(
        QStringLiteral("An amount of this document is too large for the program. The largest amount of a line is %1 "
                       "and the largest total of a document %2.")
            .arg(lineLimitText(), totalLimitText()));
}

QString itemLine(int row, const QString& itemCode)
{
    return QStringLiteral("line %1 (item %2)").arg(row + 1).arg(itemCode);
}

QString accountLine(int row, const QString& accCode)
{
    return QStringLiteral("line %1 (account %2)").arg(row + 1).arg(accCode);
}

namespace {

std::optional<QString> headerTooLarge(const RowValues& header)
{
    for (const Columns::Name c : HeaderAmounts) {
        const Amount a = header.amount(c);
        if (a.within(Amount::totalLimit())) continue;
        if (c == Total) return totalText(QStringLiteral("The total of this document, %1,").arg(grouped(a)));
        return totalText(QStringLiteral("An amount of this document, %1,").arg(grouped(a)));
    }
    return std::nullopt;
}

std::optional<QString> stockTooLarge(const QList<RowValues>& lines)
{
    for (int i = 0; i < lines.size(); ++i) {
        const RowValues& l = lines[i];
        for (const char* c : LineAmounts) {
            const Amount a = l.amount(QString::fromLatin1(c));
            if (!a.within(Amount::lineLimit()))
                return lineText(QStringLiteral("%1, %2,").arg(itemLine(i, l.text(QStringLiteral("ItemCode"))), grouped(a)));
        }
    }
    return std::nullopt;
}

std::optional<QString> ledgerTooLarge(qint64 accCode, const QString& accName, const std::optional<Amount>& debit,
                                      const std::optional<Amount>& credit)
{
    for (const std::optional<Amount>& a : {debit, credit}) {
        if (a && !a->within(Amount::totalLimit()))
            return totalText(QStringLiteral("The amount posted to account %1 %2, %3,")
                                 .arg(QString::number(accCode), accName, grouped(*a)));
    }
    return std::nullopt;
}

std::optional<QString> openItemsTooLarge(const QList<RowValues>& rows)
{
    for (const RowValues& r : rows) {
        for (const char* c : OpenItemAmounts) {
            const Amount a = r.amount(QString::fromLatin1(c));
            if (!a.within(Amount::totalLimit()))
                return totalText(QStringLiteral("An amount set against document %1, %2,")
                                     .arg(r.text(QStringLiteral("DocNo")), grouped(a)));
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> lineSignFault(const QString& line, const std::optional<Amount>& quantity,
                                     const std::optional<Amount>& rate, const std::optional<Amount>& value)
{
    if (rate && rate->isNegative())
        return QStringLiteral("The rate of %1, %2, is below zero. A rate is never negative; a line that takes goods back "
                              "has a negative quantity at its rate.")
            .arg(line, grouped(*rate));
    const Amount q = quantity.value_or(Amount());
    const Amount v = value.value_or(Amount());
    if ((q.isNegative() && v > Amount()) || (q > Amount() && v.isNegative()))
        return QStringLiteral("The value of %1, %2, stands against its quantity, %3: its discount goes beyond its gross "
                              "amount.")
            .arg(line, grouped(v), grouped(q));
    return std::nullopt;
}

std::optional<QString> stockSignFault(const QList<RowValues>& lines)
{
    for (int i = 0; i < lines.size(); ++i) {
        const RowValues& l = lines[i];
        const auto optional = [&](const char* c) {
            const QString column = QString::fromLatin1(c);
            return l.isNull(column) ? std::nullopt : std::optional(l.amount(column));
        };
        // The quantity is in the one column the line moves stock by.
        std::optional<Amount> quantity = optional("StockIn");
        if (!quantity || quantity->isZero()) quantity = optional("StockOut");
        if (auto t = lineSignFault(itemLine(i, l.text(QStringLiteral("ItemCode"))), quantity, optional("Rate"),
                                   optional("ItemValue")))
            return t;
    }
    return std::nullopt;
}

std::optional<QString> postingTooLarge(const DocumentPosting& p)
{
    if (auto t = headerTooLarge(p.header)) return t;
    if (auto t = stockTooLarge(p.lines)) return t;
    for (const LedgerLine& l : p.ledger) {
        if (auto t = ledgerTooLarge(l.accCode, l.accName, l.debit, l.credit)) return t;
    }
    return openItemsTooLarge(p.settlements);
}

std::optional<QString> rowsTooLarge(const QString& table, const QList<RowValues>& rows)
{
    if (table.compare(QStringLiteral("StockFlow"), Qt::CaseInsensitive) == 0) return stockTooLarge(rows);
    if (table.compare(QStringLiteral("SubTransactions"), Qt::CaseInsensitive) == 0) {
        const auto side = [](const RowValues& r, const char* c) {
            const QString column = QString::fromLatin1(c);
            return r.isNull(column) ? std::nullopt : std::optional(r.amount(column));
        };
        for (const RowValues& r : rows) {
            if (auto t = ledgerTooLarge(r.integer(QStringLiteral("AccCode")), r.text(QStringLiteral("AccName")),
                                        side(r, "Debit"), side(r, "Credit")))
                return t;
        }
        return std::nullopt;
    }
    return openItemsTooLarge(rows);
}

} // namespace AmountLimits
