#include "common/documents/DocumentEntryForm.h"

#include "common/controls/AmountEntryBox.h"
#include "common/controls/BoundList.h"
#include "common/controls/CodeLookupBox.h"
#include "common/controls/Controls.h"
#include "common/controls/DateTyping.h"
#include "common/controls/DigitsOnlyBox.h"
#include "common/controls/FigureWidth.h"
#include "common/controls/WindowPlacement.h"
#include "common/documents/DocumentConversionSteps.h"
#include "common/documents/DocumentFormLayout.h"
#include "common/documents/DocumentLists.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/session/RightsCheck.h"
#include "common/controls/SelectAllOnFocus.h"
#include "core/documents/AmountLimits.h"
#include "core/documents/WorkedOutAgain.h"
#include "common/documents/ItemLineGrid.h"
#include "common/documents/LineGridEditing.h"
#include "common/documents/PettyLineGrid.h"
#include "common/documents/ReferenceLookup.h"
#include "common/session/WindowRegistry.h"
#include "data/DbError.h"
#include "data/MasterReferences.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QShortcut>

namespace {

const QString NotFound = QStringLiteral(
    "Last saved record not found. You may have deleted it or you may not have saved any record yet.");

QPushButton* commandButton(QWidget* parent, const char* name, const QString& caption)
{
    return makeButton(QString::fromLatin1(name), caption, parent);
}

// The kind with its written check noting, at each run, whether it refused.
DocumentKind notingWrittenCheck(DocumentKind kind, std::shared_ptr<bool> refused)
{
    if (!kind.writtenCheck) return kind;
    kind.writtenCheck = [check = std::move(kind.writtenCheck), refused = std::move(refused)](const QSqlDatabase& db, qint64 tranNo) {
        std::optional<QString> refusal = check(db, tranNo);
        *refused = refusal.has_value();
        return refusal;
    };
    return kind;
}

} // namespace

DocumentEntryForm::DocumentEntryForm(LoginContext& ctx, DocumentKind kind, QWidget* parent)
    : QWidget(parent)
    , m_ctx(ctx)
    , m_store(ctx.ZELKconn, notingWrittenCheck(std::move(kind), m_writtenCheckRefused), ctx.FYID)
{
    TranNo = makeBox(QStringLiteral("TranNo"), this);
    TranNo->setReadOnly(true);
    TranNo->hide();

    DocNo = makeBox(QStringLiteral("DocNo"), this);
    DigitsOnlyBox(DocNo, m_store.kind().docNoLength);
    SelectAllOnFocus(DocNo);

    TrDate = new QDateEdit(this);
    TrDate->setObjectName(QStringLiteral("TrDate"));
    TrDate->setCalendarPopup(true);
    TrDate->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DateTyping(TrDate);

    CancelOption = new QCheckBox(QStringLiteral("Cancel "), this);
    CancelOption->setObjectName(QStringLiteral("CancelOption"));
    CancelOption->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    connect(CancelOption, &QCheckBox::toggled, this, [this] { showCancelLook(); });
    showCancelLook();

    AddBttn = commandButton(this, "AddBttn", QStringLiteral("Add"));
    SaveBttn = commandButton(this, "SaveBttn", QStringLiteral("Save (Ctrl+S)"));
    CancelBttn = commandButton(this, "CancelBttn", QStringLiteral("Cancel"));
    DelBttn = commandButton(this, "DelBttn", QStringLiteral("Delete"));
    EditBttn = commandButton(this, "EditBttn", QStringLiteral("Find"));
    RetBttn = commandButton(this, "RetBttn", QStringLiteral("Retrieve Last Saved"));
    PrevBttn = commandButton(this, "PrevBttn", QStringLiteral("<<"));
    PrevBttn->setToolTip(QStringLiteral("Previous Record"));
    NextBttn = commandButton(this, "NextBttn", QStringLiteral(">>"));
    NextBttn->setToolTip(QStringLiteral("Next Record"));
    PrintBill[0] = commandButton(this, "PrintBill0", QStringLiteral("Print"));
    PrintBill[1] = commandButton(this, "PrintBill1", QStringLiteral("Voucher"));
    PrintBill[1]->setVisible(m_store.kind().hasVoucher);
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(AddBttn), static_cast<QAbstractButton*>(SaveBttn),
                               static_cast<QAbstractButton*>(CancelBttn), static_cast<QAbstractButton*>(DelBttn),
                               static_cast<QAbstractButton*>(EditBttn), static_cast<QAbstractButton*>(RetBttn),
                               static_cast<QAbstractButton*>(PrintBill[0]), static_cast<QAbstractButton*>(PrintBill[1])})
        m_commands.append(b);

    connect(AddBttn, &QPushButton::clicked, this, [this] { runSafely([this] { onAdd(); }); });
    connect(CancelBttn, &QPushButton::clicked, this, [this] { runSafely([this] { onCancel(); }); });
    connect(DelBttn, &QPushButton::clicked, this, [this] { runSafely([this] { onDelete(); }); });
    connect(PrevBttn, &QPushButton::clicked, this, [this] { runSafely([this] { onPrevious(); }); });
    connect(NextBttn, &QPushButton::clicked, this, [this] { runSafely([this] { onNext(); }); });
    connect(RetBttn, &QPushButton::clicked, this, [this] { runSafely([this] { onRetrieve(); }); });
    connect(EditBttn, &QPushButton::clicked, this, [this] { onFind(); });
    connect(SaveBttn, &QPushButton::clicked, this, [this] { saveRequest(AfterSaveNew); });
    connect(PrintBill[0], &QPushButton::clicked, this, [this] { saveRequest(AfterSavePrint); });
    connect(PrintBill[1], &QPushButton::clicked, this, [this] { saveRequest(AfterSaveVoucher); });

    // Ctrl+S anywhere in the window (the line grid included) saves, once per
    // key press; Ctrl with Shift or Alt does not.
    auto* save = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    save->setContext(Qt::WidgetWithChildrenShortcut);
    save->setAutoRepeat(false);
    connect(save, &QShortcut::activated, this, [this] { commandKey(SaveBttn, [this] { saveRequest(AfterSaveNew); }); });

    PrintTimer.setSingleShot(true);
    PrintTimer.setInterval(1000);
    connect(&PrintTimer, &QTimer::timeout, this, [this] { onPrintTimer(); });
}

DocumentEntryForm::~DocumentEntryForm() = default;

PostingContext DocumentEntryForm::postingContext(int invLedger) const
{
    PostingContext pc;
    pc.fyid = m_ctx.FYID;
    pc.user = m_ctx.ZELKUser;
    pc.now = QDateTime::currentDateTime();
    pc.invLedger = invLedger;
    pc.currencySymbol = m_ctx.CurrencySymbol;
    return pc;
}

void DocumentEntryForm::runSafely(const std::function<void()>& work)
{
    try {
        work();
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
    } catch (const AmountOverflow&) {
        refuse(AmountLimits::documentTooLarge());
    }
}

void DocumentEntryForm::addCommandButton(QAbstractButton* button) { m_commands.append(button); }

void DocumentEntryForm::setCommandsEnabled(bool enabled)
{
    m_commandsOn = enabled;
    for (QAbstractButton* b : std::as_const(m_commands)) b->setEnabled(enabled && (m_entryAllowed || isViewCommand(b)));
}

bool DocumentEntryForm::isViewCommand(const QAbstractButton* button) const
{
    return button == CancelBttn || button == EditBttn || button == RetBttn;
}

void DocumentEntryForm::commandKey(QAbstractButton* button, const std::function<void()>& command)
{
    // The rights test says why the key does nothing (and, the right given
    // since, turns the commands on again).
    if (!commandOn(button) && m_commandsOn && !m_entryAllowed && !isViewCommand(button) && mayEnter())
        showEntryRight(true);
    if (commandOn(button)) command();
}

bool DocumentEntryForm::entryRightHeld()
{
    // A failed lookup leaves the window read-only.
    return kind().entryRight == 0 || RightsCheckSilent(m_ctx, kind().entryRight);
}

void DocumentEntryForm::openInputs(bool allowed)
{
    if (allowed) m_inputs.release();
}

void DocumentEntryForm::showEntryRight(bool allowed)
{
    // Read at every new or stored document shown, so that a change saved in
    // the rights window applies from the next one.
    m_entryAllowed = allowed;
    CancelOption->setEnabled(m_entryAllowed);
    setCommandsEnabled(m_commandsOn);
    if (allowed) return;
    // Read-only: the document is looked at, browsed and found, not changed.
    QList<const QWidget*> keep{CancelOption, PrevBttn, NextBttn};
    for (const QAbstractButton* b : std::as_const(m_commands)) keep.append(b);
    m_inputs.lock(this, keep);
}

bool DocumentEntryForm::mayEnter()
{
    // The buttons are off without the right; the test here holds on every
    // road to a write (shortcuts, a right taken away while the window is open).
    if (kind().entryRight == 0 || RightsCheck(m_ctx, kind().entryRight)) return true;
    showEntryRight(false);
    return false;
}

bool DocumentEntryForm::hasUnsavedChanges() const { return m_inputs.changed(); }

QString DocumentEntryForm::unsavedChangesQuestion(const QString& window, const QString& serialNo)
{
    return QStringLiteral("The changes made in %1, Serial No. %2, have not been saved. Are you sure, you want to "
                          "discard them?")
        .arg(window, serialNo);
}

bool DocumentEntryForm::mayReplaceDocument()
{
    if (!hasUnsavedChanges()) return true;
    return m_ctx.messages().question(unsavedChangesQuestion(windowTitle(), DocNo->text()), UnsavedChangesTitle);
}

bool DocumentEntryForm::mayReplaceDocument(qint64 tranNo)
{
    if (!hasUnsavedChanges()) return true;
    try {
        if (!m_store.load(tranNo)) return true;
    } catch (const DbError&) {
        return true; // the window's own reading of it shows the failure
    }
    return mayReplaceDocument();
}

QString DocumentEntryForm::conversionTarget(const QAbstractButton* button) const
{
    for (const Route& r : m_routes) {
        if (r.button == button) return r.route.targetWindow;
    }
    return {};
}

void DocumentEntryForm::printSaved(const std::function<void(const StoredDocument&)>& print)
{
    try {
        const std::optional<StoredDocument> saved = m_store.load(VoucherTranNo);
        if (!saved) throw DbError(DbError::Kind::Other, QStringLiteral("The saved document was not found; nothing was printed."));
        print(*saved);
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
    }
    NewDocument();
}

void DocumentEntryForm::startWindow()
{
    // Tab follows the window's order, and the window opens with its first
    // box focused, so that a keyboard user types at once.
    const QList<QWidget*> own = tabOrder();
    const QList<QWidget*> order = own.isEmpty() ? defaultTabOrder() : own;
    chainTabOrder(order);
    if (QWidget* first = own.isEmpty() ? firstTabStop() : own.first()) first->setFocus(Qt::OtherFocusReason);
    LastSavedTranNo = 0;
    NewDocument();
    // What a fresh start gives the boxes the window keeps hidden; every new
    // document after a stored one starts with it again in the boxes that
    // document filled (the engine's own boxes it sets itself).
    m_hiddenBoxes.note(this, {TranNo, DocNo, TrDate, CancelOption});
}

void DocumentEntryForm::showRequest(const WindowRequest& request, bool opening)
{
    if (opening) LastSavedTranNo = request.tranNo;
    EditingRecord(request.tranNo);
}

QList<QWidget*> DocumentEntryForm::defaultTabOrder() const
{
    // The engine makes its serial, date, cancel tick and buttons before the
    // window makes its own boxes, so in the order of making Tab would go from
    // the date to the tick and through every button before the first box of
    // the window. Where a window sets no order, the tick, "<<" ">>" and the
    // command buttons follow the window's own controls instead.
    QList<QWidget*> tail{CancelOption, PrevBttn, NextBttn};
    for (QAbstractButton* b : m_commands) tail.append(b);
    tail.append(PrintBill[0]);
    tail.append(PrintBill[1]);
    QList<QWidget*> own;
    QList<QWidget*> last;
    QList<QWidget*> order0; // the shown controls in the order Tab now takes
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || w->focusProxy() || !isAncestorOf(w)) continue;
        // A part of a control (the edit of a date box) goes with its control.
        bool part = false;
        for (QWidget* p = w->parentWidget(); p && p != this; p = p->parentWidget()) {
            if ((p->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) part = true;
        }
        if (part) continue;
        (tail.contains(w) ? last : own).append(w);
        if (w->isEnabled() && !w->isHidden()) order0.append(w);
    }
    // Only where Tab still runs as the controls were made (the date straight
    // to the tick): a window that ordered its controls itself keeps its order.
    const qsizetype date = own.indexOf(TrDate);
    const qsizetype tick = last.isEmpty() ? -1 : order0.indexOf(CancelOption);
    if (date < 0 || tick < 0 || order0.indexOf(TrDate) + 1 != tick) return {};
    return own + last;
}

QWidget* DocumentEntryForm::firstTabStop() const
{
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isEnabled() && w->isVisibleTo(this) && isAncestorOf(w))
            return w;
    }
    return nullptr;
}

void DocumentEntryForm::showCancelLook()
{
    // Ticked: red with emphasis; unticked: dark grey.
    const bool on = CancelOption->isChecked();
    QPalette p = CancelOption->palette();
    const QColor colour = on ? QColor(255, 0, 0) : QColor(64, 64, 64);
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::ButtonText, colour);
    p.setColor(QPalette::Text, colour);
    CancelOption->setPalette(p);
    QFont f = CancelOption->font();
    f.setBold(on);
    CancelOption->setFont(f);
}

void DocumentEntryForm::NewDocument()
{
    const bool allowed = entryRightHeld();
    openInputs(allowed);
    RecordMode = -1;
    m_open.reset();
    m_openedPosting.reset();
    *m_writtenCheckRefused = false;
    m_hiddenBoxes.restore();
    TranNo->clear();
    try {
        DocNo->setText(QString::number(m_store.nextDocNo()));
    } catch (const DbError& e) {
        DocNo->clear();
        m_ctx.messages().error(e);
    }
    TrDate->setDate(QDate::currentDate());
    CancelOption->setChecked(false);
    clearDocument();
    ReferenceLookup::rememberShown(this, kind().tranType, nullptr);
    DocumentTotals();
    m_commandsOn = true;
    showEntryRight(allowed);
    m_inputs.remember(this);
}

void DocumentEntryForm::EditingRecord(qint64 tranNo)
{
    runSafely([this, tranNo] {
        // A year without documents of the kind ends the request quietly.
        if (m_store.count() == 0) return;
        openStored(tranNo);
    });
}

void DocumentEntryForm::openStored(qint64 tranNo)
{
    // The document is read, and what it needs prepared, before anything on
    // screen changes: a failure leaves the window as it was.
    std::optional<StoredDocument> doc = m_store.load(tranNo);
    if (!doc) {
        m_ctx.messages().information(NotFound, QStringLiteral("Record Not Found"));
        return;
    }
    prepareDocument(*doc);

    const bool allowed = entryRightHeld();
    openInputs(allowed);
    RecordMode = 0;
    m_open = std::move(doc);
    *m_writtenCheckRefused = false;
    const StoredDocument& d = *m_open;
    TranNo->setText(QString::number(d.tranNo()));
    DocNo->setText(QString::number(d.docNo()));
    TrDate->setDate(d.header.date(QStringLiteral("TranDate")));
    CancelOption->setChecked(d.header.yes(QStringLiteral("Cancel")));
    m_hiddenBoxes.beforeShowing();
    showDocument(d);
    // The reference box names what the stored document names.
    ReferenceLookup::rememberShown(this, kind().tranType, &d.header);
    m_hiddenBoxes.afterShowing();
    DocumentTotals();
    m_openedPosting = postingShown();
    showEntryRight(allowed);
    m_inputs.remember(this);
}

std::optional<DocumentPosting> DocumentEntryForm::postingShown()
{
    try {
        return postDocument();
    } catch (const DbError&) {
    } catch (const AmountOverflow&) {
    }
    return std::nullopt;
}

bool DocumentEntryForm::unchangedOnScreen()
{
    if (RecordMode != 0 || !m_open || !m_openedPosting) return false;
    const std::optional<DocumentPosting> now = postingShown();
    return now && now->writesAsThe(*m_openedPosting);
}

void DocumentEntryForm::onAdd()
{
    if (!mayEnter()) return;
    if (RecordMode != 0) {
        m_ctx.messages().information(
            QStringLiteral("You have already been adding a new record. To clear the changes, click on CANCEL button."),
            QStringLiteral("Cannot Add"));
        return;
    }
    // Changes typed into the stored document on screen are not dropped
    // unasked.
    if (!mayReplaceDocument()) return;
    NewDocument();
}

void DocumentEntryForm::onCancel()
{
    // A new document starts afresh; a stored one is read again: the window's
    // own document, whatever another window has asked for since.
    if (RecordMode == 0 && m_open) openStored(m_open->tranNo());
    else NewDocument();
}

void DocumentEntryForm::onDelete()
{
    if (!mayEnter()) return;
    if (RecordMode != 0 || !m_open) {
        m_ctx.messages().information(QStringLiteral("Select a record to be deleted."), QStringLiteral("No Record Found"));
        return;
    }
    if (m_store.count() == 0) {
        m_ctx.messages().information(QStringLiteral("There is no record to be deleted."),
                                     QStringLiteral("No Record Found"));
        return;
    }
    const QString question =
        QStringLiteral("Are you sure, you want to delete this transaction, Serial No. ") + QString::number(m_open->docNo())
        + QStringLiteral("? Deleting this transaction will remove all the ledger entries in accounts relating to this "
                         "transaction.");
    // An invoice or bill that another document settles stays; the refusal
    // names that document.
    try {
        if (const std::optional<QString> refusal = m_store.deleteRefusal(m_open->tranNo())) {
            m_ctx.messages().information(*refusal, QStringLiteral("Cannot Delete"));
            return;
        }
        if (!m_ctx.messages().question(question, QStringLiteral("Delete Confirmation"))) return;
        // Refused when another login changed or deleted it since it was read.
        m_store.remove(m_open->tranNo(), DocumentRead::of(*m_open));
    } catch (const DbError& e) {
        if (e.kind() == DbError::Kind::Refused) m_ctx.messages().information(e.message(), QStringLiteral("Cannot Delete"));
        else m_ctx.messages().error(e);
        return;
    }
    NewDocument();
}

void DocumentEntryForm::onPrevious()
{
    if (m_store.count() == 0) return;
    if (kind().viewRight != 0 && !RightsCheck(m_ctx, kind().viewRight)) return;
    std::optional<qint64> target;
    if (RecordMode == 0 && m_open) target = m_store.previous(m_open->docNo()).value_or(m_open->tranNo());
    else target = m_store.last();
    if (!target) return;
    if (!mayReplaceDocument(*target)) return;
    openStored(*target);
}

void DocumentEntryForm::onNext()
{
    if (m_store.count() == 0) return;
    if (kind().viewRight != 0 && !RightsCheck(m_ctx, kind().viewRight)) return;
    if (RecordMode != 0 || !m_open) {
        m_ctx.messages().information(QStringLiteral("You have aleady been on the last record."),
                                     QStringLiteral("Last Record"));
        return;
    }
    const qint64 target = m_store.next(m_open->docNo()).value_or(m_open->tranNo());
    if (!mayReplaceDocument(target)) return;
    openStored(target);
}

void DocumentEntryForm::onRetrieve()
{
    if (m_store.count() == 0) return;
    if (!mayReplaceDocument(LastSavedTranNo)) return;
    openStored(LastSavedTranNo);
}

void DocumentEntryForm::onFind()
{
    if (!kind().findWindow.isEmpty() && m_ctx.hasWindows()) m_ctx.windows().open(kind().findWindow, OpenMode::Modal);
}

void DocumentEntryForm::refuse(const Refusal& refusal)
{
    m_ctx.messages().information(refusal.text, refusal.title);
    // The refusal names where to go on: no pick list stays open over the
    // window, whichever box it served.
    for (CodeLookupBox* box : findChildren<CodeLookupBox*>()) box->closeList();
    if (refusal.focus.isEmpty()) return;
    if (auto* w = findChild<QWidget*>(refusal.focus)) w->setFocus(Qt::OtherFocusReason);
}

bool DocumentEntryForm::commandOn(const QAbstractButton* button)
{
    return !button->testAttribute(Qt::WA_ForceDisabled);
}

void DocumentEntryForm::saveRequest(int action)
{
    AfterSaveAction = action;
    ValidateDocument();
}

bool DocumentEntryForm::finishFocusedBox()
{
    // Save's shortcut leaves the focus where it is: the amount box being
    // typed in takes its value as leaving it would, so that the totals, the
    // checks and the posting read the figure it shows; a reference box typed
    // into looks its number up as leaving it would.
    QWidget* focused = QApplication::focusWidget();
    if (!focused || !isAncestorOf(focused)) return true;
    if (auto* reference = qobject_cast<QLineEdit*>(focused)) ReferenceLookup::finishTyping(reference);
    auto* box = qobject_cast<AmountEntryBox*>(focused);
    if (!box) return true;
    return box->finishEdit();
}

std::optional<Refusal> DocumentEntryForm::checkLineAmounts() const
{
    for (const ItemLineGrid* grid : findChildren<ItemLineGrid*>()) {
        const QList<ItemLine>& lines = grid->lines()->lines();
        for (int row = 0; row < lines.size(); ++row) {
            const ItemLine& l = lines[row];
            if (l.isBlank()) continue;
            bool within = !l.tooLarge;
            for (const std::optional<Amount>& a : {l.gross, l.discount, l.net})
                within = within && (!a || a->within(Amount::lineLimit()));
            if (!within) return AmountLimits::lineTooLarge(AmountLimits::itemLine(row, l.itemCode), grid->objectName());
            // A rate no cell took (an item's price below zero, a line filled
            // from elsewhere) or a typed discount its line has outgrown.
            if (auto fault = AmountLimits::lineSignFault(AmountLimits::itemLine(row, l.itemCode), l.quantity, l.rate, l.net))
                return DocumentChecks::cannotSave(*fault, grid->objectName());
        }
    }
    for (const PettyLineGrid* grid : findChildren<PettyLineGrid*>()) {
        const QList<PettyLine>& lines = grid->lines()->lines();
        for (int row = 0; row < lines.size(); ++row) {
            const PettyLine& l = lines[row];
            if (l.isBlank()) continue;
            for (const std::optional<Amount>& a : {l.amount, l.otherAmount}) {
                if (a && !a->within(Amount::lineLimit()))
                    return AmountLimits::lineTooLarge(AmountLimits::accountLine(row, l.accCode), grid->objectName());
            }
        }
    }
    return std::nullopt;
}

std::optional<Refusal> DocumentEntryForm::checkAccountKinds() const
{
    for (const CodeLookupBox* box : findChildren<CodeLookupBox*>()) {
        if (checksAccountItself(box)) continue;
        const QString refused = box->kindRefusal();
        if (!refused.isEmpty()) return DocumentChecks::cannotSave(refused, box->codeBox()->objectName());
    }
    return std::nullopt;
}

void DocumentEntryForm::ValidateDocument()
{
    if (!mayEnter()) return;
    if (!finishFocusedBox()) return;
    // A value a line grid's cell refuses, still in its cell, stops the save
    // with the line and the reason, and the editor focused on it.
    if (refusedCellStopsSave(m_ctx.messages(), this)) return;
    finishEntry();
    // Every line grid ends its cell edit.
    for (ItemLineGrid* grid : findChildren<ItemLineGrid*>()) {
        if (!grid->finishEditing()) return;
    }
    // A print or voucher of a stored document left as it was opened, and
    // any save of another kind's document left so, writes nothing: the
    // document stays as stored and what follows the save runs on it. (A
    // plain save of the window's own document takes its road: its checks,
    // and the rewrite its kind's save makes.)
    const bool printOnly = AfterSaveAction == AfterSavePrint || AfterSaveAction == AfterSaveVoucher;
    const bool elsewhere = m_open && writtenElsewhere(*m_open);
    if ((printOnly || elsewhere) && unchangedOnScreen()) {
        if (auto r = conversionRefusal([this] { return *m_open; })) {
            refuse(*r);
            return;
        }
        setCommandsEnabled(false);
        CancelState = CancelOption->isChecked() ? 1 : 0;
        LastSavedTranNo = m_open->tranNo();
        VoucherTranNo = m_open->tranNo();
        followSave();
        return;
    }
    // A reference the window has not looked up for the text it shows
    // (typed and saved at once, or undecided before) is looked up now: the
    // save hands the store what the window chose.
    if (const std::optional<QString> undecided = ReferenceLookup::settleShown(this, kind().tranType)) {
        if (!undecided->isEmpty()) {
            const NamedDocuments::Reference* r = NamedDocuments::referenceOf(kind().tranType);
            refuse(DocumentChecks::cannotSave(*undecided, r ? QString(r->number) : QString()));
        }
        return;
    }
    try {
        const DocumentChecks::Header header{RecordMode == 0 && m_open.has_value(), m_open ? m_open->tranNo() : 0,
                                            DocNo->text(), TrDate->date()};
        if (auto r = DocumentChecks::common(m_ctx.ZELKconn, kind(), m_ctx.FYID, m_ctx.FYStart, m_ctx.FYEnd, header)) {
            refuse(*r);
            return;
        }
        // A line beyond what the program holds is refused before the kind's
        // own checks read totals made of it.
        if (auto r = checkLineAmounts()) {
            refuse(*r);
            return;
        }
        // Before the kind's own checks, which would only find the account's
        // name missing.
        if (auto r = checkAccountKinds()) {
            refuse(*r);
            return;
        }
        if (auto r = checkDocument()) {
            refuse(*r);
            return;
        }
        if (auto r = conversionRefusal([this] {
                const DocumentPosting p = postDocument();
                return StoredDocument{p.header, p.lines, {}, {}};
            })) {
            refuse(*r);
            return;
        }
        if (!confirmDocument()) return;
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
        return;
    } catch (const AmountOverflow&) {
        refuse(AmountLimits::documentTooLarge());
        return;
    }
    if (!saveDocument()) return;
    followSave();
}

void DocumentEntryForm::followSave()
{
    if (AfterSaveAction == AfterSaveNew) {
        NewDocument();
        return;
    }
    if (AfterSaveAction == AfterSavePrint) {
        if (kind().printsThroughTimer) PrintTimer.start();
        else printDocument();
        return;
    }
    for (int i = 0; i < m_routes.size(); ++i) {
        if (m_routes[i].route.afterSave == AfterSaveAction) {
            // The saved document stays on screen, untouched, until the
            // conversion has run.
            setEnabled(false);
            m_routes[i].timer->start();
            return;
        }
    }
    if (AfterSaveAction == AfterSaveVoucher && kind().hasVoucher) PrintTimer.start();
    else afterSave(AfterSaveAction);
}

void DocumentEntryForm::addConversion(QAbstractButton* button, QTimer* timer, ConversionRoute route)
{
    const int index = int(m_routes.size());
    m_routes.append({std::move(route), timer, button});
    if (!m_commands.contains(button)) m_commands.append(button);
    // A window that loaded a document as it started has shown the entry
    // right already: the route's button follows it.
    button->setEnabled(m_commandsOn && m_entryAllowed);
    timer->setSingleShot(true);
    timer->setInterval(1000);
    connect(button, &QAbstractButton::clicked, this, [this, index] { startConversion(index); });
    connect(timer, &QTimer::timeout, this, [this, index] { runConversion(index); });
}

void DocumentEntryForm::startConversion(int index)
{
    const ConversionRoute& r = m_routes[index].route;
    if (!mayEnter()) return;
    if (!DocumentConversion::mayConvert(m_ctx, r.targetRight, CancelOption->isChecked(), r.cancelledMessage)) return;
    // The target's window, when it holds unsaved changes, asks before
    // anything is saved or converted: "No" leaves both windows as they are.
    m_routes[index].approved = nullptr;
    if (auto* target = m_ctx.hasWindows() ? qobject_cast<DocumentEntryForm*>(m_ctx.windows().find(r.targetWindow)) : nullptr) {
        if (!target->mayReplaceDocument()) return;
        m_routes[index].approved = target;
    }
    AfterSaveAction = r.afterSave;
    ValidateDocument();
}

std::optional<Refusal> DocumentEntryForm::conversionRefusal(const std::function<StoredDocument()>& source) const
{
    for (const Route& r : m_routes) {
        if (r.route.afterSave == AfterSaveAction && r.route.refusal) return r.route.refusal(source());
    }
    return std::nullopt;
}

void DocumentEntryForm::runConversion(int index)
{
    const ConversionRoute& r = m_routes[index].route;
    const qint64 source = LastSavedTranNo;
    DocumentConversion::Result result;
    try {
        const std::optional<StoredDocument> saved = m_store.load(source);
        if (!saved) {
            throw DbError(DbError::Kind::Other, QStringLiteral("The document is no longer in the company database; another "
                                                               "user may have deleted it."));
        }
        const DocumentConversion::Plan plan = r.plan(*saved);
        result = DocumentConversion::write(m_ctx.ZELKconn, m_ctx.FYID, plan, source, kind().tranType);
    } catch (const DbError& e) {
        m_ctx.messages().error(QStringLiteral("The %1 was saved but could not be converted; nothing of the conversion was "
                                              "stored.\n\n")
                                   .arg(r.sourceName)
                               + e.description(),
                               QStringLiteral("Cannot Convert"));
        // The saved document stays on screen, ready to be converted again.
        setEnabled(true);
        runSafely([this, source] { openStored(source); });
        setCommandsEnabled(true);
        return;
    }
    setEnabled(true);
    NewDocument();
    const bool asked = m_routes[index].approved && m_routes[index].approved == m_ctx.windows().find(r.targetWindow);
    m_routes[index].approved = nullptr;
    DocumentConversion::openTarget(m_ctx, r.targetWindow, result.tranNo, !asked);
}

QList<MasterReferences::Chosen> DocumentEntryForm::chosenMasters() const
{
    QList<MasterReferences::Chosen> out;
    for (const CodeLookupBox* box : findChildren<CodeLookupBox*>()) {
        if (const auto c = box->chosen()) out.append(*c);
    }
    for (const QComboBox* list : findChildren<QComboBox*>()) {
        if (const auto c = boundChoice(list)) out.append(*c);
    }
    for (const PettyLineGrid* grid : findChildren<PettyLineGrid*>()) out += grid->lines()->chosenAccounts();
    return out;
}

bool DocumentEntryForm::saveDocument()
{
    // The commands stay off while the document is written and until what
    // follows the save starts a new document.
    setCommandsEnabled(false);
    CancelState = CancelOption->isChecked() ? 1 : 0;
    *m_writtenCheckRefused = false;
    try {
        DocumentPosting posting = postDocument();
        posting.chosen += chosenMasters();
        ReferenceLookup::stampShown(this, kind().tranType, posting.header);
        // A stored document is written only while nobody changed it since
        // it was read.
        const bool stored = RecordMode == 0 && m_open;
        // Totals that read what other documents hold are worked out again
        // against what stands inside the save's transaction, and shown;
        // figures that moved since they were shown are not saved unseen.
        const std::function<void()> workedOutAgain =
            WorkedOutAgain::atSave(kind(), m_ctx.ZELKconn, posting, heldBasis(), stored ? m_open->tranNo() : 0, [this] {
                DocumentTotals();
                return postDocument();
            });
        const DocumentStore::SaveResult r = m_store.save(stored ? m_open->tranNo() : 0, posting,
                                                         stored ? std::optional(DocumentRead::of(*m_open)) : std::nullopt, workedOutAgain);
        if (r.duplicateNumber) {
            setCommandsEnabled(true);
            refuse(DocumentChecks::cannotSave(kind().duplicateMessage, DocNo->objectName()));
            return false;
        }
        TranNo->setText(QString::number(r.tranNo));
        // The window's own save is the version it now holds.
        if (stored) m_open->header.set(QStringLiteral("Version"), r.version);
        LastSavedTranNo = r.tranNo;
        VoucherTranNo = r.tranNo;
        return true;
    } catch (const MasterReferences::MovedError& e) {
        // A box or a line names an account or item whose code another login
        // gave to another master since this program read its lists: they
        // are read again, so that the user's next choice finds the masters
        // as they are now.
        setCommandsEnabled(true);
        m_ctx.AccTimer.start();
        m_ctx.InvTimer.start();
        m_ctx.messages().error(e);
        return false;
    } catch (const DbError& e) {
        // Nothing was stored: the document stays on screen with its input.
        // The store's own refusals (amounts beyond the limits, entries that
        // do not balance) show titled, like the checks' refusals.
        setCommandsEnabled(true);
        m_ctx.messages().error(e);
        // Refused by a written check that reads what other documents hold:
        // the totals follow what another login saved meanwhile.
        if (*m_writtenCheckRefused && kind().workedOutAgain) DocumentTotals();
        return false;
    } catch (const AmountOverflow&) {
        setCommandsEnabled(true);
        refuse(AmountLimits::documentTooLarge());
        return false;
    }
}

void DocumentEntryForm::onPrintTimer()
{
    // The tick prints what the save asked for, once; a new document follows.
    if (AfterSaveAction == AfterSavePrint) {
        printDocument();
        return;
    }
    runSafely([this] { printVoucher(); });
    NewDocument();
}

void DocumentEntryForm::showEvent(QShowEvent* event)
{
    // Every totals and amount box shows the largest total whole.
    holdWidestFigures(this, AmountLimits::widestTotalText());
    QWidget::showEvent(event);
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!sub) return;
    if (!m_placed) {
        m_placed = true;
        // Room for as many lines and columns as the main window offers.
        if (QMdiArea* area = sub->mdiArea()) sub->setGeometry(QRect(QPoint(0, 0), area->viewport()->size()));
        else sub->move(0, 0);
    }
    if (backToTopLeft) WindowPlacement::toTopLeft(this);
}

void DocumentEntryForm::fillHeaderLists(QComboBox* jobs, QComboBox* employees, QComboBox* locations)
{
    try {
        fillDocumentLists(m_ctx.ZELKconn, jobs, employees, locations);
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
    }
}

void DocumentEntryForm::closeEvent(QCloseEvent* event)
{
    if (kind().refreshesDashboard) m_ctx.TodayTimer.start();
    PrintTimer.stop();
    // A conversion not yet run is dropped with the window: the source stays
    // saved and no target is written.
    for (const Route& r : std::as_const(m_routes)) r.timer->stop();
    QWidget::closeEvent(event);
}
