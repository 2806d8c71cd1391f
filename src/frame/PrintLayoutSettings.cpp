/*
 * Translates between the businessinfo columns, the text and options of a settings window, and the
 * fields of the login context. read() returns a Stored that the caller later hands back to
 * store(), so that the save can compare with the values as they were read. marginProblem() belongs
 * before marginTwips(), because the latter turns text that is no number into 0. store() and
 * applyToContext() do not call each other: a caller needs both for a saved change to show in the
 * running session.
 */
#include "frame/PrintLayoutSettings.h"

#include "common/session/LoginContext.h"
#include "data/Sql.h"

namespace PrintLayoutSettings {

namespace {

// The range text is built once and used in the label and both refusals, so the three cannot
// disagree. With minMargin 200 the label reads "Top Margin (Value between 200 and 4000)".
Kind make(Document d, const QString& caption, const QString& heading, int minMargin, int letterheadCode)
{
    // The 4000 in this text and the maxMargin given below are separate literals and have to change
    // together.
    const QString range = QStringLiteral("between %1 and 4000").arg(minMargin);
    return Kind{d,
                caption,
                heading,
                minMargin,
                4000,
                1,
                letterheadCode,
                QStringLiteral("Top Margin (Value %1)").arg(range),
                QStringLiteral("Please enter a numeric value %1").arg(range),
                QStringLiteral("Please enter a value %1").arg(range)};
}

// The columns of each kind: the names are fixed per kind.
SettingsRow::Table table(Document d)
{
    // The order of the fields matters: read() and store() take the code as fields[0] and the
    // margin as fields[1].
    const auto make = [](const char* code, const char* margin, const char* what) {
        return SettingsRow::Table{QStringLiteral("businessinfo"),
                                  {{QString::fromLatin1(code), QStringLiteral("layout")},
                                   {QString::fromLatin1(margin), QStringLiteral("Top Margin")}},
                                  QString(),
                                  QString::fromLatin1(what)};
    };
    switch (d) {
    case Document::Invoice: return make("SIF", "SITM", "the sale invoice settings");
    case Document::Quote: return make("QF", "QTM", "the quotation settings");
    case Document::PurchaseOrder: return make("POF", "POTM", "the purchase order settings");
    case Document::DeliveryChallan: return make("DCF", "DCTM", "the delivery challan settings");
    }
    // Reached only by a value outside the four enumerators; the fallback is the invoice, as in
    // kind().
    return make("SIF", "SITM", "the sale invoice settings");
}

// The stored code as a whole number; nothing for NULL or text that is none.
std::optional<int> codeNumber(const QVariant& v)
{
    if (v.isNull()) return std::nullopt;
    bool ok = false;
    // Surrounding blanks are accepted, so " 11 " gives 11, while empty text, "abc" and "1.5" give
    // nothing.
    const int n = v.toString().trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    return n;
}

} // namespace

// The four kinds are built on the first call and live until the program ends, so callers may keep
// the reference.
const Kind& kind(Document d)
{
    // The 10 is an offset added to a base code, so 6 becomes 16; the 11 and 2 of the other kinds
    // are complete codes.
    static const Kind invoice = make(Document::Invoice, QStringLiteral("Sale Invoice Settings"), QStringLiteral("Invoice Settings"), 200, 10);
    static const Kind quote = make(Document::Quote, QStringLiteral("Quotation Settings"), QStringLiteral("Quotation Settings"), 300, 11);
    static const Kind po = make(Document::PurchaseOrder, QStringLiteral("Purchase Order Settings"), QStringLiteral("Purchase Order Settings"), 300, 2);
    static const Kind dc = make(Document::DeliveryChallan, QStringLiteral("Delivery Challan Settings"),
                                QStringLiteral("Delivery Challan Settings"), 300, 2);
    switch (d) {
    case Document::Invoice: return invoice;
    case Document::Quote: return quote;
    case Document::PurchaseOrder: return po;
    case Document::DeliveryChallan: return dc;
    }
    return invoice;
}

Stored read(const QSqlDatabase& db, Document d)
{
    const SettingsRow::Table t = table(d);
    Stored s;
    s.row = SettingsRow::read(db, t);
    // Without a row the name, code and margin stay NULL, and the caller can tell from
    // row.exists().
    if (!s.row.exists()) return s;
    // The name needs its own query because the table description covers just the code and the
    // margin.
    s.name = Sql(db, QStringLiteral("SELECT name FROM businessinfo LIMIT 1")).scalar().toString();
    s.code = s.row.value(t.fields[0].column);
    s.margin = s.row.value(t.fields[1].column);
    return s;
}

void store(const QSqlDatabase& db, Document d, const Stored& asRead, const QVariant& code, int margin)
{
    const SettingsRow::Table t = table(d);
    // A code of NULL keeps the stored code.
    QVariantMap values{{t.fields[1].column, margin}};
    if (!code.isNull()) values.insert(t.fields[0].column, code);
    asRead.row.save(db, values);
}

std::optional<Amount> marginNumber(const QString& text)
{
    if (text.trimmed().isEmpty()) return std::nullopt;
    return Amount::parse(text);
}

std::optional<QString> marginProblem(Document d, const QString& text)
{
    const Kind& k = kind(d);
    const std::optional<Amount> n = marginNumber(text);
    if (!n) return k.notNumericText;
    // Both ends are accepted. The amount is compared unrounded, so an invoice margin of 199.6 is
    // refused although marginTwips() would make it 200.
    if (*n < Amount::fromUnits(k.minMargin) || *n > Amount::fromUnits(k.maxMargin)) return k.outOfRangeText;
    return std::nullopt;
}

int marginTwips(const QString& text)
{
    const std::optional<Amount> n = marginNumber(text);
    // Rounds first, so that the truncation has no fraction left to cut off. Text that is no number
    // gives 0, which lies below the minimum of each kind.
    return n ? int(n->rounded(0).truncatedUnits()) : 0;
}

std::optional<InvoiceOptions> invoiceOptions(const QVariant& storedCode)
{
    const std::optional<int> code = codeNumber(storedCode);
    if (!code) return std::nullopt;
    // Code 17 becomes base code 7 with letterhead, that is type 2 and size 2. Code 10 is not
    // reduced and, like 5 or 15, matches no case.
    const bool letterhead = *code > 10;
    switch (letterhead ? *code - 10 : *code) {
    case 1: return InvoiceOptions{1, 1, letterhead};
    case 2: return InvoiceOptions{2, 1, letterhead};
    case 3: return InvoiceOptions{2, 3, letterhead};
    case 4: return InvoiceOptions{2, 4, letterhead};
    case 6: return InvoiceOptions{1, 2, letterhead};
    case 7: return InvoiceOptions{2, 2, letterhead};
    default: return std::nullopt;
    }
}

// Sizes 3 and 4 have one code each whatever the type, so type 1 with size 3 gives 3, and
// invoiceOptions() shows that code as type 2. The letterhead offset is not included. A size of 0
// gives nothing, as does a type of 0 with size 1 or 2.
std::optional<int> invoiceBaseCode(int type, int size)
{
    if (type == 1 && size == 1) return 1;
    if (type == 2 && size == 1) return 2;
    if (size == 3) return 3;
    if (size == 4) return 4;
    if (type == 1 && size == 2) return 6;
    if (type == 2 && size == 2) return 7;
    return std::nullopt;
}

std::optional<bool> letterheadTicked(Document d, const QVariant& storedCode)
{
    const std::optional<int> code = codeNumber(storedCode);
    switch (d) {
    // A quotation gets an answer for any stored value: up to 10 is unticked, 11 and above is
    // ticked.
    case Document::Quote:
        // Read as a number: empty counts as 0.
        return code.value_or(0) > 10;
    case Document::PurchaseOrder:
    case Document::DeliveryChallan:
        // An empty optional equals neither number, so NULL and unknown codes both fall through to
        // "nothing".
        if (code == 1) return false;
        if (code == 2) return true;
        return std::nullopt;
    // The invoice gets no answer here; its letterhead flag comes from invoiceOptions().
    case Document::Invoice:
        break;
    }
    return std::nullopt;
}

// Code and margin are applied independently. A code that is NULL or no number leaves the old value
// in the context, and so does a margin that is not given.
void applyToContext(LoginContext& ctx, Document d, const QVariant& code, std::optional<int> margin)
{
    const std::optional<int> c = codeNumber(code);
    switch (d) {
    case Document::Invoice:
        if (c) ctx.InvoiceType = *c;
        if (margin) ctx.InvoiceTM = *margin;
        break;
    case Document::Quote:
        if (c) ctx.QuoteType = *c;
        if (margin) ctx.QuoteTM = *margin;
        break;
    case Document::PurchaseOrder:
        if (c) ctx.POType = *c;
        if (margin) ctx.POTM = *margin;
        break;
    case Document::DeliveryChallan:
        if (c) ctx.DCType = *c;
        if (margin) ctx.DCTM = *margin;
        break;
    }
}

} // namespace PrintLayoutSettings
