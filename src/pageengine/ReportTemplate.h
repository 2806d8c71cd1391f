#pragma once

#include "core/rows/ReportData.h"
#include "pageengine/ReportLayout.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

// A report template: a text file (JSON) that holds a layout of the report
// layer together with the queries that fill it and the parameters that the
// printing window passes. The company keeps its own templates in the
// working folder's Reports/ folder.
//
//   {
//     "format": "brisco-report-template", "version": 1,
//     "name": "Quote1", "caption": "Quotation",
//     "paper": "A4", "orientation": "portrait",
//     "margins": {"left": 1000, "right": 500, "top": 500, "bottom": 500},
//     "width": 10200,
//     "font": {"family": "Arial", "size": 9},
//     "parameters": [{"name": "TranNo", "type": "integer"}],
//     "queries": [
//       {"name": "doc", "sql": "SELECT * FROM Transactions WHERE TranNo = :TranNo", "amounts": ["TrAmount"]},
//       {"name": "lines", "parent": "doc", "parentKey": "TranNo", "childKey": "TranNo",
//        "sql": "SELECT * FROM StockFlow WHERE TranNo = :TranNo ORDER BY Serial", "amounts": ["ItemValue"]}
//     ],
//     "reportHeader": {"name": "Head", "height": 900, "items": [
//        {"kind": "field", "name": "No", "field": "DocNo", "left": 0, "top": 0, "width": 2000, "height": 285}]},
//     "groups": [{"header": {...}, "footer": {...}}],
//     "detail": {...}, "pageHeader": {...}, "pageFooter": {...}, "reportFooter": {...}
//   }
//
// Parameters take the passed values by position: the n-th parameter the
// n-th value; values beyond the last parameter are not used. Queries read
// parameters as :Name placeholders (bound values, never text put into the
// statement). The first query gives the report's rows; every further query
// names the query above it ("parent") and the key fields that relate its
// rows to that query's rows, as one level of nested rows. The values of the
// parameters are also fields of every top-level row (a column of the same
// name wins), so a layout can print them.
//
// Items: "kind" is label, field, sum, count, line, box or image; positions
// in twips; "format" is {"number": "#,##0.00;(#,##0.00)"} or {"date":
// "dd-mm-yyyy"}; "align" left, center or right; "font", "bold", "italic", "underline",
// "size", "color", "outline", "fill", "thickness", "grows", "over",
// "visible". An image names its picture in "source": "logo" for the
// company logo, otherwise a file name in the template's folder.
class ReportTemplate {
public:
    enum class ParameterType { Integer, Text, Amount, Date };

    struct Parameter {
        QString name;
        ParameterType type = ParameterType::Text;
    };

    struct Query {
        QString name;
        QString sql;
        QString parent;    // empty for the first query
        QString parentKey; // field of the parent's rows
        QString childKey;  // field of this query's rows
        QStringList amounts;
    };

    struct ImageSource {
        QString item;   // the image item's name
        QString source; // "logo" or a file name
    };

    static inline const QString FormatName = QStringLiteral("brisco-report-template");
    static constexpr int FormatVersion = 1;
    static inline const QString LogoSource = QStringLiteral("logo");

    ReportLayout layout;
    QList<Parameter> parameters;
    QList<Query> queries;
    QList<ImageSource> images;

    // Reads a template; throws DbError naming the file and what is wrong.
    static ReportTemplate parse(const QByteArray& text, const QString& fileName);
    static ReportTemplate load(const QString& path);

    // Runs the queries with the values bound to the parameters and returns
    // the rows of the report. Throws DbError: too few values, a value that
    // does not suit its parameter, a placeholder that is no parameter, or a
    // failing query.
    ReportData fetch(const QSqlDatabase& db, const QVariantList& values) const;

    // The value of a parameter converted to its type; throws DbError.
    static QVariant convert(const Parameter& p, const QVariant& value);

    // The :Name placeholders of a statement, in order of first use
    // (placeholders inside quoted text are not counted).
    static QStringList placeholders(const QString& sql);
};
