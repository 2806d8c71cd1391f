/*
 * Builds the welcome window's page and moves data between it, the login context and the database.
 * The constructor lays out the controls, loads the notes and arms TodayTimer; the timer's work
 * then refreshes the open window or has the registry open a new one. Changing the date, in the
 * date box or with the arrow buttons, refreshes at once through the same RefreshDashboard. Two
 * tables keyed by index drive the shortcuts, so a link's caption, its window and the right it
 * needs come from one row. Database errors caught here go to the context's messages, and the
 * window stays usable.
 */
#include "frame/Navigation.h"

#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "common/controls/ShortenedLabel.h"
#include "common/controls/WindowPlacement.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/session/RightsCheck.h"
#include "common/controls/Twips.h"
#include "common/session/WindowNames.h"
#include "common/session/WindowRegistry.h"
#include "data/Dates.h"
#include "data/DbError.h"
#include "data/RightIds.h"
#include "data/Sql.h"
#include "data/WriteTransaction.h"
#include "frame/DashboardFigures.h"
#include "frame/DashboardLink.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

const QString Navigation::Name = WindowNames::Navigation;

namespace {

// One row of a shortcut table: the link's text, the right id passed along with the request to
// open, and the registry's name for the window.
struct Shortcut {
    QString caption;
    int right;
    QString window;
};

// The document shortcuts under "Record New ..." (index 6 is not used).
const QMap<int, Shortcut>& recordNewShortcuts()
{
    // Built once, on the first call. The map runs in key order, so this order is also the order of
    // the links on the page: Cash Receipt (7) follows Delivery Challan (5), and Sale Invoice (10)
    // comes last. The key also goes into the link's object name.
    static const QMap<int, Shortcut> table = {
        {0, {QStringLiteral("Purchase"), RightPurchases, WindowNames::PurchaseBillsSimple}},
        {1, {QStringLiteral("Point of Sale Invoice"), RightPOSInvoices, WindowNames::SaleInvoicesPOS}},
        {2, {QStringLiteral("Cash Payment"), RightCashPayments, WindowNames::CashPayments}},
        {3, {QStringLiteral("Outwards Gate Pass"), RightOutwardGatePasses, WindowNames::GatePassesOut}},
        {4, {QStringLiteral("Inwards Gate Pass"), RightInwardGatePasses, WindowNames::GatePassesIn}},
        {5, {QStringLiteral("Delivery Challan"), RightDeliveryChallans, WindowNames::DeliveryChallans}},
        {7, {QStringLiteral("Cash Receipt"), RightCashReceipts, WindowNames::CashReceipts}},
        {8, {QStringLiteral("Bank Payment"), RightBankPayments, WindowNames::BankPayments}},
        {9, {QStringLiteral("Bank Receipt"), RightBankReceipts, WindowNames::BankReceipts}},
        {10, {QStringLiteral("Sale Invoice"), RightSaleInvoices, WindowNames::SaleInvoicesSimple}},
    };
    return table;
}

// The report shortcuts under "View ..." (indexes 1, 4 and 9 are not used).
const QMap<int, Shortcut>& viewRepShortcuts()
{
    // These keys are independent of the ones in the document table: 3 is the Sale Report here and
    // the Outwards Gate Pass there. An index therefore means something only together with its own
    // table.
    static const QMap<int, Shortcut> table = {
        {0, {QStringLiteral("Purchase Report"), RightPurchaseSummaries, WindowNames::PurchaseReport}},
        {2, {QStringLiteral("Vendors' Balances"), RightVendorBalances, WindowNames::VendorBalances}},
        {3, {QStringLiteral("Sale Report"), RightSaleSummaries, WindowNames::SaleReport}},
        {5, {QStringLiteral("Customers' Balances"), RightCustomerBalances, WindowNames::CustomerBalances}},
        {6, {QStringLiteral("Inventory Ledgers"), RightInventoryLedgers, WindowNames::InventoryLedgers}},
        {7, {QStringLiteral("Inventory Balances"), RightInventoryBalances, WindowNames::InventoryBalances}},
        {8, {QStringLiteral("Accounts' Ledgers"), RightAccountLedgers, WindowNames::AccLedgers}},
        {10, {QStringLiteral("Trial Balance"), RightTrialBalance, WindowNames::AccBalances}},
    };
    return table;
}

// Keeps the keys as they are, gaps included: the captions of the documents have no entry 6.
// Callers have to look up by key and cannot count from 0 to the size.
QMap<int, QString> captionsOf(const QMap<int, Shortcut>& table)
{
    QMap<int, QString> captions;
    for (auto it = table.cbegin(); it != table.cend(); ++it) captions.insert(it.key(), it.value().caption);
    return captions;
}

// The font is copied, made bold and set again, because a widget's font() is read-only.
QLabel* heading(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

// Hides a window of the registry, with its frame when it has one.
void hideWindow(QWidget* w)
{
    // A window without a parent gives null here, and the cast passes null on, so it takes the
    // other branch and is hidden itself.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) sub->hide();
    else w->hide();
}

} // namespace

const QMap<int, QString>& Navigation::recordNewCaptions()
{
    // Derived from the shortcut table, so a caption is changed there and nowhere else.
    static const QMap<int, QString> captions = captionsOf(recordNewShortcuts());
    return captions;
}

const QMap<int, QString>& Navigation::viewRepCaptions()
{
    static const QMap<int, QString> captions = captionsOf(viewRepShortcuts());
    return captions;
}

const QStringList& Navigation::troubleQuestions()
{
    // A question's position is its index, and openTrouble derives the help number from it.
    // Inserting or moving a question changes the number that each later link asks for.
    static const QStringList questions = {
        QStringLiteral("How can I change the date format being displayed in the software?"),
        QStringLiteral("What are the steps to be followed to start working in this software?"),
        QStringLiteral("How to move focus within controls of a form?"),
        QStringLiteral("When I try to print some report, it displays the message \"Report width is larger than the "
                       "paper width.\" What should I do to correct this issue?"),
        QStringLiteral("When I try to save a transaction, it displays the message \"Transaction date cannot be before "
                       "starting date of financial year.\" or \"Transaction date cannot be after ending date of "
                       "financial year.\""),
        QStringLiteral("How and when should I take back-up of my data?"),
    };
    return questions;
}

// Writes into cotxt, so it can run only once buildControls has made that label.
void Navigation::showCompanyName() { cotxt->setText(m_ctx.BizName); }

Navigation::Navigation(LoginContext& ctx, QWidget* parent)
    : QWidget(parent)
    , m_ctx(ctx)
{
    setObjectName(Name);
    // Has to come first: the steps below write into cotxt, DtLbl, NotesTxt and PositionDt, which
    // are null until this has run.
    buildControls();

    ApplyFormTheme(this);
    setWindowTitle(QStringLiteral("Welcome ") + m_ctx.UName);
    showCompanyName();
    // DtLbl keeps today's date; stepping the dashboard date leaves it.
    DtLbl->setText(Dates::headingFormat(QDate::currentDate()));
    // Queries the database while the window is being made. A DbError is reported inside, and
    // construction goes on with an empty notes box.
    loadNotes();

    m_day = QDate::currentDate();
    {
        // dateChanged is already connected to setDashboardDate. Without the blocker, setting
        // today's date would compute the figures here in the constructor instead of leaving them
        // to the timer.
        const QSignalBlocker quiet(PositionDt);
        PositionDt->setDate(m_day);
    }

    // The timer's work serves every later request too, including those made
    // while this window is closed.
    m_ctx.onTodayTimer = [&ctx] { todayTimerWork(ctx); };
    // Armed last, when the callback is in place and the controls exist. The callback holds the
    // context and not this window, so it can still run after the window is gone.
    m_ctx.TodayTimer.start();
}

Navigation::~Navigation() = default;

// Makes each control once, connects it and arranges the page as a heading strip over three
// columns. The widgets belong to this window or to a group box inside it and are deleted with it.
// It is meant for a single call from the constructor; a second one would add a second set of
// widgets.
void Navigation::buildControls()
{
    // --- heading strip ---------------------------------------------------
    auto* image1 = new QLabel(this);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setPixmap(applicationIcon().pixmap(48, 48));
    TitleLbl = makeHeading(QStringLiteral("TitleLbl"), QStringLiteral("BRISCO"), this, 20);
    // The company's name takes the room the heading leaves; a longer name
    // is cut short there and shows whole on hover.
    cotxt = new ShortenedLabel(this);
    cotxt->setObjectName(QStringLiteral("cotxt"));
    QFont companyFont = cotxt->font();
    companyFont.setPointSize(13);
    companyFont.setBold(true);
    cotxt->setFont(companyFont);
    DtLbl = new QLabel(this);
    DtLbl->setObjectName(QStringLiteral("DtLbl"));
    auto* image2 = new QLabel(this);
    image2->setObjectName(QStringLiteral("Image2"));
    image2->setPixmap(applicationIcon().pixmap(48, 48));

    auto* top = new QHBoxLayout;
    top->addWidget(image1);
    top->addWidget(TitleLbl);
    top->addSpacing(16);
    top->addWidget(cotxt, 1);
    top->addWidget(DtLbl);
    top->addWidget(image2);

    // --- daily report ----------------------------------------------------
    PrevBttn = makeButton(QStringLiteral("PrevBttn"), QStringLiteral("<<"), this);
    NextBttn = makeButton(QStringLiteral("NextBttn"), QStringLiteral(">>"), this);
    PositionDt = new QDateEdit(this);
    PositionDt->setObjectName(QStringLiteral("PositionDt"));
    PositionDt->setCalendarPopup(true);
    PositionDt->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    // The one path from a new date to new figures: the arrow buttons only set the box, and this
    // signal does the rest. Setting the date already shown emits nothing, so it costs no query.
    connect(PositionDt, &QDateEdit::dateChanged, this, &Navigation::setDashboardDate);
    connect(PrevBttn, &QPushButton::clicked, this, [this] { stepDay(-1); });
    connect(NextBttn, &QPushButton::clicked, this, [this] { stepDay(1); });

    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(PrevBttn);
    dateRow->addWidget(PositionDt, 1);
    dateRow->addWidget(NextBttn);

    auto* salesRow = new QGridLayout;
    salesRow->addWidget(new QLabel(QStringLiteral("Sales"), this), 0, 0);
    SLbl = figureLabel(QStringLiteral("SLbl"));
    salesRow->addWidget(SLbl, 0, 1);
    salesRow->setColumnStretch(0, 1);

    // Builds a titled box with one row per label, pairing captions and labels by position. The
    // labels set the number of rows, so the captions list must be at least as long, or captions[i]
    // runs past its end.
    const auto block = [this](const QString& title, const QStringList& captions, const QList<QLabel*>& labels) {
        auto* box = new QGroupBox(title, this);
        auto* grid = new QGridLayout(box);
        for (int i = 0; i < labels.size(); ++i) {
            grid->addWidget(new QLabel(captions[i], box), i, 0);
            // figureLabel made the label a child of the window; it now belongs to the box. It is
            // still found by name from the window, because findChild searches at every depth.
            labels[i]->setParent(box);
            grid->addWidget(labels[i], i, 1);
        }
        grid->setColumnStretch(0, 1);
        return box;
    };
    // The order within each list below matters as much as the names: C2Lbl stands beside
    // "Receipts" only because both are second in their lists.
    C1Lbl = figureLabel(QStringLiteral("C1Lbl"));
    C2Lbl = figureLabel(QStringLiteral("C2Lbl"));
    C3Lbl = figureLabel(QStringLiteral("C3Lbl"));
    C4Lbl = figureLabel(QStringLiteral("C4Lbl"));
    D1Lbl = figureLabel(QStringLiteral("D1Lbl"));
    D2Lbl = figureLabel(QStringLiteral("D2Lbl"));
    D3Lbl = figureLabel(QStringLiteral("D3Lbl"));
    D4Lbl = figureLabel(QStringLiteral("D4Lbl"));
    V1Lbl = figureLabel(QStringLiteral("V1Lbl"));
    V2Lbl = figureLabel(QStringLiteral("V2Lbl"));
    V3Lbl = figureLabel(QStringLiteral("V3Lbl"));
    V4Lbl = figureLabel(QStringLiteral("V4Lbl"));
    const QString opening = QStringLiteral("Opening Balance");
    const QString current = QStringLiteral("Current Balance");
    // The doubled ampersand shows as a single one; alone, it would make the next character a
    // keyboard shortcut of the box's title.
    QGroupBox* cashBox = block(QStringLiteral("Cash && Banks"),
                               {opening, QStringLiteral("Receipts"), QStringLiteral("Payments"), current},
                               {C1Lbl, C2Lbl, C3Lbl, C4Lbl});
    cashBox->setObjectName(QStringLiteral("CashFrame"));
    QGroupBox* customerBox =
        block(QStringLiteral("Receivables / Customers"),
              {opening, QStringLiteral("Sales (Debits)"), QStringLiteral("Receipts (Credits)"), current},
              {D1Lbl, D2Lbl, D3Lbl, D4Lbl});
    customerBox->setObjectName(QStringLiteral("CustomerFrame"));
    QGroupBox* vendorBox =
        block(QStringLiteral("Payables / Vendors"),
              {opening, QStringLiteral("Purchases (Credits)"), QStringLiteral("Payments (Debits)"), current},
              {V1Lbl, V2Lbl, V3Lbl, V4Lbl});
    vendorBox->setObjectName(QStringLiteral("VendorFrame"));

    // A count and not an amount, so it is made as a plain label starting at "0" instead of through
    // figureLabel.
    BelowLbl = new QLabel(QStringLiteral("0"), this);
    BelowLbl->setObjectName(QStringLiteral("BelowLbl"));
    ReorderBttn = makeButton(QStringLiteral("ReorderBttn"), QStringLiteral("Click Here to View"), this);
    connect(ReorderBttn, &QPushButton::clicked, this, &Navigation::openBelowReorder);
    // The column is narrower than the caption, the count and the button
    // together: the button goes below the count rather than cutting the
    // caption.
    auto* belowRow = new QGridLayout;
    belowRow->addWidget(new QLabel(QStringLiteral(" No. of Items Below Re-Order Level"), this), 0, 0);
    belowRow->addWidget(BelowLbl, 0, 1);
    // Row 1, from column 1 across two columns. Column 2 holds nothing else and takes the spare
    // width, which keeps the count close to its caption.
    belowRow->addWidget(ReorderBttn, 1, 1, 1, 2, Qt::AlignRight);
    belowRow->setColumnStretch(2, 1);

    auto* daily = new QVBoxLayout;
    daily->addWidget(heading(QStringLiteral(" Daily Report"), this));
    daily->addLayout(dateRow);
    daily->addLayout(salesRow);
    daily->addWidget(cashBox);
    daily->addWidget(customerBox);
    daily->addWidget(vendorBox);
    daily->addLayout(belowRow);
    daily->addStretch();

    // --- shortcuts ---------------------------------------------------------
    auto* shortcuts = new QVBoxLayout;
    shortcuts->addWidget(heading(QStringLiteral("Record New ..."), this));
    const QMap<int, Shortcut>& documents = recordNewShortcuts();
    for (auto it = documents.cbegin(); it != documents.cend(); ++it) {
        auto* link = new DashboardLink(it.value().caption, this);
        link->setObjectName(QStringLiteral("RecordNew%1").arg(it.key()));
        // Copied out of the iterator because the lambda runs on a later click, long after the loop
        // has ended.
        const int index = it.key();
        connect(link, &DashboardLink::clicked, this, [this, index] { openRecordNew(index); });
        link->setWordWrap(false); // one line each, whole
        RecordNew.insert(index, link);
        shortcuts->addWidget(link);
    }
    shortcuts->addSpacing(12);
    shortcuts->addWidget(heading(QStringLiteral("View ..."), this));
    const QMap<int, Shortcut>& reports = viewRepShortcuts();
    for (auto it = reports.cbegin(); it != reports.cend(); ++it) {
        auto* link = new DashboardLink(it.value().caption, this);
        // The name carries the table's key and not the link's position: Customers' Balances is the
        // fourth link and is named ViewRep5.
        link->setObjectName(QStringLiteral("ViewRep%1").arg(it.key()));
        const int index = it.key();
        connect(link, &DashboardLink::clicked, this, [this, index] { openViewRep(index); });
        link->setWordWrap(false);
        ViewRep.insert(index, link);
        shortcuts->addWidget(link);
    }
    shortcuts->addStretch();

    // --- search, notes and troubleshooting ----------------------------------
    SearchBox = makeBox(QStringLiteral("SearchBox"), this);
    // The search starts on Enter; typing alone does nothing.
    connect(SearchBox, &QLineEdit::returnPressed, this, &Navigation::searchItem);

    NotesTxt = new QPlainTextEdit(this);
    NotesTxt->setObjectName(QStringLiteral("NotesTxt"));
    // Tab moves on to the next control instead of putting a tab into the notes, so the page can be
    // walked through by keyboard.
    NotesTxt->setTabChangesFocus(true);
    SaveBttn = makeButton(QStringLiteral("SaveBttn"), QStringLiteral("Save"), this);
    CancelBttn = makeButton(QStringLiteral("CancelBttn"), QStringLiteral("Cancel"), this);
    connect(SaveBttn, &QPushButton::clicked, this, &Navigation::saveNotes);
    connect(CancelBttn, &QPushButton::clicked, this, &Navigation::cancelNotes);
    auto* noteButtons = new QHBoxLayout;
    noteButtons->addStretch();
    noteButtons->addWidget(SaveBttn);
    noteButtons->addWidget(CancelBttn);

    auto* right = new QVBoxLayout;
    right->addWidget(heading(QStringLiteral("Search Item"), this));
    right->addWidget(SearchBox);
    right->addSpacing(8);
    right->addWidget(heading(QStringLiteral(" My Notes"), this));
    right->addWidget(NotesTxt, 1);
    right->addLayout(noteButtons);
    right->addSpacing(8);
    right->addWidget(heading(QStringLiteral(" Troubleshooting"), this));
    const QStringList& questions = troubleQuestions();
    for (int i = 0; i < questions.size(); ++i) {
        auto* link = new DashboardLink(questions[i], this);
        link->setObjectName(QStringLiteral("Trouble%1").arg(i));
        connect(link, &DashboardLink::clicked, this, [this, i] { openTrouble(i); });
        Trouble.append(link);
        right->addWidget(link);
    }
    // The questions wrap over several lines: the column keeps a fixed width
    // and each question the height its lines take at that width, so none is
    // cut short when the window takes its first size.
    constexpr int QuestionsWidth = 250;
    // as_const keeps the loop from detaching the shared list. It runs after the list is complete,
    // so each question gets its width and height.
    for (QLabel* link : std::as_const(Trouble)) {
        link->setFixedWidth(QuestionsWidth);
        link->setMinimumHeight(link->heightForWidth(QuestionsWidth));
    }

    Command1 = makeButton(QStringLiteral("Command1"), QStringLiteral("Command1"), this);
    // At 96 dpi, where a pixel is 15 twips, this comes to 9 by 14 pixels.
    Command1->setFixedSize(Twips::toPixels(135, this), Twips::toPixels(210, this));
    connect(Command1, &QPushButton::clicked, this, &Navigation::openAllAccountLedgers);
    auto* corner = new QHBoxLayout;
    corner->addStretch();
    corner->addWidget(Command1);
    right->addLayout(corner);

    auto* columns = new QHBoxLayout;
    // The columns share the width 3 to 2 to 3 as far as their minimum widths allow: 800 pixels
    // would come to 300, 200 and 300.
    columns->addLayout(daily, 3);
    columns->addSpacing(16);
    columns->addLayout(shortcuts, 2);
    columns->addSpacing(16);
    columns->addLayout(right, 3);

    auto* outer = new QVBoxLayout(this);
    outer->addLayout(top);
    outer->addLayout(columns, 1);
}

// The object name is the key by which showFigures and markFiguresUnavailable find the label.
// Renaming it here alone raises no error, but the label would then keep the Nil text it starts
// with.
QLabel* Navigation::figureLabel(const QString& name)
{
    auto* label = new QLabel(DashboardFigures::Nil, this);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(120);
    return label;
}

void Navigation::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A window is also shown again after it was hidden. Placing it only the first time keeps it
    // where the user has moved it since.
    if (m_placed) return;
    m_placed = true;
    // At the top-left corner of the main window's client area.
    WindowPlacement::toTopLeft(this);
}

// Only the countdown under way is dropped. The callback stays in the context, so the next window
// that arms the timer brings the welcome window back.
void Navigation::closeEvent(QCloseEvent* event)
{
    // A refresh asked for while the window closes would open it again at
    // once; closing the window drops it. Unsaved notes are dropped too.
    m_ctx.TodayTimer.stop();
    QWidget::closeEvent(event);
}

// When the window is closed, the work takes two firings: this one opens a new window, whose
// constructor arms the timer again, and the next one finds that window open and fills in its
// figures.
void Navigation::todayTimerWork(LoginContext& ctx)
{
    // Without a registry there is nothing to search or to open in, so the firing passes without
    // effect.
    if (!ctx.hasWindows()) return;
    // The cast gives null both when nothing is found and when the widget is of another class;
    // either way the code goes on to open the window.
    if (auto* open = qobject_cast<Navigation*>(ctx.windows().find(Name))) {
        // Works for the date the window is showing, which need not be today.
        open->RefreshDashboard();
        return;
    }
    // It comes back behind the window the user works in, which keeps the
    // keyboard: typing and Ctrl+S meant for it do not reach the welcome window.
    if (QWidget* w = ctx.windows().openBehind(Name); w && !ctx.ZELKWelcome) hideWindow(w);
}

// --- figures -----------------------------------------------------------------

void Navigation::setDashboardDate(const QDate& day)
{
    // Stored before the refresh, because RefreshDashboard reads m_day and not the date box.
    m_day = day;
    RefreshDashboard();
}

// Goes through the date box so that the box, m_day and the figures stay in step. Months and years
// carry over: one day back from 01-01-2023 is 31-12-2022.
void Navigation::stepDay(int days) { PositionDt->setDate(PositionDt->date().addDays(days)); }

void Navigation::RefreshDashboard()
{
    DashboardFigures figures;
    try {
        // Everything is computed into a local object before any label changes, so a failure
        // halfway cannot leave new figures mixed with old ones.
        figures = DashboardFigures::compute(m_ctx.ZELKconn, m_ctx.FYID, m_day);
    } catch (const DbError& e) {
        // Done before the message, so that the previous date's figures are no longer in the labels
        // while the user reads it. The return below also skips reloading the item list.
        markFiguresUnavailable();
        m_ctx.messages().error(e);
        return;
    }
    showFigures(figures);
    // A separate try, because the figures are already shown and correct at this point: if only the
    // item list fails, the error is reported and the figures stay.
    try {
        m_ctx.reloadInvList();
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
    }
}

void Navigation::showFigures(const DashboardFigures& figures)
{
    // The four rights are looked up again on each refresh and decide, inside labelTexts, what text
    // each block gets.
    DashboardFigures::Access access;
    access.sales = RightsCheckSilent(m_ctx, RightSaleSummaries);
    access.cash = RightsCheckSilent(m_ctx, RightCashBankBalances);
    access.customers = RightsCheckSilent(m_ctx, RightCustomerBalances);
    access.vendors = RightsCheckSilent(m_ctx, RightVendorBalances);
    // The texts come as pairs of label name and text. A name that matches no label is passed over,
    // and a label that is not named keeps its text.
    for (const auto& [name, text] : figures.labelTexts(access, m_ctx.CurrencySymbol))
        if (auto* label = findChild<QLabel*>(name)) label->setText(text);
}

void Navigation::markFiguresUnavailable()
{
    // No right is tested here, since the same text goes into every amount and tells nothing about
    // the figures.
    for (const QString& name : DashboardFigures::amountLabels())
        if (auto* label = findChild<QLabel*>(name)) label->setText(DashboardFigures::NotAvailable);
    BelowLbl->setText(DashboardFigures::NotAvailable);
}

// --- shortcuts ---------------------------------------------------------------

void Navigation::openRecordNew(int index)
{
    // The links pass keys taken from this same table, so a row is found; any other index would
    // give a row with an empty window name. The right travels with the request to open.
    const Shortcut s = recordNewShortcuts().value(index);
    m_ctx.windows().open(s.window, OpenMode::Child, s.right);
}

void Navigation::openViewRep(int index)
{
    const Shortcut s = viewRepShortcuts().value(index);
    m_ctx.windows().open(s.window, OpenMode::Child, s.right);
}

void Navigation::openBelowReorder()
{
    // The button stays enabled whatever the user's rights are; the right goes to the registry with
    // the request.
    m_ctx.windows().open(WindowNames::InvBelowReorder, OpenMode::Child, RightBelowReorder);
}

void Navigation::openAllAccountLedgers()
{
    // The all-accounts ledger shows every account's figures: it is guarded
    // by the account ledger right as the ledgers are everywhere else.
    m_ctx.windows().open(WindowNames::frmAccLedgers, OpenMode::Modeless, RightAccountLedgers);
}

void Navigation::openTrouble(int index)
{
    // Questions count from 0 and help numbers from 1, so the last question, index 5, gives 6. It
    // is set before the open, so the context already holds it when the help window is made.
    m_ctx.HelpID = index + 1;
    m_ctx.windows().open(QStringLiteral("HelpForm"), OpenMode::Modal);
}

void Navigation::searchItem()
{
    const QString text = SearchBox->text();
    // Only an empty box is ignored. The text is not trimmed, so a single space does start a
    // search.
    if (text.isEmpty()) return;
    // The search positions the items window, which the menus guard with the
    // inventory right.
    if (!RightsCheck(m_ctx, RightChartOfInventory)) return;
    // The order counts: the text is in the context and the items window has been requested before
    // the modal search window opens. The right was tested above, so neither request passes one.
    m_ctx.ItemSearchText = text;
    m_ctx.windows().open(WindowNames::ModifyInventory, OpenMode::Modeless);
    m_ctx.windows().open(QStringLiteral("SearchItem"), OpenMode::Modal);
}

// --- notes -------------------------------------------------------------------

void Navigation::loadNotes()
{
    try {
        Sql q(m_ctx.ZELKconn, QStringLiteral("SELECT Notes FROM Users WHERE UserID = :u"));
        q.bind(QStringLiteral(":u"), m_ctx.ZELKUser);
        // Reached only when the query succeeded, so after an error the box keeps what it held. A
        // null value becomes empty text. Setting the text also clears the undo history, so
        // replaced notes cannot be brought back with undo.
        NotesTxt->setPlainText(q.scalar().toString());
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
    }
}

void Navigation::saveNotes()
{
    try {
        // The change counts only once commit is reached; an error before that leaves the block
        // with the transaction uncommitted.
        WriteTransaction tx(m_ctx.ZELKconn);
        Sql q(m_ctx.ZELKconn, QStringLiteral("UPDATE Users SET Notes = :n WHERE UserID = :u"));
        // The notes are bound as a value, so quotes and line breaks in them need no escaping.
        q.bind(QStringLiteral(":n"), NotesTxt->toPlainText()).bind(QStringLiteral(":u"), m_ctx.ZELKUser).exec();
        tx.commit();
    } catch (const DbError& e) {
        // The typed text stays in the box.
        m_ctx.messages().error(e);
    }
}

// Returns to the notes as stored now: after a Save that is the saved text, not the text the window
// opened with.
void Navigation::cancelNotes() { loadNotes(); }
