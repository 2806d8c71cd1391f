#pragma once

#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <optional>

struct DocumentPosting;

// Where a document kind keeps its open item, if it has one.
enum class OpenItemTable {
    None,
    Receivable, // AgingDr
    Payable,    // AgingCr
};

// What one kind of document sets for itself in the document engine; every
// other rule of numbering, opening, browsing, saving and deleting is shared.
struct DocumentKind {
    int tranType = 0;
    // The right tested before "<<" and ">>" open a stored document (the
    // kind's view right); 0: they test none.
    int viewRight = 0;
    // The right to add, save (the Cancel tick included), delete and convert
    // documents of the kind: the menu's right. A window opened by another
    // route (a find window, a drill-down) on the view right alone shows its
    // documents read-only. 0: none.
    int entryRight = 0;
    // Line slots the line grid is padded to.
    int lineSlots = 200;
    // Digits the serial number box takes.
    int docNoLength = 8;
    // Refusal of a number another document of the kind already holds.
    QString duplicateMessage = QStringLiteral("This Serial No. already exists. Saving this would create duplicate values.");
    // Kinds whose documents span all years have no date checks.
    bool checksDates = true;
    OpenItemTable openItems = OpenItemTable::None;
    // Kinds whose entries may be saved unbalanced (opening balances).
    bool mayPostUnbalanced = false;
    // A fixed condition on Transactions that narrows the documents the window
    // browses and opens, where two windows share one document type; empty for
    // all documents of the type.
    QString browseCondition;
    // The registry name of the kind's find window.
    QString findWindow;
    // Closing the window refreshes the welcome window's dashboard.
    bool refreshesDashboard = true;
    // The kind prints a voucher of its entries ("Voucher", after-save value
    // 2); kinds without one give that value to their own after-save step.
    bool hasVoucher = true;
    // "Print" prints a second after the save, from the print timer, as
    // "Voucher" does (else at once).
    bool printsThroughTimer = false;
    // A check of the document as written, run by the store inside the save's
    // write transaction before it commits (a return: what it takes back of
    // the invoice or bill it returns); a refusal text undoes the save.
    std::function<std::optional<QString>(const QSqlDatabase& db, qint64 tranNo)> writtenCheck;
    // The totals read what other documents hold (a return: what its
    // document's other returns left it), which another login may change
    // while this one is typed. The window then works its totals out again
    // inside the save's write transaction, against what stands there, and
    // this compares the document as it was shown with the one worked out
    // again (shownBasis: what its totals had read, heldBasis as it was
    // then; ownTranNo: the stored document saved again, 0 for a new one): a
    // refusal (saying what moved) stops the save, nothing written, and the
    // window shows the figures it may save now. After a save the written
    // check refused, the window works its totals out again too.
    // WorkedOutAgain::atSave decides when this runs.
    std::function<std::optional<QString>(const QSqlDatabase& db, const DocumentPosting& shown, const DocumentPosting& now,
                                         const QString& shownBasis, qint64 ownTranNo)>
        workedOutAgain;
    // What those totals read of other documents as it stands (a version of
    // each): where it is what the window's totals last read, nothing they
    // read was written since, and the save takes them as shown without
    // working them out again.
    std::function<QString(const QSqlDatabase& db, const DocumentPosting& document)> heldBasis;
};
