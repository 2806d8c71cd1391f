#include "support/LayoutDump.h"

#include <gtest/gtest.h>

#include "data/Amount.h"
#include "pageengine/ReportPaginator.h"
#include "support/Pictures.h"
#include "support/WidestContent.h"

#include <QDir>
#include <QTextStream>

namespace layoutdump {

namespace {

QString colour(const QColor& c) { return c.isValid() ? c.name(QColor::HexArgb) : QStringLiteral("none"); }

QString font(const ReportFont& f)
{
    return QStringLiteral("%1/%2%3%4").arg(f.family).arg(f.size).arg(f.bold ? "/b" : "").arg(f.italic ? "/i" : "");
}

const char* align(TextAlign a) { return a == TextAlign::Left ? "L" : a == TextAlign::Center ? "C" : "R"; }

void writeBand(QTextStream& out, const ReportBand& b)
{
    out << "  band " << int(b.kind) << ':' << b.level << ' ' << b.name << " h=" << b.height << " vis=" << b.visible
        << " keep=" << b.keepTogether << " brk=" << b.pageBreakBefore << b.pageBreakAfter << '\n';
    for (const ReportItem& i : b.items) {
        out << "    " << int(i.kind) << ' ' << i.name << " [" << i.left << ',' << i.top << ' ' << i.width << 'x'
            << i.height << "] vis=" << i.visible << " text=\"" << i.text << "\" field=" << i.field
            << " over=" << i.overLevel << " fmt=" << int(i.format.kind) << ':' << i.format.pattern
            << " align=" << align(i.align) << " font=" << font(i.font) << " col=" << colour(i.color)
            << " grow=" << i.canGrow << " line=" << colour(i.lineColor) << '/' << i.lineWidth
            << " fill=" << colour(i.fillColor) << " img=" << !i.image.isNull();
        // What a ledger brings forward on its continued pages (only where set).
        if (!i.carry.isEmpty()) out << " carry=" << i.carry;
        if (i.carriedOnly) out << " carriedOnly=1";
        if (!i.namedBy.isEmpty()) out << " beside=" << i.namedBy;
        out << '\n';
    }
}

void writeLayout(QTextStream& out, const ReportLayout& l)
{
    out << "layout " << l.name << " \"" << l.caption << "\" paper=" << int(l.paper)
        << " orient=" << int(l.orientation) << " margins=" << l.leftMargin << ',' << l.rightMargin << ','
        << l.topMargin << ',' << l.bottomMargin << " width=" << l.width << " font=" << font(l.font)
        << " groups=" << l.groupCount() << '\n';
    for (int g = 1; g <= l.groupCount(); ++g) out << "  group " << g << " key=" << l.group(g).keyField << '\n';
    for (const ReportBand* b : l.bands()) writeBand(out, *b);
}

// A value for a field as its item formats it: an amount, a date or a text.
QVariant sample(const ReportItem& i, int n)
{
    switch (i.format.kind) {
    case ValueFormat::Kind::Number: return QVariant::fromValue(Amount::fromCents(123457 * n - 50000));
    case ValueFormat::Kind::Date: return Day.addDays(n);
    default: return QStringLiteral("%1 %2").arg(i.field).arg(n);
    }
}

// Rows carrying every field the layout names: two rows at each group level
// with three rows under each at the next, the innermost the detail's.
ReportData sampleData(const ReportLayout& l)
{
    QList<const ReportItem*> fields;
    for (const ReportBand* b : l.bands())
        for (const ReportItem& i : b->items)
            if (!i.field.isEmpty()) fields.append(&i);
    int counter = 0;
    const auto row = [&] {
        ReportRow r;
        ++counter;
        for (const ReportItem* i : fields) r.set(i->field, sample(*i, counter));
        return r;
    };
    const std::function<ReportData(int)> level = [&](int depth) {
        ReportData rows;
        for (int k = 0; k < (depth == 0 ? 2 : 3); ++k) {
            ReportRow r = row();
            if (depth < l.groupCount() && l.group(depth + 1).keyField.isEmpty()) r.children = level(depth + 1);
            rows.append(r);
        }
        return rows;
    };
    return level(0);
}

void writePages(QTextStream& out, const ReportDocument& doc)
{
    out << "pages " << doc.pages.size() << " missing=" << doc.missingFields.join(u',') << '\n';
    int n = 0;
    for (const ReportPage& p : doc.pages) {
        out << " page " << ++n << ' ' << p.width << 'x' << p.height << '\n';
        for (const PageBox& b : p.boxes)
            out << "  box " << b.name << " [" << b.rect.x() << ',' << b.rect.y() << ' ' << b.rect.width() << 'x'
                << b.rect.height() << "] " << colour(b.outline) << ' ' << colour(b.fill) << ' ' << b.lineWidth << '\n';
        for (const PageImage& i : p.images)
            out << "  image " << i.name << " [" << i.rect.x() << ',' << i.rect.y() << ' ' << i.rect.width() << 'x'
                << i.rect.height() << "]\n";
        for (const PageLine& i : p.lines)
            out << "  line " << i.name << " (" << i.from.x() << ',' << i.from.y() << ")-(" << i.to.x() << ','
                << i.to.y() << ") " << colour(i.color) << ' ' << i.width << '\n';
        for (const PageText& t : p.texts)
            out << "  text " << t.name << " [" << t.rect.x() << ',' << t.rect.y() << ' ' << t.rect.width() << 'x'
                << t.rect.height() << "] " << font(t.font) << ' ' << align(t.align) << ' ' << colour(t.color) << " \""
                << t.lines.join(QStringLiteral("|")) << "\"\n";
    }
}

} // namespace

Company::Company(Content content) : m_content(content) { pictures::write(QDir(m_withLogo.path()).filePath(QStringLiteral("mylogo.jpg")), pictures::jpeg(240, 150)); }

void Company::reset()
{
    // The texts, codes and margins a company's settings row gives the login
    // (a new company prints every document with its heading, code 1).
    m_ctx.BizName = QStringLiteral("Harbour Trading Company");
    m_ctx.BizAdd = QStringLiteral("Street 4, Port Town");
    m_ctx.BizTel = QStringLiteral("Tel: 555 0100");
    m_ctx.BizEMail = QStringLiteral("E-Mail: office@example.com");
    m_ctx.eMail = QStringLiteral("office@example.com");
    m_ctx.trn = QStringLiteral("100-200-300");
    m_ctx.thanks = QStringLiteral("Thank you for your business");
    m_ctx.CurrencyName = QStringLiteral("Dirham");
    m_ctx.CurrencySymbol = QStringLiteral("AED");
    m_ctx.QuoteType = m_ctx.POType = m_ctx.DCType = m_ctx.InvoiceType = 1;
    m_ctx.QuoteTM = m_ctx.POTM = m_ctx.DCTM = m_ctx.InvoiceTM = 1440;
    m_ctx.UName = QStringLiteral("Admin");
    m_ctx.ZELKUser = 1;
    m_ctx.FYID = 1;
    m_ctx.FYStart = QDate(2026, 1, 1);
    m_ctx.FYEnd = QDate(2026, 12, 31);
    if (m_content == Content::Widest) widest::company(m_ctx);
}

const LoginContext& Company::context(const Entry& entry)
{
    reset();
    m_ctx.workingFolder = entry.logo ? m_withLogo.path() : m_plain.path();
    if (entry.login) entry.login(m_ctx);
    return m_ctx;
}

ReportLayout built(const Entry& entry, Company& company)
{
    const LoginContext& ctx = company.context(entry);
    ReportLayout l = entry.build(ctx);
    if (entry.byLine) ReportHandOver::initialize(l, ctx, *entry.byLine);
    return l;
}

ReportLayout named(Company& company, const QString& name)
{
    for (const Entry& e : entries()) {
        if (e.name == name) return built(e, company);
    }
    ADD_FAILURE() << "no layout " << name.toStdString();
    return ReportLayout();
}

QString dump(const Entry& entry, Company& company)
{
    const ReportLayout l = built(entry, company);
    QString text;
    QTextStream out(&text);
    writeLayout(out, l);
    writePages(out, ReportPaginator::paginate(l, sampleData(l), Day));
    out.flush();
    return text;
}

QString pages(const ReportDocument& doc)
{
    QString text;
    QTextStream out(&text);
    out << "document " << doc.name << " \"" << doc.title << "\" paper=" << int(doc.paper) << " orient=" << int(doc.orientation) << '\n';
    writePages(out, doc);
    out.flush();
    return text;
}

QString fileName(const QString& entryName)
{
    QString name = entryName;
    name.replace(u'/', u'-').replace(u' ', u'-');
    return name + QStringLiteral(".txt");
}

} // namespace layoutdump
