#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <array>
#include <deque>

// A print layout described in C++: the paper, the margins and the bands with
// their items, all positions in twips (1440 to the inch, 20 to the point).
// A layout function builds one; the code that prints it may then change
// captions, visibility, positions, the top margin and the orientation before
// it is paginated (ReportPaginator).
//
//   ReportLayout l(QStringLiteral("AccList"), QStringLiteral("Chart of Accounts"));
//   l.setMargins(1000, 800, 700, 700);
//   ReportBand& h = l.reportHeader.set(QStringLiteral("Section4"), 900);
//   h.label(QStringLiteral("CoName"), QString(), 0, 0, 10080, 435).center().size(14.25).bold();
//   ReportGroup& types = l.addGroup();             // one level of nested rows
//   types.header.set(QStringLiteral("Section6"), 420);
//   types.header.field(QStringLiteral("Text1"), QStringLiteral("typeid"), 100, 90, 1300, 255);
//   l.detail.set(QStringLiteral("Section1"), 285)
//       .field(QStringLiteral("Text5"), QStringLiteral("amount"), 8000, 30, 2000, 255)
//       .right().number(QStringLiteral("#,##0.00;(#,##0.00)"));
//
// Items and bands are held so that a reference to one stays valid while
// more are added.

enum class PaperSize {
    A4,
    A5,
    Roll80mm, // a continuous roll 80 mm wide: one page as long as its content
};

enum class PageOrientation { Portrait, Landscape };

enum class TextAlign { Left, Center, Right };

// A font of an item; an empty family or a size of 0 takes the layout's
// default font.
struct ReportFont {
    QString family;
    double size = 0; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const ReportFont&) const = default;
};

// How a field or sum shows its value.
struct ValueFormat {
    enum class Kind {
        General, // numbers plainly, dates as "dd-MM-yyyy", text unchanged
        Number,  // an Amount::format pattern such as "#,##0.00;(#,##0.00)"
        Date,    // a date pattern: "dd-mm-yyyy", "dd-MM-yy", "mmmm dd, yyyy"
    };
    Kind kind = Kind::General;
    QString pattern;
};

enum class ItemKind {
    Label, // fixed text; "%p", "%P" and "%d" print the page number, the page count and the date of printing
    Field, // a value of the current row, looked up by name without regard to case
    Sum,   // the sum of a field over the rows of the band's group (or of the whole report)
    Count, // the number of those rows
    Line,  // a straight line from (left, top) to (left + width, top + height)
    Box,   // a rectangle, outlined and/or filled
    Image, // a picture; not printed when it has none (e.g. the logo file is absent)
};

struct ReportItem {
    QString name;
    ItemKind kind = ItemKind::Label;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool visible = true;

    // Texts (label, field, sum, count).
    QString text;  // the caption of a label
    QString field; // the field of a field, sum or count
    // The rows a sum or count goes over: 0 (the default) the rows printed by
    // the detail band, 1 to 3 the rows of that group level.
    int overLevel = 0;
    ValueFormat format;
    TextAlign align = TextAlign::Left;
    ReportFont font;
    QColor color = Qt::black;
    // A growing item gets as many lines as its text needs; the band grows
    // and the items below it move down by the same amount.
    bool canGrow = false;
    // Printed across the texts under it, as a "CANCELLED" stamp is across a
    // document: it takes no place of its own among the columns of its line
    // (ReportPlaces).
    bool overprint = false;
    // Brought forward: a ledger with a running balance brings forward, at
    // the top of each page its rows continue on, the balance carried at the
    // foot of the page before. On such a page (for a page header, a page
    // after one that printed detail rows; for a group heading, the pages its
    // group continues on) an item that carries a field prints, in its own
    // format, that field of the last detail row printed before the page (of
    // its own group, for a group heading), in place of its text or field;
    // elsewhere it prints as designed (the opening).
    QString carry;
    // Printed on such pages alone; its band takes the room for it there
    // only (a ledger without an opening brings forward on its continued
    // pages only).
    bool carriedOnly = false;
    // A name in a list's row that may end cut with an ellipsis where its
    // column cannot hold it: the item named here prints the code beside it
    // on the same line, and that code names the row (an account's name
    // beside its code). Every other text is never cut (ReportTextFit).
    QString namedBy;

    // Lines and boxes.
    QColor lineColor = Qt::black; // invalid: a box without outline
    QColor fillColor;             // invalid: not filled
    int lineWidth = 15;           // twips

    // Images.
    QImage image;

    // --- chainable setters for layout code ------------------------------
    ReportItem& right() { align = TextAlign::Right; return *this; }
    ReportItem& center() { align = TextAlign::Center; return *this; }
    ReportItem& grows(bool on = true) { canGrow = on; return *this; }
    ReportItem& overprints(bool on = true) { overprint = on; return *this; }
    ReportItem& carries(const QString& fieldName) { carry = fieldName; return *this; }
    ReportItem& shortensBeside(const QString& codeItem) { namedBy = codeItem; return *this; }
    ReportItem& bold(bool on = true) { font.bold = on; return *this; }
    ReportItem& italic(bool on = true) { font.italic = on; return *this; }
    ReportItem& underline(bool on = true) { font.underline = on; return *this; }
    ReportItem& size(double points) { font.size = points; return *this; }
    ReportItem& family(const QString& f) { font.family = f; return *this; }
    ReportItem& number(const QString& pattern) { format = {ValueFormat::Kind::Number, pattern}; return *this; }
    ReportItem& date(const QString& pattern) { format = {ValueFormat::Kind::Date, pattern}; return *this; }
    ReportItem& textColor(const QColor& c) { color = c; return *this; }
    ReportItem& outline(const QColor& c) { lineColor = c; return *this; }
    ReportItem& fill(const QColor& c) { fillColor = c; return *this; }
    ReportItem& thickness(int twips) { lineWidth = twips; return *this; }
    ReportItem& over(int level) { overLevel = level; return *this; }
    ReportItem& hide() { visible = false; return *this; }
    ReportItem& moveTo(int l, int t) { left = l; top = t; return *this; }
    ReportItem& resize(int w, int h) { width = w; height = h; return *this; }

    // Loads a picture file into an image item; false (and no picture) when
    // the file is absent or is not a picture.
    bool loadImage(const QString& path);
};

enum class BandKind { ReportHeader, PageHeader, GroupHeader, Detail, GroupFooter, PageFooter, ReportFooter };

class ReportBand {
public:
    explicit ReportBand(BandKind kind = BandKind::Detail, int level = 0) : kind(kind), level(level) {}

    QString name;
    BandKind kind;
    int level; // 1 to 3 for group bands
    int height = 0;
    bool visible = true;
    // Kept on one page: a band that does not fit the rest of a page starts
    // the next one, so that a row is never printed half on one page and
    // half on the next. Only a band taller than a whole page is split, and
    // then only between its items or between the lines of a growing text;
    // a band that may be split anywhere says so with false.
    bool keepTogether = true;
    // A group heading printed again at the top of every page its group
    // continues on, so that a reader of that page knows whose rows they are.
    bool repeatOnNewPage = true;
    bool pageBreakBefore = false;
    bool pageBreakAfter = false;

    std::deque<ReportItem> items;

    ReportBand& set(const QString& bandName, int bandHeight)
    {
        name = bandName;
        height = bandHeight;
        return *this;
    }

    ReportItem& label(const QString& itemName, const QString& caption, int l, int t, int w, int h);
    ReportItem& field(const QString& itemName, const QString& fieldName, int l, int t, int w, int h);
    ReportItem& sum(const QString& itemName, const QString& fieldName, int l, int t, int w, int h);
    ReportItem& count(const QString& itemName, int l, int t, int w, int h);
    ReportItem& line(const QString& itemName, int l, int t, int w, int h);
    // An outlined rectangle.
    ReportItem& box(const QString& itemName, int l, int t, int w, int h);
    // A filled rectangle without outline (a shaded band or a rule).
    ReportItem& shade(const QString& itemName, int l, int t, int w, int h, const QColor& colour);
    ReportItem& image(const QString& itemName, int l, int t, int w, int h);

    ReportItem* find(const QString& itemName);
    const ReportItem* find(const QString& itemName) const;

private:
    ReportItem& add(ItemKind k, const QString& itemName, int l, int t, int w, int h);
};

// One level of grouping. Without a key field the group takes one level of
// nested rows: each row at that level prints the header, then its child
// rows, then the footer. With a key field the rows at that level are split
// into runs of equal key (compared without regard to case) and each run
// prints the header, its rows and the footer.
struct ReportGroup {
    QString keyField;
    ReportBand header;
    ReportBand footer;
};

class ReportLayout {
public:
    static constexpr int MaxGroups = 3;

    explicit ReportLayout(const QString& name = {}, const QString& caption = {});

    QString name;    // the layout's name, e.g. "AccList"
    QString caption; // the title of its preview window

    PaperSize paper = PaperSize::A4;
    PageOrientation orientation = PageOrientation::Portrait;
    int leftMargin = 1440;
    int rightMargin = 1440;
    int topMargin = 1440;
    int bottomMargin = 1440;
    int width = 0; // the design width of the report's content
    ReportFont font{QStringLiteral("Arial"), 8.25, false, false};

    ReportBand reportHeader{BandKind::ReportHeader};
    ReportBand pageHeader{BandKind::PageHeader};
    ReportBand detail{BandKind::Detail};
    ReportBand pageFooter{BandKind::PageFooter};
    ReportBand reportFooter{BandKind::ReportFooter};

    void setMargins(int left, int right, int top, int bottom);

    // Adds the next group level (outermost first, at most three).
    ReportGroup& addGroup(const QString& keyField = {});
    int groupCount() const { return m_groupCount; }
    ReportGroup& group(int level);             // 1-based
    const ReportGroup& group(int level) const; // 1-based

    // The item or band with the name, searched in every band; throws
    // std::out_of_range when the layout has none (a fault of the layout code).
    ReportItem& item(const QString& itemName);
    const ReportItem& item(const QString& itemName) const;
    ReportItem* findItem(const QString& itemName);
    const ReportItem* findItem(const QString& itemName) const;
    bool hasItem(const QString& itemName) const { return findItem(itemName) != nullptr; }
    ReportBand& band(const QString& bandName);

    // Every band, in printing order of their kinds.
    QList<ReportBand*> bands();
    QList<const ReportBand*> bands() const;

    // The page size in twips, orientation applied; a roll's height is 0
    // (it follows the content).
    int pageWidth() const;
    int pageHeight() const;

    // Centres text items across a width (moved to left 0): the heading rule
    // of layouts that print their company lines centred when there is no
    // logo to print beside them.
    void centreAcross(const QStringList& itemNames, int fullWidth);

private:
    std::array<ReportGroup, MaxGroups> m_groups;
    int m_groupCount = 0;
};

// Page sizes in twips (portrait).
namespace PaperTwips {
constexpr int A4Width = 11906;  // 210 mm
constexpr int A4Height = 16838; // 297 mm
constexpr int A5Width = 8391;   // 148 mm
constexpr int A5Height = 11906; // 210 mm
constexpr int RollWidth = 4535; // 80 mm
} // namespace PaperTwips
