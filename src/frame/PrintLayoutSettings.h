#pragma once

#include "data/Amount.h"
#include "data/SettingsRow.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <optional>

class LoginContext;

// The print-layout settings of four kinds of document: a layout code and a
// top margin (twips) in the settings row businessinfo, carried in the login
// context where the documents' print layouts read them. The margin matters
// when the company prints on its own letterhead: the layout then prints no
// company header and keeps the margin free at the top of the page.
namespace PrintLayoutSettings {

enum class Document { Invoice, Quote, PurchaseOrder, DeliveryChallan };

struct Kind {
    Document document;
    QString caption;         // the window's caption
    QString heading;         // its heading label
    int minMargin;           // the accepted margin range, twips
    int maxMargin;
    int plainCode;           // the code with the company header printed
    int letterheadCode;      // the code on own letterhead (the invoice adds 10)
    QString marginLabel;     // "Top Margin (Value between ... and 4000)"
    QString notNumericText;  // the refusals, shown with the title CannotSaveTitle
    QString outOfRangeText;
};
const Kind& kind(Document d);

inline const QString CannotSaveTitle = QStringLiteral("Cannot Save");
inline const QString HeadCheckCaption = QStringLiteral("Do not show headers. I want to print on my own letterhead.");

// The stored values (NULL when the row holds none).
struct Stored {
    QString name;  // the company's name
    QVariant code; // the layout code
    QVariant margin;
    SettingsRow row; // the code and margin as read, for the save
};
// Throws DbError.
Stored read(const QSqlDatabase& db, Document d);
// Writes the layout code (kept as it is when NULL) and the margin in one
// transaction: each only when it differs from the value read, so that what
// another login saved meanwhile in the other is kept; a save that would put
// back a value another login changed is refused (SettingsRow). Throws
// DbError.
void store(const QSqlDatabase& db, Document d, const Stored& asRead, const QVariant& code, int margin);

// The margin typed: nothing when it is empty or not a number.
std::optional<Amount> marginNumber(const QString& text);
// The refusal text for a margin, or nothing when it is accepted: first the
// numeric check, then the range check.
std::optional<QString> marginProblem(Document d, const QString& text);
// The accepted margin as a whole number of twips.
int marginTwips(const QString& text);

// --- sale invoices ------------------------------------------------------
// The options of the invoice window: paper (InvSize 1 A4, 2 80 mm, 3 A5
// landscape, 4 A5 portrait) and discount column (InvType 1 printed, 2 not);
// 0 when no option of the group is chosen.
struct InvoiceOptions {
    int type = 0;
    int size = 0;
    bool letterhead = false;
    bool operator==(const InvoiceOptions&) const = default;
};
// The options that show a stored code; nothing for a code outside the
// twelve (1-4, 6, 7 and the same plus 10).
std::optional<InvoiceOptions> invoiceOptions(const QVariant& storedCode);
// The base code the options give (1, 2, 3, 4, 6 or 7), or nothing.
std::optional<int> invoiceBaseCode(int type, int size);

// --- quotations, purchase orders, delivery challans ---------------------
// Whether the stored code shows the own-letterhead box ticked; nothing when
// the code leaves the box as it is.
std::optional<bool> letterheadTicked(Document d, const QVariant& storedCode);

// Puts a saved code and, when given, margin into the login context.
void applyToContext(LoginContext& ctx, Document d, const QVariant& code, std::optional<int> margin);

} // namespace PrintLayoutSettings
