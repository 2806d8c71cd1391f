#pragma once

#include "core/documents/DocumentKind.h"
#include "core/documents/DocumentPosting.h"
#include "core/documents/DocumentTotals.h"
#include "core/rows/MasterData.h"

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// A stored document turned into the next document of its chain: the source
// is saved first by its window; then the whole target (header and lines,
// and for targets that post, their entries and open item) is written with
// the next number of its kind, a mark naming the target is written into the
// source, and the target's window opens on the new document. Each window
// supplies its route's rows; the rule and the single transaction are here.
// (The steps that need the login and the windows: DocumentConversionSteps.h.)
namespace DocumentConversion {

inline const QString RefusalTitle = QStringLiteral("Cannot Save");

// The date a conversion proposes for its target (and the mark on its
// source): today while today lies in the financial year, else the year's
// nearest day.
QDate targetDate(const QDate& fyStart, const QDate& fyEnd, const QDate& today = QDate::currentDate());
// The date of a document made from a source dated so: the date proposed,
// but never a day before its source (goods are not delivered, passed or
// billed before they were ordered).
QDate notBefore(const QDate& proposed, const QDate& sourceDate);

// What a conversion takes from the login besides the source.
struct Context {
    int fyid = 0;
    int user = 0;
    QDateTime now;
    QDate date;              // the target's date as proposed (targetDate); each route
                             // moves it up to its source's (fromSource)
    qint64 location = 0;     // SLocation
    int invLedger = 0;       // the target's stock-movement flag, where it has one
    QString currencySymbol;
    // The user's "Price IncludeVAT": a sale invoice made by a conversion
    // prices its lines by it, as one typed now would.
    bool pricesIncludeVat = false;
};

// The context of a conversion from the saved source: its date not before
// the source's (notBefore).
Context fromSource(const Context& context, const StoredDocument& source);

// The context a target's own posting takes: the conversion's login, time
// and stock-movement flag.
PostingContext postingContext(const Context& context);

// A date as converted documents write it into a text column.
QString dateText(const QDate& date);

// The mark of a source: one column holding the target's number after the
// prefix that the table of marks (NamedDocuments::marks) gives documents of
// the target's type ("D.C. No. 4"). Throws DbError for a type no mark names.
RowValues markText(const QString& column, int targetType, qint64 number);

// The header every converted document starts from: the number, the date,
// the source's party (code and the texts it keeps), terms and remarks, its
// total as amount and balance, at the location given; InvLedger as given.
RowValues convertedHeader(int tranType, qint64 number, const RowValues& source, const Context& context, bool movesNoStock,
                          qint64 location);

struct Result {
    qint64 tranNo = 0; // the target's key
    qint64 docNo = 0;  // its number
};

// What a converted document's reference (data/NamedDocuments) names: the
// source itself (a bill its purchase order), the document the source names
// (a bill made from a gate pass names the gate pass's order), or nothing.
enum class Names { Nothing, Source, SourcesReference };

// One conversion as a route builds it from its saved source: the target's
// kind, its rows for a number, the columns that mark the source (a mark
// column, "Invoice No. 5", or the source's own reference naming its target),
// and what the target's reference names. Every route declares all four.
struct Plan {
    DocumentKind target;
    std::function<DocumentPosting(qint64 number)> build;
    std::function<RowValues(qint64 number)> mark;
    Names names;
};

// The target's lines as copies of the source's stored lines, in their
// order: Serial, ItemCode, ItemName, Packs, PackPcs, StockOut, Unit, Rate,
// GrossAmt, DiscRate, DiscAmt and ItemValue, and the further columns named
// (ProductSerials, ...), at the location and job given, with the key of
// each line's item (ItemLineModel::ItemKeyColumn) as the stored lines were read.
QList<RowValues> copyLines(const QList<RowValues>& stored, qint64 location, qint64 job,
                           const QStringList& furtherColumns = {});

// A converted trade document (a sale invoice, a purchase bill) priced as its
// own window prices what is typed into it: each line's gross from its
// quantity and rate, its discount from its discount rate (else the stored
// discount), its net under the rule's VAT basis (LineAmounts), and the
// totals (DocumentTotals) for the party named, with nothing typed into the
// additional discount, the VAT or the amount received (the rule's walk-in
// customer pays the whole document). The lines keep the order of the stored
// ones; rows are the stored lines' copies, whose amounts are replaced.
struct Priced {
    QList<ItemLine> lines;
    DocumentTotals::Boxes totals;
};
Priced price(const QList<RowValues>& stored, const QString& quantityField, const DocumentTotals::Rule& rule,
             const QDate& date, const QString& partyCode);
void setPricedAmounts(QList<RowValues>& rows, const QList<ItemLine>& priced);

// The refusal of a converted trade document (a sale invoice, a purchase
// bill) whose net total, priced so, is below zero: its own window refuses
// to save such a total, nothing of it could stay open below zero, and its
// entries would not balance. The message says that the source's total is
// below zero and what the target would have come to; none at 0 or above.
std::optional<Refusal> totalBelowZero(Amount targetNetTotal, int sourceType, int targetType);

// The total a target's own window gives its lines, under the rule of the
// target's kind with nothing typed into its boxes, written into the target's
// header as its amount, balance and words: the window opened on the
// converted document shows the figure and the words it stores, and saving
// it there again stores the same.
void totalAsShown(RowValues& header, const QList<RowValues>& lines, const QString& quantityField,
                  const DocumentTotals::Rule& rule, const QDate& date);

// Writes one conversion in one transaction: the target kind's next number
// in the year, the target's rows as build(number) gives them, and the
// columns mark(number) gives on the source's Transactions row (which must
// still be a document of sourceType). Each mark keeps the target's
// identity beside it, and the target's reference the identity of what
// `names` says (else of the document its texts name). Refused, with
// nothing stored, for a source dated after the year's last day (a target
// would lie before it or outside the year) and for a target dated before
// its source. Throws DbError with nothing stored.
Result write(const QSqlDatabase& db, int fyid, const Plan& plan, qint64 sourceTranNo, int sourceType);

} // namespace DocumentConversion
