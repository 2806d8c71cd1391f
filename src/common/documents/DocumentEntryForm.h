#pragma once

#include "core/documents/DocumentChecks.h"
#include "core/documents/DocumentConversion.h"
#include "common/documents/DocumentInputs.h"
#include "core/documents/DocumentKind.h"
#include "core/documents/DocumentPosting.h"
#include "core/documents/DocumentStore.h"
#include "common/documents/HiddenBoxes.h"
#include "common/session/WindowRegistry.h"

#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class CodeLookupBox;
class LoginContext;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

// The engine every document window is built on: a new document numbered one
// above the year's highest, opening a stored document (the open-a-document
// protocol: the window registry asks it for a document by its TranNo),
// "<<" and ">>", Add, Cancel, Delete, "Retrieve Last Saved", Find, the
// Cancel tick and its look, the save road (checks, save, what follows it)
// and the unload.
//
// A window of one kind derives from it, lays out the controls the engine
// makes (serial number, date, Cancel tick, command buttons) among its own,
// fills the hooks below, and calls startWindow() at the end of its
// constructor. Everything the engine stores goes through a DocumentStore.
class DocumentEntryForm : public QWidget, public RequestedWindow {
    Q_OBJECT
public:
    // What follows a successful save (AfterSaveAction).
    enum AfterSave : int {
        AfterSaveNew = 0,     // "Save": a new document
        AfterSavePrint = 1,   // "Print": the print, then a new document
        AfterSaveVoucher = 2, // "Voucher": the voucher print a second later, then a new document
        AfterSaveConvertChallan = 4,
        AfterSaveConvertGatePass = 5,
    };

    // A conversion of the document on screen into the next document of its
    // chain. Its button tests the target's menu right and refuses a ticked
    // Cancel box, sets the route's after-save value and saves through the
    // checks; a second after the save the route's timer builds the target
    // from the source as saved, writes target and mark in one transaction,
    // starts a new document and opens the target's window on the target.
    // Until then the window keeps the saved document and takes no input.
    // A route whose target's window would refuse the target made from the
    // source refuses it at the button, after the source's own checks and
    // before anything is saved.
    struct ConversionRoute {
        int afterSave = 0;          // the after-save value the button sets
        int targetRight = 0;        // the target's menu right
        QString cancelledMessage;   // the refusal of a ticked Cancel box
        QString targetWindow;       // the registry name of the target's window
        QString sourceName;         // "quotation": names the source in a failure
        std::function<DocumentConversion::Plan(const StoredDocument& saved)> plan;
        // What the target's window would refuse of the target made from the
        // source (its header and lines as stored, or as its window is about
        // to save them); none: the route refuses nothing of it.
        std::function<std::optional<Refusal>(const StoredDocument& source)> refusal;
    };

    DocumentEntryForm(LoginContext& ctx, DocumentKind kind, QWidget* parent = nullptr);
    ~DocumentEntryForm() override;

    // Opens the stored document tranNo; "Record Not Found" when the window's
    // year holds no such document (and nothing at all when it holds no
    // document of the kind).
    void EditingRecord(qint64 tranNo);
    // A request for a stored document (its TranNo): a window starting on it
    // also keeps it for "Retrieve Last Saved", then opens it.
    void showRequest(const WindowRequest& request, bool opening) override;
    // Clears the window for a new document with the next number; the boxes
    // the window keeps hidden hold what its first new document gave them.
    void NewDocument();
    // The one road to a save: the typing in the focused amount box ended,
    // a value still in a line grid's cell that the cell refuses stopping it
    // with the reason, the checks in order (the first failure is shown and nothing is
    // written; a line or total beyond the program's limits is refused), the
    // save, then what AfterSaveAction asks. A print or voucher of a stored
    // document left as it was opened writes nothing, nor does any save of
    // another kind's document left so (writtenElsewhere):
    // what follows the save runs on the document as stored.
    void ValidateDocument();

    // Window state.
    int RecordMode = -1;           // -1 a new document, 0 a stored one
    qint64 LastSavedTranNo = 0;    // reopened by "Retrieve Last Saved"
    qint64 VoucherTranNo = 0;      // the document saved last, for the voucher print
    int AfterSaveAction = AfterSaveNew;
    int CancelState = 0;           // the Cancel tick as the last save found it

    const DocumentKind& kind() const { return m_store.kind(); }
    // Whether the user may add, save, delete and convert documents of the
    // kind (its entry right), as read when the window last showed a new or a
    // stored document. Without it the window is read-only: every box and
    // cell, and every command but browsing, finding and Cancel, is off.
    bool entryAllowed() const { return m_entryAllowed; }
    // Whether the document on screen holds what the user typed, picked or
    // ticked since the window showed it (and nothing was saved since).
    bool hasUnsavedChanges() const;
    // Before anything puts another document in place of the one on screen
    // (another window: a drill-down, a find window, a conversion; the
    // window's own "<<", ">>", "Retrieve Last Saved" and Add): with unsaved
    // changes the user is asked (the window's caption and
    // serial number named); true when nothing is lost or the user lets the
    // changes go, false to keep them.
    bool mayReplaceDocument();
    // The same for the stored document tranNo; nothing is asked when the
    // window would not find it (the typing stays, and the window says so).
    bool mayReplaceDocument(qint64 tranNo);
    // The question mayReplaceDocument asks.
    static QString unsavedChangesQuestion(const QString& window, const QString& serialNo);
    static inline const QString UnsavedChangesTitle = QStringLiteral("Unsaved Changes");
    // The registry name of the window a conversion button opens (empty for
    // any other button).
    QString conversionTarget(const QAbstractButton* button) const;
    DocumentStore& store() { return m_store; }
    // The stored document on screen (RecordMode 0) as it was read.
    const std::optional<StoredDocument>& openDocument() const { return m_open; }

    // Controls every document window has.
    QLineEdit* TranNo;             // hidden: the key of the document on screen
    QLineEdit* DocNo;              // "Serial No": digits only, at most the kind's length
    QDateEdit* TrDate;
    QCheckBox* CancelOption;       // "Cancel "
    QPushButton* AddBttn;
    QPushButton* SaveBttn;
    QPushButton* CancelBttn;
    QPushButton* DelBttn;
    QPushButton* EditBttn;         // "Find"
    QPushButton* RetBttn;          // "Retrieve Last Saved"
    QPushButton* PrevBttn;         // "<<"
    QPushButton* NextBttn;         // ">>"
    QPushButton* PrintBill[2];     // "Print", "Voucher"
    QTimer PrintTimer;             // 1000 ms one-shot: the voucher print (and for some kinds the print) after a save

protected:
    LoginContext& ctx() const { return m_ctx; }
    // What a posting takes from the login: year, user, now, the currency
    // symbol and the kind's stock-movement setting (1: no stock moves).
    PostingContext postingContext(int invLedger) const;

    // The window's load, once its own controls exist: a new document (a
    // stored document asked for follows through showRequest).
    void startWindow();
    // The order of the Tab key through the window, its first box first: the
    // box that has the focus when the window opens. Empty: the order in which
    // the window made its controls, the first of them focused.
    virtual QList<QWidget*> tabOrder() const { return {}; }
    // Buttons disabled while a save works and enabled by a new document (the
    // engine's own buttons are in the list already). Without the entry
    // right only Cancel, Find and "Retrieve Last Saved" of them are on.
    void addCommandButton(QAbstractButton* button);
    void setCommandsEnabled(bool enabled);
    // A key that presses a command button (Ctrl+S, Ctrl+P): runs command
    // while the button is on. Off for want of the entry right, the key says
    // so as the menu does ("You do not have access to ..."); off while a
    // save works, it does nothing.
    void commandKey(QAbstractButton* button, const std::function<void()>& command);
    // A kind's print after "Print": hands print the document saved last as
    // it was stored (the layouts read that, not the controls). A database
    // failure, the document's absence included, is shown; however the print
    // ends, a new document follows.
    void printSaved(const std::function<void(const StoredDocument&)>& print);

    // --- what each kind sets for itself ----------------------------------
    // A new document: the kind's fields and their defaults (the engine has
    // set the number, today's date and the Cancel tick).
    virtual void clearDocument() = 0;
    // Work that needs the database before a stored document is shown (it may
    // throw; the window then keeps what it showed).
    virtual void prepareDocument(const StoredDocument& doc) { Q_UNUSED(doc); }
    // Shows a stored document's fields (the engine has shown the number,
    // date and Cancel tick). Must not fail.
    virtual void showDocument(const StoredDocument& doc) = 0;
    // Recomputes the window's totals.
    virtual void DocumentTotals() {}
    // What the totals last read of other documents (DocumentKind::heldBasis
    // as it was then); empty where they read none, or where the kind's
    // totals read none.
    virtual QString heldBasis() const { return {}; }
    // Ends an entry in progress before the checks. The engine itself ends
    // the cell edit of every ItemLineGrid of the window, and a value such a
    // cell refuses stops the save.
    virtual void finishEntry() {}
    // The kind's own checks, after the engine's (number, dates, an account
    // box holding a kind of account it does not take).
    virtual std::optional<Refusal> checkDocument() { return std::nullopt; }
    // Whether the kind's own checks speak for the account the box holds
    // now, in words of their own (an account the program filled in from a
    // setting, with where to change it); the engine's check of the box's
    // kinds then leaves it to them.
    virtual bool checksAccountItself(const CodeLookupBox* box) const
    {
        Q_UNUSED(box);
        return false;
    }
    // A last question before saving; false stops the save quietly.
    virtual bool confirmDocument() { return true; }
    // The document on screen as the rows it writes.
    virtual DocumentPosting postDocument() = 0;
    // The print after "Print" (at once, or from the print timer when the
    // kind prints through it); ends with a new document.
    virtual void printDocument() { NewDocument(); }
    // The voucher print after "Voucher" (a new document follows it).
    virtual void printVoucher() {}
    // Whether the stored document on screen is another kind's, written by
    // another window (a till sale in Sale Invoices). A save of it that
    // changes nothing writes nothing, so that what this window does not
    // show stays as the other window wrote it.
    virtual bool writtenElsewhere(const StoredDocument& doc) const { Q_UNUSED(doc); return false; }
    // What follows a save for an after-save value the engine does not know.
    virtual void afterSave(int action) { Q_UNUSED(action); }
    // "Save", "Print" and "Voucher" (and Ctrl+S) ask for a save with what is
    // to follow it: by default AfterSaveAction is set and the checks run.
    virtual void saveRequest(int action);
    // Whether a command button is on as the engine and the window set it
    // (a button inside a disabled area still counts as on).
    static bool commandOn(const QAbstractButton* button);
    // Gives the button and its one-shot timer (1000 ms) a conversion route.
    void addConversion(QAbstractButton* button, QTimer* timer, ConversionRoute route);

    void closeEvent(QCloseEvent* event) override;
    // The first show inside the main window places the window at the top
    // left corner of the free area and makes it fill that area; a window
    // that asks for it (backToTopLeft) goes back to that corner on every
    // show.
    void showEvent(QShowEvent* event) override;
    bool backToTopLeft = false;

    // Fills the header's job, employee and location lists (a window without
    // one passes null); a failure is shown and leaves the lists as read.
    void fillHeaderLists(QComboBox* jobs, QComboBox* employees, QComboBox* locations = nullptr);

private:
    void openStored(qint64 tranNo);
    QWidget* firstTabStop() const;
    // Where a window sets no order: its own controls, then the engine's tick and buttons.
    QList<QWidget*> defaultTabOrder() const;
    // Ends the typing in the focused amount box as leaving it would; false
    // when the box refused its text (it has said so).
    bool finishFocusedBox();
    // Every line of the window's line grids within Amount::lineLimit, at a
    // rate not below zero and valued on its quantity's side.
    std::optional<Refusal> checkLineAmounts() const;
    // An account box holding the code of an account of a kind it does not
    // take (a stored document that names one, written before the box took
    // only its kinds): the box's own note, focused on it.
    std::optional<Refusal> checkAccountKinds() const;
    bool saveDocument();
    // The accounts and items the window's lookup boxes, account lists and
    // account lines were filled from, with their own keys: the store refuses
    // a save that names one of them by a code that no longer names it.
    QList<MasterReferences::Chosen> chosenMasters() const;
    // The entry right tested, its refusal shown; the commands follow it.
    bool mayEnter();
    // The entry right as the rights table holds it now (no message).
    bool entryRightHeld();
    // Before the window shows a document: with the entry right, the controls
    // the window had read-only for want of it take input again, so that the
    // window sets them as the document needs.
    void openInputs(bool allowed);
    // Turns the commands that write off without the entry right, with every
    // box, cell, list and tick of the window.
    void showEntryRight(bool allowed);
    // Cancel, Find and "Retrieve Last Saved": browsing, no writing.
    bool isViewCommand(const QAbstractButton* button) const;
    void refuse(const Refusal& refusal);
    void showCancelLook();
    void runSafely(const std::function<void()>& work);

    void onAdd();
    void onCancel();
    void onDelete();
    void onPrevious();
    void onNext();
    void onRetrieve();
    void onFind();
    void onPrintTimer();
    // What follows a save as AfterSaveAction asks (a new document, a print,
    // a conversion).
    void followSave();
    // What the window would write for the stored document on screen; none
    // where it cannot be worked out.
    std::optional<DocumentPosting> postingShown();
    // The stored document on screen is as it was opened: the window would
    // write what it would have written then.
    bool unchangedOnScreen();
    void startConversion(int route);
    // The refusal of the conversion AfterSaveAction asks for, of the source
    // the function gives; none when no such route refuses.
    std::optional<Refusal> conversionRefusal(const std::function<StoredDocument()>& source) const;
    void runConversion(int route);

    LoginContext& m_ctx;
    // Whether the kind's written check refused the save the store ran last
    // (the store's check of the kind is wrapped to note it).
    std::shared_ptr<bool> m_writtenCheckRefused = std::make_shared<bool>(false);
    DocumentStore m_store;
    std::optional<StoredDocument> m_open;
    // What the window would have written for the stored document as it
    // showed it when opened.
    std::optional<DocumentPosting> m_openedPosting;
    HiddenBoxes m_hiddenBoxes;
    QList<QAbstractButton*> m_commands;
    bool m_commandsOn = true;
    bool m_entryAllowed = true;
    bool m_placed = false;
    struct Route {
        ConversionRoute route;
        QTimer* timer = nullptr;
        QAbstractButton* button = nullptr;
        // The target's window whose unsaved changes the user let go when the
        // button was clicked: it is not asked again as the target opens.
        QPointer<QWidget> approved;
    };
    QList<Route> m_routes;
    DocumentInputs m_inputs;
};
