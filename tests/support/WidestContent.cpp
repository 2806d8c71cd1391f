#include "support/WidestContent.h"

#include "common/session/LoginContext.h"

#include <QRegularExpression>

#include <functional>
#include <optional>

namespace widest {

namespace {

// Capitals and wide small letters, in words of the length names have.
const QString Wide = QStringLiteral(
    "Wholesale Mediterranean Warehousing & Worldwide Merchandise Wing WM Mall "
    "Western Waterfront Widow Maker Moorwood Workshops Hallmark Warrington Mews ");

Amount negative(const Amount& a) { return Amount() - a; }

// The widest value of a field or column the layouts print, by its name:
// what the boxes and the program's own texts allow for it. None: an amount
// or text by its format.
std::optional<QVariant> byName(const QString& field)
{
    struct Widest {
        const char* pattern;
        QVariant value;
    };
    static const QList<Widest> table{
        {"^serial$", QVariant(999)},                                    // a line number
        {"^(dayspast|totinvoices)$", QVariant(99999)},                  // days, a count
        {"^docno$", QVariant(qlonglong(99999999))},                     // eight digits
        {"^tranref(short)?$", QStringLiteral("RIA 99999999")},          // the longest short name and number
        {"^(acccode|level[12]id|typeid|accountcode)$", QStringLiteral("99999999")},
        {"^(catid)$", QStringLiteral("WWWWW")},                         // five characters
        {"^(unit|unitout|unitin)$", QStringLiteral("WWWWW")},           // five characters
        {"^(chqno|chqdt)$", QStringLiteral("WM-2026-0888-MW-8808")},    // twenty characters
        {"^[a-z]*status$", QStringLiteral("Credit")},                   // the program's own word
        {"^(type|typename|fstype|accnaturetop)$", QStringLiteral("Long-Term Liabilities and Provisions")},
    };
    for (const Widest& w : table) {
        const QRegularExpression re(QString::fromLatin1(w.pattern), QRegularExpression::CaseInsensitiveOption);
        if (re.match(field).hasMatch()) return w.value;
    }
    return std::nullopt;
}

// The fields of the layouts that hold a figure without a number format.
bool isFigureField(const QString& field)
{
    static const QRegularExpression figures(QStringLiteral("^(s?price|rate|qty.*|quantity|stock(in|out)|amount|balance)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return figures.match(field).hasMatch();
}

bool isPriceField(const QString& field)
{
    static const QRegularExpression prices(QStringLiteral("(price|rate|qty|quantity|stock|reorder|packing)"),
                                           QRegularExpression::CaseInsensitiveOption);
    return prices.match(field).hasMatch();
}

// The columns of a stored row that hold an amount as its ten-thousandths.
bool isAmountColumn(const QString& column)
{
    static const QRegularExpression amounts(
        QStringLiteral("(amt|amount|total|rate|price|stock(in|out)|qty|quantity|gross|disc|discount|carriage|net|received|"
                       "balance|value|vat|cost|charges?|tax|labour|overhead|outsourcing|paid)$"),
        QRegularExpression::CaseInsensitiveOption);
    return amounts.match(column).hasMatch();
}

bool isCodeField(const QString& field)
{
    static const QRegularExpression codes(QStringLiteral("(code|subcatid)$"), QRegularExpression::CaseInsensitiveOption);
    return codes.match(field).hasMatch();
}

QVariant widestValue(const QString& key, const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return v;
    if (v.metaType() == QMetaType::fromType<Amount>()) {
        const Amount a = v.value<Amount>();
        const Amount wide = isPriceField(key) ? Price : RowAmount;
        return QVariant::fromValue(a < Amount() ? negative(wide) : wide);
    }
    switch (v.metaType().id()) {
    case QMetaType::QDate:
    case QMetaType::QDateTime:
    case QMetaType::Bool:
        return v;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: {
        // A stored amount (its ten-thousandths) at its widest; keys and flags
        // keep their value; the document's number takes eight digits.
        if (key.compare(QStringLiteral("DocNo"), Qt::CaseInsensitive) == 0) return QVariant(qlonglong(99999999));
        if (!isAmountColumn(key) || v.toLongLong() == 0) return v;
        const Amount wide = isPriceField(key) ? Price : RowAmount;
        return QVariant::fromValue<qlonglong>(v.toLongLong() < 0 ? -wide.raw() : wide.raw());
    }
    case QMetaType::QString: {
        const QString s = v.toString();
        if (s.isEmpty()) return v;
        if (const auto named = byName(key)) return *named;
        if (isCodeField(key)) return code(255);
        if (QDate::fromString(s, Qt::ISODate).isValid()) return v; // a stored date
        if (Amount::parse(s)) return s.contains(u'.') ? shown(RowAmount) : QStringLiteral("99999999");
        return words(key.compare(QStringLiteral("Desc"), Qt::CaseInsensitive) == 0 ? 250 : 100);
    }
    default:
        return v;
    }
}

} // namespace

QString words(int length)
{
    QString out;
    while (out.size() < length) out += Wide;
    return out.left(length).trimmed();
}

QString code(int length)
{
    const QString pattern = QStringLiteral("WM-2026-0888-MW-8808-W8M8");
    QString out;
    while (out.size() < length) out += pattern;
    return out.left(length);
}

QString shown(const Amount& a) { return a.format(QStringLiteral("#,##0.00;(#,##0.00)")); }

void company(LoginContext& ctx)
{
    ctx.BizName = words(100);
    ctx.BizAdd = words(250);
    ctx.BizTel = QStringLiteral("Tel: ") + words(95);
    ctx.BizEMail = QStringLiteral("E-Mail: ") + words(92);
    ctx.eMail = words(100);
    ctx.trn = code(30);
    ctx.thanks = words(250);
    ctx.CurrencyName = words(100);
    ctx.CurrencySymbol = QStringLiteral("WWW");
    ctx.UName = words(20);
}

RowValues widened(const RowValues& row)
{
    RowValues out;
    for (int i = 0; i < row.size(); ++i) out.set(row.columns()[i], widestValue(row.columns()[i], row.values()[i]));
    return out;
}

ReportRow widened(const ReportRow& row)
{
    ReportRow out;
    for (const QString& name : row.names()) out.set(name, widestValue(name, row.value(name)));
    for (const ReportRow& c : row.children) out.children.append(widened(c));
    return out;
}

namespace {

ReportData widenedRows(const ReportData& rows)
{
    ReportData out;
    for (const ReportRow& r : rows) out.append(widened(r));
    return out;
}

Amount wider(const Amount& a, const Amount& wide) { return a < Amount() ? negative(wide) : a.isZero() ? a : wide; }

} // namespace

InvoiceSnapshot widened(InvoiceSnapshot s)
{
    s.docNo = QStringLiteral("99999999");
    s.partyName = words(100);
    s.partyAddress = words(250);
    s.partyTel = words(100);
    s.partyTrn = code(30);
    s.terms = words(250);
    s.d1 = words(100);
    s.d1Date = words(100);
    s.d2 = words(100);
    s.d2Date = words(100);
    for (Amount* a : {&s.GrTot, &s.Disc, &s.TExc, &s.Discount, &s.GTotal, &s.Carriage, &s.NetTotal, &s.Received, &s.Balance})
        *a = wider(*a, Total);
    s.AmtWords = words(250);
    s.lines = widenedRows(s.lines);
    return s;
}

StoredDocument widened(StoredDocument d)
{
    d.header = widened(d.header);
    for (RowValues& l : d.lines) l = widened(l);
    return d;
}

PartyDocumentSnapshot widened(PartyDocumentSnapshot s)
{
    s.saved = widened(s.saved);
    s.words = words(250);
    s.partyTrn = code(30);
    s.total = Total;
    return s;
}

StockNote::Snapshot widened(StockNote::Snapshot s)
{
    s.docNo = QStringLiteral("99999999");
    s.remarks = words(250);
    s.location = words(100);
    if (!s.locationTo.isEmpty()) s.locationTo = words(100);
    s.words = words(250);
    s.lines = widenedRows(s.lines);
    return s;
}

ProductionNote::Snapshot widened(ProductionNote::Snapshot s)
{
    s.docNo = QStringLiteral("99999999");
    s.remarks = words(250);
    s.location = words(100);
    s.labour = RowAmount;
    s.overhead = RowAmount;
    s.outsourcing = RowAmount;
    s.party = words(100);
    s.lines = widenedRows(s.lines);
    return s;
}

namespace {

// A value for a field as its item formats it, at its widest.
QVariant fieldValue(const ReportItem& i, int n)
{
    if (const auto named = byName(i.field)) return *named;
    switch (i.format.kind) {
    case ValueFormat::Kind::Number:
        return QVariant::fromValue(negative(isPriceField(i.field) ? Price : RowAmount));
    case ValueFormat::Kind::Date:
        return QDate(2026, 12, 28).addDays(n % 3);
    default:
        if (isFigureField(i.field)) return QVariant::fromValue(negative(isPriceField(i.field) ? Price : RowAmount));
        if (isCodeField(i.field)) return code(255);
        return words(i.field.compare(QStringLiteral("desc"), Qt::CaseInsensitive) == 0 ? 250 : 100);
    }
}

} // namespace

namespace {

// A value for a field that prints on one line: a date, else the figure 1.
QVariant shortValue(const ReportItem& i, int n)
{
    if (i.format.kind == ValueFormat::Kind::Date) return QDate(2026, 12, 28).addDays(n % 3);
    return QVariant::fromValue(Amount::fromUnits(1));
}

// Two groups at each level of the layout, the innermost holding first rows
// in the first and later in each after it; with firstShort the first's rows
// hold short values.
ReportData groupedRows(const ReportLayout& l, int first, int later, bool firstShort)
{
    QList<const ReportItem*> fields;
    for (const ReportBand* b : l.bands())
        for (const ReportItem& i : b->items)
            if (!i.field.isEmpty()) fields.append(&i);
    int counter = 0;
    QList<int> keys(l.groupCount() + 1, 0); // the run of each keyed group level
    const auto row = [&](bool short_) {
        ReportRow r;
        ++counter;
        for (const ReportItem* i : fields) r.set(i->field, short_ ? shortValue(*i, counter) : fieldValue(*i, counter));
        for (int g = 1; g <= l.groupCount(); ++g)
            if (!l.group(g).keyField.isEmpty()) r.set(l.group(g).keyField, QStringLiteral("%1 %2").arg(words(60)).arg(keys[g]));
        return r;
    };
    // Groups with a key split one list of rows; nested groups hold rows.
    const int groups = l.groupCount();
    bool firstGroup = true;
    const std::function<ReportData(int)> level = [&](int depth) {
        ReportData out;
        if (depth >= groups) {
            for (int k = 0; k < (firstGroup ? first : later); ++k) out.append(row(firstGroup && firstShort));
            firstGroup = false;
            return out;
        }
        for (int k = 0; k < 2; ++k) {
            ++keys[depth + 1];
            if (l.group(depth + 1).keyField.isEmpty()) {
                ReportRow r = row(false);
                r.children = level(depth + 1);
                out.append(r);
            } else {
                out += level(depth + 1);
            }
        }
        return out;
    };
    return level(0);
}

} // namespace

ReportData rows(const ReportLayout& l, int innermost)
{
    const int perGroup = innermost > 0 ? innermost : l.groupCount() == 0 ? 60 : 15;
    return groupedRows(l, perGroup, perGroup, false);
}

ReportData oneRowGroupsAfter(const ReportLayout& l, int shortRows) { return groupedRows(l, shortRows, 1, true); }

} // namespace widest
