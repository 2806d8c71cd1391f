/*
 * Turns a JSON report template into a layout with its parameters, queries and image sources, and
 * later runs those queries to get the report's rows. Loading reads the file and parsing checks it
 * entry by entry through Reader, stopping at the first fault with a DbError that names the place.
 * Fetching relies on what parsing has checked: it converts the given values, binds them by name,
 * runs the queries in their listed order, nests the results from the last query up, and adds the
 * parameters to the outermost rows as fields.
 */
#include "pageengine/ReportTemplate.h"

#include "data/Amount.h"
#include "data/Dates.h"
#include "data/DbError.h"
#include "data/Sql.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSet>

#include <cmath>

namespace {

// Does not return, so callers need no value or branch after it. Reader::fail comes here too, which
// gives the faults of a template one form of message.
[[noreturn]] void fail(const QString& fileName, const QString& what)
{
    throw DbError(DbError::Kind::Other, QStringLiteral("The report template %1 cannot be used: %2").arg(fileName, what));
}

// Reads the JSON of one template, naming the place of every fault.
class Reader {
public:
    explicit Reader(const QString& fileName) : m_file(fileName) {}

    // An empty place stands for the template as a whole and leaves out the prefix. The :: is
    // needed, as a plain fail would find this member instead of the free function.
    [[noreturn]] void fail(const QString& where, const QString& what) const
    {
        ::fail(m_file, where.isEmpty() ? what : where + QStringLiteral(": ") + what);
    }

    // Refuses entries outside the list, so a misspelt optional entry is reported rather than
    // silently replaced by its default. The names are compared with their case: "Width" is unknown
    // where "width" is allowed.
    void onlyKeys(const QJsonObject& o, const QString& where, std::initializer_list<const char*> allowed) const
    {
        QSet<QString> known;
        for (const char* k : allowed) known.insert(QString::fromLatin1(k));
        for (auto it = o.begin(); it != o.end(); ++it) {
            if (!known.contains(it.key())) fail(where, QStringLiteral("unknown entry \"%1\"").arg(it.key()));
        }
    }

    QJsonObject object(const QJsonValue& v, const QString& where) const
    {
        if (!v.isObject()) fail(where, QStringLiteral("an object { ... } is expected"));
        return v.toObject();
    }

    // A missing list reads as an empty one, so callers loop over the result without asking whether
    // the entry was there.
    QJsonArray array(const QJsonObject& o, const char* key, const QString& where) const
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined()) return {};
        if (!v.isArray()) fail(where, QStringLiteral("\"%1\" must be a list [ ... ]").arg(QLatin1String(key)));
        return v.toArray();
    }

    QString text(const QJsonObject& o, const char* key, const QString& where, const QString& fallback = {}) const
    {
        const QJsonValue v = o.value(QLatin1String(key));
        // Only a missing entry takes the fallback. An entry written as null is not undefined and
        // is refused as the wrong type; the other readers of single values do the same.
        if (v.isUndefined()) return fallback;
        if (!v.isString()) fail(where, QStringLiteral("\"%1\" must be a text").arg(QLatin1String(key)));
        return v.toString();
    }

    QString required(const QJsonObject& o, const char* key, const QString& where) const
    {
        const QString t = text(o, key, where);
        // A missing entry and one of blanks alone are refused alike. The text itself is returned
        // untrimmed.
        if (t.trimmed().isEmpty()) fail(where, QStringLiteral("\"%1\" is missing").arg(QLatin1String(key)));
        return t;
    }

    double number(const QJsonObject& o, const char* key, const QString& where, double fallback) const
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined()) return fallback;
        if (!v.isDouble()) fail(where, QStringLiteral("\"%1\" must be a number").arg(QLatin1String(key)));
        return v.toDouble();
    }

    int whole(const QJsonObject& o, const char* key, const QString& where, int fallback) const
    {
        const double d = number(o, key, where, fallback);
        // JSON has one type of number, so 12.0 passes as 12 and 12.5 is refused. The limit of 1e8
        // either way keeps the conversion to int within range.
        if (d != std::floor(d) || std::abs(d) > 1e8) fail(where, QStringLiteral("\"%1\" must be a whole number").arg(QLatin1String(key)));
        return int(d);
    }

    bool flag(const QJsonObject& o, const char* key, const QString& where, bool fallback) const
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined()) return fallback;
        if (!v.isBool()) fail(where, QStringLiteral("\"%1\" must be true or false").arg(QLatin1String(key)));
        return v.toBool();
    }

    QColor colour(const QJsonObject& o, const char* key, const QString& where, const QColor& fallback) const
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined()) return fallback;
        if (v.isString() && v.toString().isEmpty()) return QColor(); // none
        // A value that is not a string gives an empty text here; the test below refuses it by its
        // type.
        const QColor c = QColor::fromString(v.toString());
        if (!v.isString() || !c.isValid()) fail(where, QStringLiteral("\"%1\" must be a colour such as \"#000000\"").arg(QLatin1String(key)));
        return c;
    }

    // Takes the font to start from by value and replaces the entries that are given, so {"bold":
    // true} keeps the family and size of the font passed in.
    ReportFont font(const QJsonValue& v, const QString& where, ReportFont f) const
    {
        const QJsonObject o = object(v, where + QStringLiteral(" font"));
        onlyKeys(o, where + QStringLiteral(" font"), {"family", "size", "bold", "italic", "underline"});
        f.family = text(o, "family", where, f.family);
        f.size = number(o, "size", where, f.size);
        f.bold = flag(o, "bold", where, f.bold);
        f.italic = flag(o, "italic", where, f.italic);
        f.underline = flag(o, "underline", where, f.underline);
        return f;
    }

    void band(const QJsonValue& v, ReportBand& band, const QString& where, QList<ReportTemplate::ImageSource>& images) const
    {
        // A band the template leaves out keeps the state its layout gave it; the defaults below
        // are for a band that is present but lacks the entry.
        if (v.isUndefined()) return;
        const QJsonObject o = object(v, where);
        onlyKeys(o, where, {"name", "height", "visible", "keepTogether", "pageBreakBefore", "pageBreakAfter", "items"});
        band.name = text(o, "name", where);
        band.height = whole(o, "height", where, 0);
        band.visible = flag(o, "visible", where, true);
        band.keepTogether = flag(o, "keepTogether", where, true);
        band.pageBreakBefore = flag(o, "pageBreakBefore", where, false);
        band.pageBreakAfter = flag(o, "pageBreakAfter", where, false);
        const QJsonArray items = array(o, "items", where);
        // Items are read in the order of the list, and messages count them from 1.
        for (qsizetype i = 0; i < items.size(); ++i) item(items.at(i), band, QStringLiteral("%1 item %2").arg(where).arg(i + 1), images);
    }

    // Reads one item in two steps: the kind decides which method of the band creates it, then the
    // entries common to all kinds are set on the result. The place is taken by value so that it
    // can be reworded for this item alone.
    void item(const QJsonValue& v, ReportBand& band, QString where, QList<ReportTemplate::ImageSource>& images) const
    {
        const QJsonObject o = object(v, where);
        const QString name = text(o, "name", where);
        // From here on messages name the item itself, which is easier to find in a template than
        // its position; an item without a name keeps the position.
        if (!name.isEmpty()) where = QStringLiteral("item %1").arg(name);
        onlyKeys(o, where,
                 {"kind", "name", "left", "top", "width", "height", "text", "field", "over", "format", "align", "font", "bold",
                  "italic", "underline", "size", "family", "color", "outline", "fill", "thickness", "grows", "visible", "source"});
        const QString kind = required(o, "kind", where).toLower();
        const int l = whole(o, "left", where, 0);
        const int t = whole(o, "top", where, 0);
        const int w = whole(o, "width", where, 0);
        const int h = whole(o, "height", where, 0);
        const QString field = text(o, "field", where);
        // Called by the kinds that print or add up a column. A count needs no field, so it does
        // not call this.
        const auto needField = [&] {
            if (field.trimmed().isEmpty()) fail(where, QStringLiteral("\"field\" is missing"));
        };

        // Points at the item the band has just made. It is used only within this call, before the
        // next item is added to the band.
        ReportItem* it = nullptr;
        if (kind == u"label") {
            it = &band.label(name, text(o, "text", where), l, t, w, h);
        } else if (kind == u"field") {
            needField();
            it = &band.field(name, field, l, t, w, h);
        } else if (kind == u"sum") {
            needField();
            it = &band.sum(name, field, l, t, w, h);
        } else if (kind == u"count") {
            it = &band.count(name, l, t, w, h);
        } else if (kind == u"line") {
            it = &band.line(name, l, t, w, h);
        } else if (kind == u"box") {
            it = &band.box(name, l, t, w, h);
        } else if (kind == u"image") {
            it = &band.image(name, l, t, w, h);
            const QString source = required(o, "source", where);
            // The source is recorded under the item's name, the only link from the entry in the
            // list back to its item, so a nameless image could not be matched.
            if (name.isEmpty()) fail(where, QStringLiteral("an image needs a \"name\""));
            images.append({name, source});
        } else {
            // This does not return, so the pointer is set wherever the code below is reached.
            fail(where, QStringLiteral("unknown kind \"%1\"").arg(kind));
        }

        it->overLevel = whole(o, "over", where, 0);
        if (it->overLevel < 0 || it->overLevel > ReportLayout::MaxGroups) fail(where, QStringLiteral("\"over\" must be 0 to 3"));
        const QJsonValue format = o.value(QLatin1String("format"));
        if (!format.isUndefined()) {
            const QJsonObject f = object(format, where + QStringLiteral(" format"));
            onlyKeys(f, where + QStringLiteral(" format"), {"number", "date"});
            // Refuses an empty object as well as one with both entries, so the choice below is
            // between exactly two cases.
            if (f.size() != 1) fail(where, QStringLiteral("\"format\" takes one of \"number\" or \"date\""));
            if (f.contains(QLatin1String("number"))) it->number(text(f, "number", where));
            else it->date(text(f, "date", where));
        }
        const QString align = text(o, "align", where, QStringLiteral("left")).toLower();
        if (align == u"left") it->align = TextAlign::Left;
        else if (align == u"center" || align == u"centre") it->align = TextAlign::Center;
        else if (align == u"right") it->align = TextAlign::Right;
        else fail(where, QStringLiteral("\"align\" must be left, center or right"));

        // The font object is applied first and the item's own entries after it, so the latter win:
        // a font of size 10 and bold, beside "bold": false on the item, gives size 10 without
        // bold.
        if (o.contains(QLatin1String("font"))) it->font = font(o.value(QLatin1String("font")), where, it->font);
        it->font.family = text(o, "family", where, it->font.family);
        it->font.size = number(o, "size", where, it->font.size);
        it->font.bold = flag(o, "bold", where, it->font.bold);
        it->font.italic = flag(o, "italic", where, it->font.italic);
        it->font.underline = flag(o, "underline", where, it->font.underline);
        // Colours and thickness fall back to what the band's method gave the new item, so defaults
        // that depend on the kind survive when the template is silent.
        it->color = colour(o, "color", where, it->color);
        it->lineColor = colour(o, "outline", where, it->lineColor);
        it->fillColor = colour(o, "fill", where, it->fillColor);
        it->lineWidth = whole(o, "thickness", where, it->lineWidth);
        it->canGrow = flag(o, "grows", where, false);
        it->visible = flag(o, "visible", where, true);
    }

private:
    QString m_file;
};

// Takes the name in upper or lower case. An unknown one ends in Reader::fail, which does not
// return, so no value is needed after it.
ReportTemplate::ParameterType parameterType(const Reader& r, const QString& text, const QString& where)
{
    const QString t = text.toLower();
    if (t == u"integer") return ReportTemplate::ParameterType::Integer;
    if (t == u"text") return ReportTemplate::ParameterType::Text;
    if (t == u"amount") return ReportTemplate::ParameterType::Amount;
    if (t == u"date") return ReportTemplate::ParameterType::Date;
    r.fail(where, QStringLiteral("\"type\" must be integer, text, amount or date"));
}

PaperSize paperSize(const Reader& r, const QString& text)
{
    const QString p = text.toLower();
    if (p == u"a4") return PaperSize::A4;
    if (p == u"a5") return PaperSize::A5;
    if (p == u"roll80mm") return PaperSize::Roll80mm;
    r.fail(QString(), QStringLiteral("\"paper\" must be A4, A5 or Roll80mm"));
}

// Letters and digits are meant in the Unicode sense, so a parameter name may hold accented
// letters.
bool isIdentifierChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

} // namespace

ReportTemplate ReportTemplate::load(const QString& path)
{
    // Messages carry the bare file name; the full path is added only when the file does not exist,
    // where it is what the user needs. Parsing also takes the report's fallback name from it.
    const QString fileName = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.exists()) {
        fail(fileName, QStringLiteral("the file %1 does not exist.").arg(QDir::toNativeSeparators(path)));
    }
    if (!file.open(QIODevice::ReadOnly)) fail(fileName, file.errorString());
    return parse(file.readAll(), fileName);
}

// Builds the template from the top down. Parameters come before queries because the placeholders
// of each query are checked against them, and the first fault throws, so a half-read template is
// not returned.
ReportTemplate ReportTemplate::parse(const QByteArray& text, const QString& fileName)
{
    const Reader r(fileName);
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError) {
        const qsizetype line = text.left(error.offset).count('\n') + 1;
        r.fail(QString(), QStringLiteral("%1 at line %2.").arg(error.errorString()).arg(line));
    }
    if (!doc.isObject()) r.fail(QString(), QStringLiteral("it is not a report template."));
    const QJsonObject root = doc.object();
    r.onlyKeys(root, QString(),
               {"format", "version", "name", "caption", "paper", "orientation", "margins", "width", "font", "parameters", "queries",
                "reportHeader", "pageHeader", "groups", "detail", "pageFooter", "reportFooter"});
    if (r.text(root, "format", QString()) != FormatName) r.fail(QString(), QStringLiteral("it is not a report template."));
    if (r.whole(root, "version", QString(), 0) != FormatVersion)
        r.fail(QString(), QStringLiteral("it was written for another version of the program."));

    ReportTemplate t;
    // Refers into the result, so what is set on the layout here goes out with the template.
    ReportLayout& l = t.layout;
    // Only the last suffix is dropped: a file sales.day.json without a "name" gives sales.day.
    l.name = r.text(root, "name", QString(), QFileInfo(fileName).completeBaseName());
    l.caption = r.text(root, "caption", QString(), QStringLiteral("Print Preview"));
    l.paper = paperSize(r, r.text(root, "paper", QString(), QStringLiteral("A4")));
    const QString orientation = r.text(root, "orientation", QString(), QStringLiteral("portrait")).toLower();
    if (orientation == u"portrait") l.orientation = PageOrientation::Portrait;
    else if (orientation == u"landscape") l.orientation = PageOrientation::Landscape;
    else r.fail(QString(), QStringLiteral("\"orientation\" must be portrait or landscape"));
    if (root.contains(QLatin1String("margins"))) {
        const QString where = QStringLiteral("margins");
        const QJsonObject m = r.object(root.value(QLatin1String("margins")), where);
        r.onlyKeys(m, where, {"left", "right", "top", "bottom"});
        // Each side that is not given passes its present value back in, so a template can change
        // one margin alone.
        l.setMargins(r.whole(m, "left", where, l.leftMargin), r.whole(m, "right", where, l.rightMargin),
                     r.whole(m, "top", where, l.topMargin), r.whole(m, "bottom", where, l.bottomMargin));
    }
    l.width = r.whole(root, "width", QString(), 0);
    if (root.contains(QLatin1String("font"))) l.font = r.font(root.value(QLatin1String("font")), QStringLiteral("report"), l.font);

    QSet<QString> parameterNames;
    const QJsonArray params = r.array(root, "parameters", QString());
    for (qsizetype i = 0; i < params.size(); ++i) {
        const QString where = QStringLiteral("parameter %1").arg(i + 1);
        const QJsonObject p = r.object(params.at(i), where);
        r.onlyKeys(p, where, {"name", "type"});
        Parameter param;
        param.name = r.required(p, "name", where);
        param.type = parameterType(r, r.text(p, "type", where, QStringLiteral("text")), where);
        // Names are compared in lower case here, and fetch looks values up the same way, so "From"
        // and "from" would claim the same value.
        if (parameterNames.contains(param.name.toLower())) r.fail(where, QStringLiteral("the name %1 is used twice").arg(param.name));
        parameterNames.insert(param.name.toLower());
        t.parameters.append(param);
    }

    // Each query may be the parent of one other, and a parent must be listed earlier. Together
    // these rules make the queries a single chain: with A and B under A, a third query cannot take
    // A again and must name B.
    QSet<QString> queryNames;
    QSet<QString> parentsTaken;
    const QJsonArray queries = r.array(root, "queries", QString());
    for (qsizetype i = 0; i < queries.size(); ++i) {
        QString where = QStringLiteral("query %1").arg(i + 1);
        const QJsonObject q = r.object(queries.at(i), where);
        r.onlyKeys(q, where, {"name", "sql", "parent", "parentKey", "childKey", "amounts"});
        Query query;
        query.name = r.required(q, "name", where);
        where = QStringLiteral("query %1").arg(query.name);
        query.sql = r.required(q, "sql", where);
        query.parent = r.text(q, "parent", where);
        if (i == 0 && !query.parent.isEmpty()) r.fail(where, QStringLiteral("the first query gives the report's rows and has no parent"));
        if (i > 0) {
            // Also catches a missing parent, since the empty text is not the name of a query, and
            // a query naming itself, whose own name is added only at the end of this pass.
            if (!queryNames.contains(query.parent.toLower()))
                r.fail(where, QStringLiteral("\"parent\" must name a query listed above it"));
            if (parentsTaken.contains(query.parent.toLower()))
                r.fail(where, QStringLiteral("the query %1 already has a query of nested rows").arg(query.parent));
            parentsTaken.insert(query.parent.toLower());
            query.parentKey = r.required(q, "parentKey", where);
            query.childKey = r.required(q, "childKey", where);
        }
        for (const QJsonValue& a : r.array(q, "amounts", where)) {
            if (!a.isString()) r.fail(where, QStringLiteral("\"amounts\" lists column names"));
            query.amounts.append(a.toString());
        }
        // Checked while parsing, so a misspelt parameter is reported with its query before
        // anything runs; in fetch the lookup would just yield an empty value.
        for (const QString& name : placeholders(query.sql)) {
            if (!parameterNames.contains(name.toLower()))
                r.fail(where, QStringLiteral(":%1 is not a parameter of the template").arg(name));
        }
        if (queryNames.contains(query.name.toLower())) r.fail(where, QStringLiteral("the name is used twice"));
        queryNames.insert(query.name.toLower());
        t.queries.append(query);
    }

    // Each band adds its images to the one list of the template, in the order the bands are read.
    r.band(root.value(QLatin1String("reportHeader")), l.reportHeader, QStringLiteral("reportHeader"), t.images);
    r.band(root.value(QLatin1String("pageHeader")), l.pageHeader, QStringLiteral("pageHeader"), t.images);
    const QJsonArray groups = r.array(root, "groups", QString());
    if (groups.size() > ReportLayout::MaxGroups) r.fail(QString(), QStringLiteral("at most three groups"));
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const QString where = QStringLiteral("group %1").arg(i + 1);
        const QJsonObject g = r.object(groups.at(i), where);
        r.onlyKeys(g, where, {"key", "header", "footer"});
        // A missing key gives an empty one, which makes the group take a level of nested rows
        // instead of splitting rows by value. Both bands are filled before another group is added.
        ReportGroup& group = l.addGroup(r.text(g, "key", where));
        r.band(g.value(QLatin1String("header")), group.header, where + QStringLiteral(" header"), t.images);
        r.band(g.value(QLatin1String("footer")), group.footer, where + QStringLiteral(" footer"), t.images);
    }
    r.band(root.value(QLatin1String("detail")), l.detail, QStringLiteral("detail"), t.images);
    r.band(root.value(QLatin1String("pageFooter")), l.pageFooter, QStringLiteral("pageFooter"), t.images);
    r.band(root.value(QLatin1String("reportFooter")), l.reportFooter, QStringLiteral("reportFooter"), t.images);
    return t;
}

// Collects the :names in a statement, in order of first use and each once whatever its case. From
// "a = :From and b = ':x' and c = :from" it gives From alone, as :x is inside quotes.
QStringList ReportTemplate::placeholders(const QString& sql)
{
    QStringList names;
    QChar quote;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (!quote.isNull()) {
            // A doubled quote needs no case of its own: in 'it''s' the second quote closes the
            // text and the third opens it again at once, so no character between them is misread.
            if (c == quote) quote = QChar();
            continue;
        }
        if (c == u'\'' || c == u'"' || c == u'`') {
            quote = c;
            continue;
        }
        if (c == u'[') {
            // A bracketed name closes with a different character, so the closing one is what is
            // remembered.
            quote = QChar(u']');
            continue;
        }
        // A colon right after another colon or an identifier character starts no name, which
        // leaves out a::b and a:b.
        if (c != u':' || (i > 0 && (sql.at(i - 1) == u':' || isIdentifierChar(sql.at(i - 1))))) continue;
        qsizetype end = i + 1;
        while (end < sql.size() && isIdentifierChar(sql.at(end))) ++end;
        // A lone colon is passed over, and so is one before a digit, as in :1 or the minutes of a
        // time.
        if (end == i + 1 || sql.at(i + 1).isDigit()) continue;
        const QString name = sql.mid(i + 1, end - i - 1);
        if (!names.contains(name, Qt::CaseInsensitive)) names.append(name);
        // The loop adds one, so the scan goes on at the first character after the name.
        i = end - 1;
    }
    return names;
}

// Brings a caller's value into the form that is bound to the SQL, or throws naming the parameter
// and the value.
QVariant ReportTemplate::convert(const Parameter& p, const QVariant& value)
{
    // Declared to return a QVariant so that the cases can write "return refuse(...)", though it
    // only throws.
    const auto refuse = [&](const QString& kind) -> QVariant {
        throw DbError(DbError::Kind::Other,
                      QStringLiteral("The value \"%1\" given to the report parameter %2 is not %3.").arg(value.toString(), p.name, kind));
    };
    switch (p.type) {
    case ParameterType::Text:
        return value.isNull() ? QVariant(QString()) : QVariant(value.toString());
    case ParameterType::Integer: {
        bool ok = false;
        qlonglong n = 0;
        if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
            const double d = value.toDouble();
            // Below 9e15 a double still holds each whole number exactly, so nothing is rounded:
            // 3.0 becomes 3, while 3.5 is refused.
            ok = d == std::floor(d) && std::abs(d) < 9e15;
            n = qlonglong(d);
        } else {
            // Other types go through their text: " 42 " gives 42, while "4.0", an empty text and a
            // number too large for 64 bits are refused.
            n = value.toString().trimmed().toLongLong(&ok);
        }
        if (!ok) return refuse(QStringLiteral("a whole number"));
        return QVariant::fromValue(n);
    }
    case ParameterType::Amount: {
        // A value that already is an Amount skips the parsing, so it does not depend on how its
        // text would be written.
        if (value.canConvert<Amount>() && value.metaType() == QMetaType::fromType<Amount>()) return value.value<Amount>().toVariant();
        const std::optional<Amount> a = Amount::parse(value.toString());
        if (!a) return refuse(QStringLiteral("an amount"));
        return a->toVariant();
    }
    case ParameterType::Date: {
        // A real date is taken as it is; anything else is read as a date in its SQL form.
        const QDate d = value.typeId() == QMetaType::QDate ? value.toDate() : Dates::fromSql(value);
        if (!d.isValid()) return refuse(QStringLiteral("a date"));
        return Dates::toVariant(d);
    }
    }
    return value;
}

ReportData ReportTemplate::fetch(const QSqlDatabase& db, const QVariantList& values) const
{
    // Too few values are refused before a query runs. Values beyond the parameters are ignored,
    // and those used are matched by position.
    if (values.size() < parameters.size()) {
        throw DbError(DbError::Kind::Other, QStringLiteral("The report %1 needs %2 values; %3 were given.")
                                                .arg(layout.name)
                                                .arg(parameters.size())
                                                .arg(values.size()));
    }
    // The converted values are kept twice: here in their SQL form under lower-case names for
    // binding, and below as fields that bands can print.
    QHash<QString, QVariant> bound;
    ReportRow printed; // the parameters as fields of the report
    for (qsizetype i = 0; i < parameters.size(); ++i) {
        const Parameter& p = parameters[i];
        const QVariant v = convert(p, values[i]);
        bound.insert(p.name.toLower(), v);
        switch (p.type) {
        // Amounts and dates are turned back from the SQL form into their own types, so as fields
        // they are not left as raw SQL values.
        case ParameterType::Amount: printed.set(p.name, QVariant::fromValue(Amount::fromVariant(v))); break;
        case ParameterType::Date: printed.set(p.name, Dates::fromSql(v)); break;
        default: printed.set(p.name, v); break;
        }
    }

    QList<ReportData> results;
    // One result is added per query, so results and queries share their indexes; the nesting below
    // depends on that.
    for (const Query& query : queries) {
        Sql q(db, query.sql);
        // Binds under the spelling used in the statement, while the value is found whatever the
        // case.
        for (const QString& name : placeholders(query.sql)) q.bind(QLatin1Char(':') + name, bound.value(name.toLower()));
        q.exec();
        results.append(ReportRows::read(q, query.amounts));
    }
    // Relate from the last query up, so every level carries its own children
    // when it is handed to the level above.
    for (qsizetype i = queries.size() - 1; i > 0; --i) {
        // The search has no end test: it relies on parsing having made sure that the parent is in
        // the list. For queries A, B and C in a chain, C is nested into B first and then B, with
        // its children, into A.
        qsizetype parent = 0;
        while (queries[parent].name.compare(queries[i].parent, Qt::CaseInsensitive) != 0) ++parent;
        ReportRows::relate(results[parent], results[i], queries[i].parentKey, queries[i].childKey);
    }
    // The first query has no parent, so its result holds the whole tree by now. A template without
    // queries gives no rows.
    ReportData rows = results.isEmpty() ? ReportData() : results.first();
    for (ReportRow& row : rows) {
        for (const QString& name : printed.names()) {
            // A column of the query wins over a parameter of the same name. Only the outermost
            // rows get the parameters; nested rows reach them because a field is also looked up in
            // the rows above.
            if (!row.has(name)) row.set(name, printed.value(name));
        }
    }
    return rows;
}
