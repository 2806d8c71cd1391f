#pragma once

#include "pageengine/ReportLayout.h"

#include <QColor>
#include <QString>

class LoginContext;

// What the report print layouts (summaries, registers, settlements, ledgers
// of many accounts or items) share: an A4 page in Arial, the title block of
// the company name over the report's name and period, the page footer with
// its grey rule, the date of printing, the page count and the by-line, and
// the company name and by-line filled from the login. Each layout keeps its
// own positions; these build the items the same way for all of them.
namespace ReportLayoutParts {

inline const QString AmountFormat = QStringLiteral("#,##0.00;(#,##0.00)");
inline const QColor Grey{0x80, 0x80, 0x80};
inline const QColor LightGrey{0xE0, 0xE0, 0xE0};

// An A4 page: orientation, margins in twips, the design width and the
// layout's Arial size.
struct Page {
    PageOrientation orientation = PageOrientation::Portrait;
    int left;
    int right;
    int top;
    int bottom;
    int width;
    double fontSize = 9;
};
ReportLayout page(const QString& name, const QString& caption, const Page& page);

// The heading of the printed charts and price lists: the report header
// `Section4` (1000 high) with CoName and RptLbl (the text `label`), both
// 14.25 bold and centred across `width`, and an empty page header
// `Section2`. Returns the report header.
ReportBand& chartHeading(ReportLayout& layout, int width, const QString& label);

// The report header `Section4`: CoName (14.25 bold) at the top, ReportLabel
// (12 bold italic, the text `label`) below it and ReportDate (12 bold
// italic) below that, all across `width`.
struct Title {
    int bandHeight;
    int width;
    const char* label = "Report";
    int nameHeight = 432;
    int labelHeight = 288;
    int dateTop = 720;
    int dateHeight = 288;
    bool labelGrows = false;
};
ReportBand& title(ReportLayout& layout, const Title& title);
// The same with the report's name given as text.
ReportBand& title(ReportLayout& layout, const Title& title, const QString& label);

// The page footer: a grey rule `line` across `lineWidth`, then on one row
// the date of printing ("Date %d") at the left edge, the page count
// ("Page  %p  of  %P") centred and the by-line `PrintByLbl` to the right;
// the row's texts in `size` points (0: the layout's), italic or not.
struct Footer {
    const char* band = "Section3";
    int height = 390;
    const char* line = "Line1";
    int lineTop = 100;
    int lineWidth;
    const char* date;
    int textTop = 144;
    int dateWidth = 1725;
    const char* pageCount;
    int pageLeft;
    int pageWidth = 2010;
    int byLeft;
    int byWidth;
    int textHeight = 240;
    double size = 8.25;
    bool italic = true;
    bool byGrows = true;
};
ReportBand& pageFooter(ReportLayout& layout, const Footer& footer);

// CoName the company's name, PrintByLbl "Printed By: " and the user.
void companyAndByLine(ReportLayout& layout, const LoginContext& ctx);

} // namespace ReportLayoutParts
