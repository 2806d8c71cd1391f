#include "support/XlsxCells.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

namespace xlsx {

namespace {

QByteArray member(const QString& path, const QString& name)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), path, name});
    if (!unzip.waitForFinished(10000)) return {};
    return unzip.readAllStandardOutput();
}

QStringList sharedStrings(const QByteArray& xml)
{
    QStringList out;
    QXmlStreamReader r(xml);
    QString current;
    bool inSi = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == u"si") {
            inSi = true;
            current.clear();
        } else if (r.isStartElement() && r.name() == u"t" && inSi) {
            current += r.readElementText();
        } else if (r.isEndElement() && r.name() == u"si") {
            inSi = false;
            out << current;
        }
    }
    return out;
}

// The cell styles by index: whether the font is bold, and the number format.
struct Style {
    bool bold = false;
    QString format;
};

QList<Style> styles(const QByteArray& xml)
{
    QList<bool> fonts;
    // The built-in formats the writer uses by number; others are listed.
    QMap<int, QString> formats{{0, QString()}, {1, QStringLiteral("0")}, {2, QStringLiteral("0.00")}};
    QList<Style> out;
    QXmlStreamReader r(xml);
    bool inFonts = false;
    bool inXfs = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            if (r.name() == u"fonts") inFonts = true;
            else if (r.name() == u"cellXfs") inXfs = true;
            else if (r.name() == u"numFmt")
                formats.insert(r.attributes().value(QStringLiteral("numFmtId")).toInt(),
                               r.attributes().value(QStringLiteral("formatCode")).toString());
            else if (inFonts && r.name() == u"font") fonts << false;
            else if (inFonts && r.name() == u"b" && !fonts.isEmpty()) fonts.last() = true;
            else if (inXfs && r.name() == u"xf") {
                const int font = r.attributes().value(QStringLiteral("fontId")).toInt();
                const int format = r.attributes().value(QStringLiteral("numFmtId")).toInt();
                out << Style{font >= 0 && font < fonts.size() && fonts[font],
                             formats.value(format, QStringLiteral("built-in %1").arg(format))};
            }
        } else if (r.isEndElement()) {
            if (r.name() == u"fonts") inFonts = false;
            else if (r.name() == u"cellXfs") inXfs = false;
        }
    }
    return out;
}

} // namespace

QMap<QString, Cell> cells(const QString& path)
{
    const QStringList strings = sharedStrings(member(path, QStringLiteral("xl/sharedStrings.xml")));
    const QList<Style> looks = styles(member(path, QStringLiteral("xl/styles.xml")));
    QMap<QString, Cell> out;
    QXmlStreamReader r(member(path, QStringLiteral("xl/worksheets/sheet1.xml")));
    QString ref;
    QString type;
    int style = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == u"c") {
            ref = r.attributes().value(QStringLiteral("r")).toString();
            type = r.attributes().value(QStringLiteral("t")).toString();
            style = r.attributes().value(QStringLiteral("s")).toInt();
        } else if (r.isStartElement() && (r.name() == u"v" || r.name() == u"t")) {
            const QString text = r.readElementText();
            Cell c;
            c.bold = looks.value(style).bold;
            c.format = looks.value(style).format;
            c.text = text;
            if (type == u"s") c.value = strings.value(text.toInt());
            else if (type == u"str" || type == u"inlineStr") c.value = text;
            else {
                // The file format's numbers: a decimal point, whatever the
                // reader's language.
                bool ok = false;
                const double d = text.toDouble(&ok);
                if (ok) c.value = d;
                c.number = true;
            }
            out.insert(ref, c);
        }
    }
    return out;
}

QStringList columnWidths(const QString& path)
{
    QStringList out;
    QXmlStreamReader r(member(path, QStringLiteral("xl/worksheets/sheet1.xml")));
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == u"col") out << r.attributes().value(QStringLiteral("width")).toString();
    }
    return out;
}

QList<int> rows(const QMap<QString, Cell>& cells)
{
    QSet<int> found;
    static const QRegularExpression digits(QStringLiteral("(\\d+)$"));
    for (auto it = cells.begin(); it != cells.end(); ++it) found.insert(digits.match(it.key()).captured(1).toInt());
    QList<int> out(found.begin(), found.end());
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace xlsx
