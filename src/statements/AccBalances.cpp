/*
 * Runs the trial balance window: the user picks accounts, a period and a six or two column form,
 * then displays, prints or exports the balances. Each button goes through press(), which checks
 * the choices, sets ViewOnly and ExcelPending and posts the closing stock; timers then start the
 * steps that follow. ShowTrialBalance() reads the result once for both grids and then, by those
 * flags, starts a print timer or exports. The closing stock pair in m_closing is shared by the
 * view and the prints, and idle() restores the buttons and flags when posting or reading fails.
 */
#include "statements/AccBalances.h"

#include "common/reporting/ReportPeriod.h"
#include "common/controls/CodeLookupBox.h"
#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "common/controls/Twips.h"
#include "common/controls/WindowPlacement.h"
#include "common/documents/DefaultReportPeriod.h"
#include "common/controls/EnterRuns.h"
#include "common/printing/ExcelExport.h"
#include "common/printing/ReportHandOver.h"
#include "common/reporting/ReportRowsModel.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/session/RightsCheck.h"
#include "common/session/WindowNames.h"
#include "common/session/WindowRegistry.h"
#include "data/DbError.h"
#include "data/RightIds.h"
#include "data/Sql.h"
#include "statements/ClosingStockPosting.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

QDateEdit* datePicker(const QString& name, QWidget* parent) { return makeDatePicker(name, parent, {.wide = true}); }

QRadioButton* option(const QString& name, const QString& caption, QWidget* parent)
{
    auto* o = new QRadioButton(caption, parent);
    o->setObjectName(name);
    return o;
}

QLabel* label(const QString& text, QWidget* parent)
{
    return new QLabel(text, parent);
}

// True when the list's text is one of its entries.
bool matchesEntry(const QComboBox* box)
{
    // MatchFixedString ignores case, so "assets" typed by hand matches an entry "Assets". Empty
    // text is never a match.
    return !box->currentText().isEmpty() && box->findText(box->currentText(), Qt::MatchFixedString) >= 0;
}

// Goes by the text and not by the current index, so an entry typed in full counts as picked.
// Without a match the result is an invalid QVariant, which toLongLong() turns into 0; callers
// check matchesEntry() first.
QVariant boundId(const QComboBox* box)
{
    const int i = box->findText(box->currentText(), Qt::MatchFixedString);
    return i >= 0 ? box->itemData(i) : QVariant();
}

void oneShot(QTimer& t, int ms, const QString& name)
{
    t.setObjectName(name);
    t.setSingleShot(true);
    t.setInterval(ms);
}

// The account code of a grid's row, empty outside its rows.
QString codeAt(const ReportRowsModel* model, int row)
{
    const ReportRow* r = model->row(row);
    return r ? r->value(QStringLiteral("AccCode")).toString() : QString();
}

CodeLookupBox* rangeBox(LoginContext& ctx, const QString& code, const QString& name, const QString& list, const QString& timer,
                        QWidget* window)
{
    CodeLookupBox::Config c;
    c.codeName = code;
    c.nameName = name;
    c.listName = list;
    c.timerName = timer;
    c.hideIntervalMs = 200;
    return new CodeLookupBox(ctx, c, window);
}

} // namespace

AccBalances::AccBalances(LoginContext& ctx, QWidget* parent)
    : QWidget(parent)
    , m_ctx(ctx)
{
    setObjectName(WindowNames::AccBalances);
    setWindowTitle(QStringLiteral("Trial Balance"));
    TitleLbl = makeHeading(QStringLiteral("TitleLbl"), QStringLiteral("Trial Balance"), this, 14);

    AllOpt = option(QStringLiteral("AllOpt"), QStringLiteral("All Accounts"), this);
    SelectOpt = option(QStringLiteral("SelectOpt"), QStringLiteral("Main Account Type"), this);
    RangeOpt = option(QStringLiteral("RangeOpt"), QStringLiteral("Range"), this);
    // Radio buttons under one parent exclude each other by default, and all five here belong to
    // the window. The two groups keep the choice of accounts apart from the choice of form.
    auto* choice = new QButtonGroup(this);
    for (QRadioButton* o : {AllOpt, SelectOpt, RangeOpt}) choice->addButton(o);
    Acc = makeChoiceList(QStringLiteral("Acc"), this);
    SubTypeOpt = new QCheckBox(QStringLiteral("Sub Type"), this);
    SubTypeOpt->setObjectName(QStringLiteral("SubTypeOpt"));
    SubList = makeChoiceList(QStringLiteral("SubList"), this);
    for (QComboBox* c : {Acc, SubList}) c->setMinimumWidth(Twips::toPixels(3600, this));

    FromBox = rangeBox(ctx, QStringLiteral("CodeFrom"), QStringLiteral("AccFrom"), QStringLiteral("AccCodeList"),
                       QStringLiteral("IListTimer"), this);
    ToBox = rangeBox(ctx, QStringLiteral("CodeTo"), QStringLiteral("AccTo"), QStringLiteral("AccCodeList2"),
                     QStringLiteral("IListTimer2"), this);
    // The lookups own these edit boxes; the window lays them out, enables them and reads them
    // through the pointers. FromBox and ToBox themselves go into no layout.
    CodeFrom = FromBox->codeBox();
    AccFrom = FromBox->nameBox();
    CodeTo = ToBox->codeBox();
    AccTo = ToBox->nameBox();

    BalDt[0] = datePicker(QStringLiteral("BalDt0"), this);
    BalDt[1] = datePicker(QStringLiteral("BalDt1"), this);
    TrialOpt[0] = option(QStringLiteral("TrialOpt0"), QStringLiteral("6 Column"), this);
    TrialOpt[1] = option(QStringLiteral("TrialOpt1"), QStringLiteral("2 Column"), this);
    auto* form = new QButtonGroup(this);
    form->addButton(TrialOpt[0]);
    form->addButton(TrialOpt[1]);
    ViewBttn = makeButton(QStringLiteral("ViewBttn"), QStringLiteral("Display"), this);
    PrintBttn = makeButton(QStringLiteral("PrintBttn"), QStringLiteral("Print"), this);
    ExcelBttn = makeButton(QStringLiteral("ExcelBttn"), QStringLiteral("Excel"), this);
    ViewBttn->setToolTip(QStringLiteral("View Balances"));
    PrintBttn->setToolTip(QStringLiteral("Print Balances"));
    ExcelBttn->setToolTip(QStringLiteral("Export to Excel"));

    // Each form's grid shows its column list; the print and the spreadsheet
    // of the form on show take the same list from it.
    m_six = new ReportRowsModel(TrialBalancePrint::columns(TrialBalancePrint::Form::Six), this);
    m_two = new ReportRowsModel(TrialBalancePrint::columns(TrialBalancePrint::Form::Two), this);
    DetailGrid = makeGrid(QStringLiteral("DetailGrid"), m_six, this);
    DetailGrid2 = makeGrid(QStringLiteral("DetailGrid2"), m_two, this);
    // The columns take their widths, but never less than their captions and
    // a side ("Credit") need; the account name takes what is left.
    for (QTableView* g : {DetailGrid, DetailGrid2}) {
        // The cast relies on both grids being given a ReportRowsModel just above.
        const QList<ReportColumn>& columns = static_cast<ReportRowsModel*>(g->model())->columns();
        QFont bold = g->font();
        bold.setBold(true);
        const int side = QFontMetrics(bold).horizontalAdvance(QStringLiteral("Credit")) + 12;
        for (int i = 0; i < columns.size(); ++i) {
            // The widest of three wins: a column of 60 pixels by its twips, with a caption needing
            // 75 and a side needing 50, becomes 75.
            const int hint = std::max(g->horizontalHeader()->sectionSizeHint(i), side);
            g->setColumnWidth(i, std::max(Twips::toPixels(columns[i].widthTwips, this), hint));
        }
        // Column 1 is the account name; stretching overrides the width the loop gave it.
        g->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    }
    // These hold the account code of each grid's current row, which openLedger() reads on a double
    // click.
    BalCode = makeHiddenBox(QStringLiteral("BalCode"), this);
    BalCode2 = makeHiddenBox(QStringLiteral("BalCode2"), this);

    LedgerTotals = makeFrame(QStringLiteral("LedgerTotals"), QString(), this);
    TtlLbl = label(QStringLiteral("Totals ") + ctx.CurrencySymbol, LedgerTotals);
    TtlLbl->setObjectName(QStringLiteral("TtlLbl"));
    OpenBalance = makeAmountBox(QStringLiteral("OpenBalance"), LedgerTotals);
    TotalDr = makeAmountBox(QStringLiteral("TotalDr"), LedgerTotals);
    TotalCr = makeAmountBox(QStringLiteral("TotalCr"), LedgerTotals);
    CloseBalance = makeAmountBox(QStringLiteral("CloseBalance"), LedgerTotals);
    LedgerTotals2 = makeFrame(QStringLiteral("LedgerTotals2"), QString(), this);
    TDr = makeAmountBox(QStringLiteral("TDr"), LedgerTotals2);
    TCr = makeAmountBox(QStringLiteral("TCr"), LedgerTotals2);

    WaitPic = label(QStringLiteral("Please wait, while data is being exported to Excel ......"), this);
    WaitPic->setObjectName(QStringLiteral("WaitPic"));
    WaitPic->setAlignment(Qt::AlignCenter);
    WaitPic->setFrameShape(QFrame::Box);
    WaitPic->setAutoFillBackground(true);
    WaitPic->hide();

    // Timer1 leads to the view step, Timer2 to the grouped print and Timer3 to the range print,
    // each a second after its start. The event loop runs in between, so the window can repaint
    // before the database work begins.
    oneShot(Timer1, 1000, QStringLiteral("Timer1"));
    oneShot(Timer2, 1000, QStringLiteral("Timer2"));
    oneShot(Timer3, 1000, QStringLiteral("Timer3"));

    // Layout: the choices on the left, dates, forms and buttons on the right,
    // the grid of the form on show under them and its totals at the bottom.
    auto* root = new QVBoxLayout(this);
    root->addWidget(TitleLbl, 0, Qt::AlignHCenter);
    auto* top = new QHBoxLayout;
    auto* choices = new QGridLayout;
    choices->addWidget(AllOpt, 0, 0);
    choices->addWidget(SelectOpt, 1, 0);
    choices->addWidget(Acc, 1, 1, 1, 2);
    choices->addWidget(SubTypeOpt, 2, 0, Qt::AlignRight);
    choices->addWidget(SubList, 2, 1, 1, 2);
    choices->addWidget(RangeOpt, 3, 0);
    choices->addWidget(label(QStringLiteral("From"), this), 3, 1);
    choices->addWidget(CodeFrom, 3, 2);
    choices->addWidget(AccFrom, 3, 3);
    choices->addWidget(label(QStringLiteral("To"), this), 4, 1);
    choices->addWidget(CodeTo, 4, 2);
    choices->addWidget(AccTo, 4, 3);
    choices->setColumnStretch(3, 1);
    top->addLayout(choices, 3);
    auto* right = new QGridLayout;
    right->addWidget(label(QStringLiteral("For Period From"), this), 0, 0);
    right->addWidget(BalDt[0], 0, 1);
    right->addWidget(label(QStringLiteral("To"), this), 1, 0, Qt::AlignRight);
    right->addWidget(BalDt[1], 1, 1);
    auto* forms = new QHBoxLayout;
    forms->addWidget(TrialOpt[0]);
    forms->addWidget(TrialOpt[1]);
    right->addLayout(forms, 2, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {ViewBttn, PrintBttn, ExcelBttn}) buttons->addWidget(b);
    right->addLayout(buttons, 3, 0, 1, 2);
    top->addLayout(right, 2);
    root->addLayout(top);
    root->addWidget(DetailGrid, 1);
    root->addWidget(DetailGrid2, 1);
    auto* t1 = new QHBoxLayout(LedgerTotals);
    t1->setContentsMargins(4, 2, 4, 2);
    t1->addStretch(1);
    t1->addWidget(TtlLbl);
    for (QLineEdit* b : {OpenBalance, TotalDr, TotalCr, CloseBalance}) {
        b->setMinimumWidth(Twips::toPixels(1800, this));
        t1->addWidget(b);
    }
    auto* t2 = new QHBoxLayout(LedgerTotals2);
    t2->setContentsMargins(4, 2, 4, 2);
    t2->addStretch(1);
    t2->addWidget(label(QStringLiteral("Totals"), LedgerTotals2));
    for (QLineEdit* b : {TDr, TCr}) {
        b->setMinimumWidth(Twips::toPixels(1995, this));
        t2->addWidget(b);
    }
    root->addWidget(LedgerTotals);
    root->addWidget(LedgerTotals2);

    // buttonClicked comes from a user's click and not from setChecked(), so the load below has to
    // call choiceChanged() and showForm() itself after setting the first options.
    connect(choice, &QButtonGroup::buttonClicked, this, &AccBalances::choiceChanged);
    connect(SubTypeOpt, &QCheckBox::toggled, this, [this](bool on) { SubList->setEnabled(on); });
    // This fires on each change of the text, typing included, and also when code empties the list.
    connect(Acc, &QComboBox::currentTextChanged, this, &AccBalances::mainTypePicked);
    connect(form, &QButtonGroup::buttonClicked, this, &AccBalances::showForm);
    connect(ViewBttn, &QPushButton::clicked, this, [this] { press(Press::View); });
    connect(PrintBttn, &QPushButton::clicked, this, [this] { press(Press::Print); });
    // Enter in a selection box displays the balances.
    EnterRuns(this, ViewBttn);
    connect(ExcelBttn, &QPushButton::clicked, this, [this] { press(Press::Excel); });
    connect(&Timer1, &QTimer::timeout, this, &AccBalances::ShowTrialBalance);
    connect(&Timer2, &QTimer::timeout, this, &AccBalances::PrintTrialBalance);
    connect(&Timer3, &QTimer::timeout, this, &AccBalances::PrintTrialBalanceRange);
    // When no row is current the index has row -1, for which codeAt() gives an empty string, and a
    // later double click then opens nothing.
    connect(DetailGrid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& i) { BalCode->setText(codeAt(m_six, i.row())); });
    connect(DetailGrid2->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& i) { BalCode2->setText(codeAt(m_two, i.row())); });
    connect(DetailGrid, &QTableView::doubleClicked, this, [this] { openLedger(DetailGrid, BalCode); });
    connect(DetailGrid2, &QTableView::doubleClicked, this, [this] { openLedger(DetailGrid2, BalCode2); });

    ApplyFormTheme(this);

    // The load: the main types by name and nature, the year's first day to
    // today (or the year's last day), all accounts in two columns.
    try {
        // The inner join leaves out types without a nature. COALESCE keeps the others readable: a
        // type "Cash" whose AccNatureTop is null is listed as "Cash ()", where joining a null
        // would lose the whole text. The order is that of the joined text.
        Sql q(m_ctx.ZELKconn,
              QStringLiteral("SELECT l.Type || ' (' || COALESCE(n.AccNatureTop, '') || ')' AS MainType, l.TypeID "
                             "FROM FSNature n INNER JOIN AccLevel1 l ON n.NatureID = l.NatureID ORDER BY 1"));
        q.exec();
        while (q.next()) Acc->addItem(q.text(QStringLiteral("MainType")), q.integer(QStringLiteral("TypeID")));
    } catch (const DbError& e) {
        // A failed read is reported and the window still opens, with the entries read so far.
        m_ctx.messages().error(e);
    }
    // Qt makes the first entry added to an empty box current, which also runs mainTypePicked().
    // Going back to -1 leaves no type chosen and empties SubList again.
    Acc->setCurrentIndex(-1);
    BalDt[0]->setDate(m_ctx.FYStart);
    BalDt[1]->setDate(DefaultReportPeriod::period(m_ctx).to);
    AllOpt->setChecked(true);
    TrialOpt[1]->setChecked(true);
    choiceChanged();
    showForm();
    // Zero totals stand in the boxes until the first view step fills them.
    OpenBalance->setText(TrialBalanceQuery::balanceText(Amount()));
    CloseBalance->setText(OpenBalance->text());
    for (QLineEdit* b : {TotalDr, TotalCr, TDr, TCr}) b->setText(Amount().format(u"0.00; (0.00)"));
    // The unit costs the closing stock is valued at are brought up to date.
    m_ctx.CostTimer.start();
}

void AccBalances::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    WindowPlacement::toTopLeft(this);
}

// A minimum on each side separately: a layout asking for 900 by 700 gets 1000 by 700.
QSize AccBalances::sizeHint() const { return QWidget::sizeHint().expandedTo(QSize(1000, 600)); }

void AccBalances::choiceChanged()
{
    const bool select = SelectOpt->isChecked();
    const bool range = RangeOpt->isChecked();
    // Leaving the main type option drops its choices, so coming back starts with empty lists. The
    // range boxes are only disabled and keep their text, which selection() ignores unless Range is
    // chosen.
    if (!select) {
        Acc->setCurrentIndex(-1);
        Acc->setEditText(QString());
        SubTypeOpt->setChecked(false);
        SubList->setCurrentIndex(-1);
        SubList->setEditText(QString());
    }
    Acc->setEnabled(select);
    SubTypeOpt->setEnabled(select);
    SubList->setEnabled(false);
    for (QLineEdit* b : {CodeFrom, AccFrom, CodeTo, AccTo}) b->setEnabled(range);
}

// Refills the sub-types for the main type now in the box. A half-typed name matches nothing, so it
// leaves the list empty without a query.
void AccBalances::mainTypePicked()
{
    SubList->clear();
    if (matchesEntry(Acc)) {
        try {
            Sql q(m_ctx.ZELKconn, QStringLiteral("SELECT Level2ID, L2AccName FROM AccLevel2 WHERE TypeID = :t ORDER BY L2AccName"));
            q.bind(QStringLiteral(":t"), boundId(Acc)).exec();
            while (q.next()) SubList->addItem(q.text(QStringLiteral("L2AccName")), q.integer(QStringLiteral("Level2ID")));
        } catch (const DbError& e) {
            m_ctx.messages().error(e);
        }
    }
    // Takes back the entry Qt made current while filling, so that a sub-type is used only after
    // the user has picked it.
    SubList->setCurrentIndex(-1);
    SubList->setEditText(QString());
}

// Only visibility changes here. Each view step fills both grids, so switching the form needs no
// new read.
void AccBalances::showForm()
{
    const bool six = TrialOpt[0]->isChecked();
    DetailGrid->setVisible(six);
    LedgerTotals->setVisible(six);
    DetailGrid2->setVisible(!six);
    LedgerTotals2->setVisible(!six);
}

// Turns the choices into what the queries take. A ticked sub-type stands alone, without its main
// type. Nothing is checked here: an unmatched list or a code that is no number becomes 0, so
// checksPass() has to come first.
AccountBalancesQuery::Selection AccBalances::selection() const
{
    using Selection = AccountBalancesQuery::Selection;
    if (SelectOpt->isChecked()) {
        if (SubTypeOpt->isChecked()) return Selection::subType(boundId(SubList).toLongLong());
        return Selection::mainType(boundId(Acc).toLongLong());
    }
    if (RangeOpt->isChecked()) return Selection::range(CodeFrom->text().toLongLong(), CodeTo->text().toLongLong());
    return Selection::all();
}

// Stops at the first failure, tells the user and puts the focus where the input is wanted; the
// dates are tested last. An export is worded as "view", since only a print has its own verb.
bool AccBalances::checksPass(Press kind)
{
    const QString verb = kind == Press::Print ? QStringLiteral("print") : QStringLiteral("view");
    if (SelectOpt->isChecked()) {
        if (SubTypeOpt->isChecked()) {
            // SubList has entries only while Acc matches a main type, so this one test covers both
            // boxes.
            if (!matchesEntry(SubList)) {
                m_ctx.messages().information(QStringLiteral("Select sub account type to %1 balances.").arg(verb),
                                             QStringLiteral("Select Sub Account Type"));
                SubList->setFocus(Qt::OtherFocusReason);
                return false;
            }
        } else if (!matchesEntry(Acc)) {
            m_ctx.messages().information(QStringLiteral("Select main account type to %1 balances.").arg(verb),
                                         QStringLiteral("Select Main Account Type"));
            Acc->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    if (RangeOpt->isChecked()) {
        if (AccFrom->text().isEmpty()) {
            m_ctx.messages().information(QStringLiteral("Select account code to start from."), QStringLiteral("Select Account Code"));
            CodeFrom->setFocus(Qt::OtherFocusReason);
            return false;
        }
        if (AccTo->text().isEmpty()) {
            m_ctx.messages().information(QStringLiteral("Select account code to end at."), QStringLiteral("Select Account Code"));
            CodeTo->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return ReportPeriod::accepted(m_ctx, BalDt[0]->date(), BalDt[1]->date());
}

// The flags are set only once the checks have passed. View gives ViewOnly true and ExcelPending
// false, Print gives both false, Excel both true. The buttons stay disabled until
// ShowTrialBalance() has its result or idle() is called, so no second press can begin in between.
void AccBalances::press(Press kind)
{
    if (!checksPass(kind)) return;
    ViewOnly = kind != Press::Print;
    ExcelPending = kind == Press::Excel;
    for (QPushButton* b : {ViewBttn, PrintBttn, ExcelBttn}) b->setEnabled(false);
    PostClosingStock();
}

void AccBalances::PostClosingStock()
{
    try {
        const QDate to = BalDt[1]->date();
        // The end date is kept together with the posting's result, and the view step and either
        // print take this same pair. Changing the date later does not change the pair.
        m_closing = ClosingStockPosting::Pair{
            to, ClosingStockPosting::postClosingStock(m_ctx.ZELKconn, m_ctx.FYID, to, m_ctx.FYEnd, m_ctx.ZELKUser)};
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
        // Without this the buttons would stay disabled, as the view step that enables them is not
        // started.
        idle();
        return;
    }
    // The view step runs first and the print step after it, so a print's
    // totals belong to the same choices and dates as its lines.
    Timer1.start();
}

// Ends a run that failed: no timer is left to fire, no export is pending and the buttons work
// again.
void AccBalances::idle()
{
    Timer1.stop();
    Timer2.stop();
    Timer3.stop();
    ExcelPending = false;
    ViewOnly = true;
    for (QPushButton* b : {ViewBttn, PrintBttn, ExcelBttn}) b->setEnabled(true);
}

void AccBalances::ShowTrialBalance()
{
    Timer1.stop();
    try {
        // One read serves both forms, the totals and a later export. If it fails, the function
        // leaves before touching the grids, so they keep the rows of the last good read.
        m_result = TrialBalanceQuery::read(m_ctx.ZELKconn, m_ctx.FYID, BalDt[0]->date(), BalDt[1]->date(), selection(), m_closing);
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
        idle();
        return;
    }
    m_six->setRows(TrialBalancePrint::rows(m_result, TrialBalancePrint::Form::Six));
    m_two->setRows(TrialBalancePrint::rows(m_result, TrialBalancePrint::Form::Two));
    // An empty result gives empty codes, so no account of an earlier result can still be opened.
    // With rows, the first one becomes current in each grid.
    BalCode->setText(codeAt(m_six, 0));
    BalCode2->setText(codeAt(m_two, 0));
    if (m_six->rowCount() > 0) DetailGrid->setCurrentIndex(m_six->index(0, 0));
    if (m_two->rowCount() > 0) DetailGrid2->setCurrentIndex(m_two->index(0, 0));
    // These boxes are more than display: heading() and ExportTrialBalance() read their texts back,
    // so they have to be filled before a print or an export starts.
    OpenBalance->setText(m_result.OpenBalance);
    TotalDr->setText(m_result.TotalDr);
    TotalCr->setText(m_result.TotalCr);
    CloseBalance->setText(m_result.CloseBalance);
    TDr->setText(m_result.TDr);
    TCr->setText(m_result.TCr);
    for (QPushButton* b : {ViewBttn, PrintBttn, ExcelBttn}) b->setEnabled(true);
    if (!ViewOnly) {
        // The print step reads the choices as they stand now.
        (RangeOpt->isChecked() ? Timer3 : Timer2).start();
    } else if (ExcelPending) {
        // The export needs no timer, as it works from the result and totals just set.
        ExportTrialBalance();
    }
}

TrialBalancePrint::Form AccBalances::form() const
{
    return TrialOpt[0]->isChecked() ? TrialBalancePrint::Form::Six : TrialBalancePrint::Form::Two;
}

// Returns a reference to the model's own list; the models are children of the window and live as
// long as it does.
const QList<ReportColumn>& AccBalances::shownColumns() const
{
    return (form() == TrialBalancePrint::Form::Six ? m_six : m_two)->columns();
}

TrialBalanceLayouts::Heading AccBalances::heading() const
{
    TrialBalanceLayouts::Heading h;
    h.allAccounts = AllOpt->isChecked();
    h.from = BalDt[0]->date();
    h.to = BalDt[1]->date();
    h.OpenBalance = OpenBalance->text();
    h.CloseBalance = CloseBalance->text();
    return h;
}

// Common end of both prints: build reads the data, range picks the layout. The form, heading and
// columns are taken from the window at this moment.
void AccBalances::showPrint(const std::function<ReportData()>& build, bool range)
{
    // A print still open from before is released first.
    PrintBalances.clear();
    ViewOnly = true;
    ReportLayout layout;
    try {
        // build runs inside the try, so its database errors end up here with those of the layout.
        // If the layout fails after the data was read, the handler drops that data too and nothing
        // is shown.
        PrintBalances = build();
        layout = TrialBalanceLayouts::prepared(m_ctx, range, form() == TrialBalancePrint::Form::Six, heading(), shownColumns());
    } catch (const DbError& e) {
        PrintBalances.clear();
        m_ctx.messages().error(e);
        return;
    }
    ReportHandOver::show(m_ctx, std::move(layout), PrintBalances, ReportHandOver::ByLine::PrintedBy);
}

// The print of all accounts, a main type or a sub-type, grouped by type and
// sub-type; it reads the choices as they stand now.
void AccBalances::PrintTrialBalance()
{
    Timer2.stop();
    const TrialBalancePrint::Form f = form();
    const AccountBalancesQuery::Selection sel = selection();
    const QDate from = BalDt[0]->date();
    const QDate to = BalDt[1]->date();
    // The lambda refers to locals of this function, which works because showPrint() calls it
    // before returning. It must not be stored for later.
    showPrint([&] { return TrialBalancePrint::grouped(m_ctx.ZELKconn, m_ctx.FYID, from, to, sel, f, m_closing); },
              false);
}

// The print of the accounts of the code range.
void AccBalances::PrintTrialBalanceRange()
{
    Timer3.stop();
    const TrialBalancePrint::Form f = form();
    const qint64 fromCode = CodeFrom->text().toLongLong();
    const qint64 toCode = CodeTo->text().toLongLong();
    const QDate from = BalDt[0]->date();
    const QDate to = BalDt[1]->date();
    // Same path as the grouped print, but with the two codes in place of a selection; true asks
    // for the range layout.
    showPrint([&] { return TrialBalancePrint::range(m_ctx.ZELKconn, m_ctx.FYID, from, to, fromCode, toCode, f, m_closing); },
              true);
}

// The form on show, as the last view step left it, into a spreadsheet.
void AccBalances::ExportTrialBalance()
{
    Timer1.stop();
    // Cleared first: whatever happens below, the next view step exports nothing.
    ExcelPending = false;
    TrialBalancePrint::ShownTotals totals;
    // The totals go out as the texts on show, so the spreadsheet carries the same figures as the
    // window.
    totals.OpenBalance = OpenBalance->text();
    totals.TotalDr = TotalDr->text();
    totals.TotalCr = TotalCr->text();
    totals.CloseBalance = CloseBalance->text();
    totals.TDr = TDr->text();
    totals.TCr = TCr->text();
    // The lines come from m_result, the last view step's read, so no query runs here; the form and
    // columns are those now on show.
    ExcelExport::run(m_ctx.messages(),
                     TrialBalancePrint::sheet(m_result, form(), BalDt[0]->date(), BalDt[1]->date(), totals, shownColumns()),
                     QStringLiteral("TrialBalance"), WaitPic);
}

void AccBalances::openLedger(QTableView* grid, QLineEdit* code)
{
    Q_UNUSED(grid);
    // Three conditions come first, in this order: a current account, the user's right to ledgers,
    // and a session that has windows to open one in. If one fails, a ledger already open is left
    // as it is.
    if (code->text().isEmpty()) return;
    if (!RightsCheck(m_ctx, RightAccountLedgers)) return;
    if (!m_ctx.hasWindows()) return;
    // A ledger open for another account starts afresh on this one.
    m_ctx.windows().close(WindowNames::AccLedgers);
    m_ctx.windows().openOn(WindowNames::AccLedgers, OpenMode::Child, {.code = code->text()});
}
