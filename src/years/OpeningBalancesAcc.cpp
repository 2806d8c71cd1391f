#include "years/OpeningBalancesAcc.h"

#include "common/controls/Controls.h"
#include "common/controls/FigureWidth.h"
#include "common/controls/FormTheme.h"
#include "common/controls/Twips.h"
#include "common/controls/WindowPlacement.h"
#include "core/documents/AmountLimits.h"
#include "core/documents/DebitCreditTotals.h"
#include "core/documents/DocumentStore.h"
#include "common/documents/LineGridEditing.h"
#include "common/documents/PettyLineGrid.h"
#include "common/printing/ReportHandOver.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/session/WindowNames.h"
#include "common/session/WindowRegistry.h"
#include "data/Codes.h"
#include "data/DbError.h"
#include "data/RightIds.h"
#include "years/OpenItemSide.h"
#include "years/OpeningAccounts.h"
#include "years/OpeningHeader.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

// Code, locked name, hidden description, then a debit and a credit column;
// every account of the chart but the closing inventory may stand on a line,
// and an emptied amount cell clears the amount.
PettyLineConfig gridConfig(int accounts)
{
    PettyLineConfig c;
    c.amountColumn = QStringLiteral("Debit");
    c.bothSides = true;
    c.emptyAmountClears = true;
    c.lineSlots = accounts + OpeningAccounts::SpareRows;
    c.captions = {QStringLiteral("       Account Code"), QStringLiteral(" Account Name"), QStringLiteral("Description"),
                  QStringLiteral("                  Debit"), QStringLiteral("                  Credit")};
    // The closing stock's balance comes from the stock, entered in the
    // inventory opening balances.
    c.barredAccounts.insert(AccClosingStock, OpeningAccounts::closingStockBarred());
    return c;
}

// The account types whose parties have opening unpaid invoices or bills.
constexpr int CustomersType = 120;
constexpr int SuppliersType = 210;

int accountCountOf(LoginContext& ctx)
{
    try {
        return OpeningAccounts::accountCount(ctx.ZELKconn);
    } catch (const DbError& e) {
        ctx.messages().error(e);
        return 0;
    }
}

} // namespace

OpeningBalancesAcc::OpeningBalancesAcc(LoginContext& ctx, QWidget* parent)
    : QWidget(parent)
    , m_ctx(ctx)
{
    setObjectName(WindowNames::OpeningBalancesAcc);
    setWindowTitle(QStringLiteral("Accounts Opening Balances"));

    // The grid holds a row for every account of the chart and 500 more.
    NoofAcc = accountCountOf(ctx);

    Label1 = makeHeading(QStringLiteral("Label1"), QStringLiteral("ACCOUNTS OPENING BALANCES"), this, 14);
    TranNo = makeHiddenBox(QStringLiteral("TranNo"), this);
    SearchBox = makeBox(QStringLiteral("SearchBox"), this);
    FindBttn = makeButton(QStringLiteral("FindBttn"), QStringLiteral("Find Next"), this);
    // The list opens under the row in the first ten visible rows, and
    // 3650 twips above the row further down.
    Grid = new PettyLineGrid(ctx, gridConfig(NoofAcc), 6000, 3650, this);
    Grid->setRowsWithListBelow(10);
    const int widths[] = {1950, 7005, 1515, 2205, 2205};
    for (int c = 0; c < 5; ++c) Grid->setColumnWidth(c, Twips::toPixels(widths[c], this));
    Grid->setColumnHidden(PettyLineModel::ColDesc, true);
    TFrame = makeFrame(QStringLiteral("TFrame"), QString(), this);
    DTot = makeAmountBox(QStringLiteral("DTot"), TFrame);
    CTot = makeAmountBox(QStringLiteral("CTot"), TFrame);
    DiffLbl = new QLabel(this);
    DiffLbl->setObjectName(QStringLiteral("DiffLbl"));
    QPalette red = DiffLbl->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    DiffLbl->setPalette(red);
    CA = makeButton(QStringLiteral("CA"), QStringLiteral("New Account"), this);
    PInvoices = makeButton(QStringLiteral("PInvoices"), QStringLiteral("Customer Pending Invoices"), this);
    PBills = makeButton(QStringLiteral("PBills"), QStringLiteral("Vendor Pending Invoices"), this);
    ImportBal = makeButton(QStringLiteral("ImportBal"), QStringLiteral("Import Balances"), this);
    SaveBttn = makeButton(QStringLiteral("SaveBttn"), QStringLiteral("Save (Ctrl+S)"), this);
    CancelBttn = makeButton(QStringLiteral("CancelBttn"), QStringLiteral("Cancel"), this);
    PrintBill = makeButton(QStringLiteral("PrintBill"), QStringLiteral("Print"), this);
    buildLayout();
    ApplyFormTheme(this);
    // Its totals show the largest total a document may hold whole.
    holdWidestFigures(this, AmountLimits::widestTotalText());

    connect(Grid, &EditableLineGrid::cellCommitted, this, [this](int, int column) {
        if (column == PettyLineModel::ColAmount || column == PettyLineModel::ColOtherAmount) TotalValue();
    });
    connect(Grid, &EditableLineGrid::rowsRemoved, this, [this] { TotalValue(); });
    connect(Grid, &EditableLineGrid::escapePressed, this, [this] { TotalValue(); });
    connect(SearchBox, &QLineEdit::textEdited, this, [this](const QString& text) { onSearch(text); });
    connect(FindBttn, &QPushButton::clicked, this, [this] { onFindNext(); });
    connect(SaveBttn, &QPushButton::clicked, this, [this] { SaveOpeningBalances(); });
    connect(CancelBttn, &QPushButton::clicked, this, [this] { onCancel(); });
    connect(PrintBill, &QPushButton::clicked, this, [this] { onPrint(); });
    connect(PInvoices, &QPushButton::clicked, this, [this] { onPartyItems(true); });
    connect(PBills, &QPushButton::clicked, this, [this] { onPartyItems(false); });
    // The chart of accounts reloads the account cache when it closes; the
    // grid's list reads the chart itself.
    connect(CA, &QPushButton::clicked, this, [this] {
        if (m_ctx.hasWindows()) m_ctx.windows().open(WindowNames::ModifyAccounts, OpenMode::Modal, RightChartOfAccounts);
    });
    connect(ImportBal, &QPushButton::clicked, this, [this] {
        Grid->finishEditing();
        if (m_ctx.hasWindows()) m_ctx.windows().open(WindowNames::OpeningFYAcc, OpenMode::Modal);
    });

    // Ctrl+S anywhere in the window (the grid included) saves, once per press.
    auto* save = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    save->setContext(Qt::WidgetWithChildrenShortcut);
    save->setAutoRepeat(false);
    connect(save, &QShortcut::activated, this, [this] {
        if (SaveBttn->isEnabled()) SaveOpeningBalances();
    });

    PrintTimer.setSingleShot(true);
    PrintTimer.setInterval(1000);
    connect(&PrintTimer, &QTimer::timeout, this, [this] { onPrintTimer(); });

    readLines();
}

QSize OpeningBalancesAcc::sizeHint() const
{
    // Room for the grid's four columns, within a 1024 × 768 screen.
    return QSize(990, 640);
}

void OpeningBalancesAcc::buildLayout()
{
    auto* root = new QVBoxLayout(this);
    root->addWidget(Label1, 0, Qt::AlignHCenter);
    TranNo->hide();

    auto* top = new QHBoxLayout;
    top->addStretch(1);
    top->addWidget(new QLabel(QStringLiteral("Search Account"), this));
    top->addWidget(SearchBox, 2);
    top->addWidget(FindBttn);
    root->addLayout(top);
    root->addWidget(Grid, 1);

    auto* totals = new QHBoxLayout(TFrame);
    totals->setContentsMargins(4, 2, 4, 2);
    auto* tlbl = new QLabel(QStringLiteral("Totals"), TFrame);
    tlbl->setObjectName(QStringLiteral("TLbl"));
    totals->addWidget(tlbl);
    totals->addWidget(DTot);
    totals->addWidget(CTot);
    auto* under = new QHBoxLayout;
    under->addWidget(DiffLbl, 1);
    under->addWidget(TFrame);
    root->addLayout(under);

    auto* bottom = new QHBoxLayout;
    for (QPushButton* b : {CA, PInvoices, PBills, ImportBal, SaveBttn, CancelBttn, PrintBill}) bottom->addWidget(b);
    bottom->addStretch(1);
    root->addLayout(bottom);
}

void OpeningBalancesAcc::setSaveCommandsEnabled(bool enabled)
{
    for (QPushButton* b : {CA, PBills, PInvoices, SaveBttn, CancelBttn, PrintBill}) b->setEnabled(enabled);
}

int OpeningBalancesAcc::currentRow() const
{
    const QModelIndex at = Grid->currentIndex();
    return at.isValid() ? at.row() : -1;
}

QString OpeningBalancesAcc::headerNumberText() const { return TranNo->text(); }

bool OpeningBalancesAcc::hasUnsavedEdits() const { return OpeningAccounts::rows(Grid->lines()->lines()) != m_asRead; }

QString OpeningBalancesAcc::rowCode() const
{
    const int row = currentRow();
    return row >= 0 ? Grid->lines()->lines().at(row).accCode : QString();
}

QString OpeningBalancesAcc::rowName() const
{
    const int row = currentRow();
    return row >= 0 ? Grid->lines()->lines().at(row).accName : QString();
}

void OpeningBalancesAcc::takePartyTotal(bool debit, Amount total)
{
    // The total replaces the row's amount on its side; the other side is
    // emptied. It is stored with the next Save.
    const int row = currentRow();
    if (row < 0) return;
    Grid->lines()->setSideAmount(row, debit, total);
    // The totals follow at once, so that they never disagree with the lines shown.
    TotalValue();
}

void OpeningBalancesAcc::beginImport()
{
    Grid->finishEditing();
    for (QPushButton* b : {CA, SaveBttn, CancelBttn, PrintBill, ImportBal}) b->setEnabled(false);
    Grid->setEnabled(false);
}

void OpeningBalancesAcc::endImport()
{
    // The imported lines are stored: the lines are read again (unsaved
    // edits dropped).
    Grid->setEnabled(true);
    readLines();
    for (QPushButton* b : {CA, SaveBttn, CancelBttn, PrintBill, ImportBal}) b->setEnabled(true);
}

void OpeningBalancesAcc::importFailed()
{
    Grid->setEnabled(true);
    for (QPushButton* b : {CA, SaveBttn, CancelBttn, PrintBill, ImportBal}) b->setEnabled(true);
}

void OpeningBalancesAcc::TotalValue()
{
    const DebitCreditTotals t = DebitCreditTotals::of(Amount::checked([this] { return Grid->lines()->total(); }),
                                                      Amount::checked([this] { return Grid->lines()->otherTotal(); }),
                                                      m_ctx.CurrencySymbol);
    DTot->setText(t.DTot);
    CTot->setText(t.CTot);
    DiffLbl->setText(t.DiffLbl);
}

void OpeningBalancesAcc::readLines()
{
    QList<RowValues> lines;
    try {
        // The header is looked up on every read: a cleared year has a new one.
        m_tranNo = OpeningHeader::find(m_ctx.ZELKconn, m_ctx.FYID);
        TranNo->setText(m_tranNo ? QString::number(*m_tranNo) : QString());
        if (!m_tranNo) throw DocumentStore::goneError();
        m_read = OpeningAccounts::stamp(m_ctx.ZELKconn, *m_tranNo);
        lines = OpeningAccounts::lines(m_ctx.ZELKconn, *m_tranNo);
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
    }
    showLines(lines);
    m_asRead = OpeningAccounts::rows(Grid->lines()->lines());
}

void OpeningBalancesAcc::showLines(const QList<RowValues>& lines)
{
    Grid->setStored(lines);
    TotalValue();
}

bool OpeningBalancesAcc::SaveOpeningBalances(bool buttonsBack)
{
    // A refused value still in its cell stops the save and says why.
    if (refusedCellStopsSave(m_ctx.messages(), this)) return false;
    Grid->finishEditing();
    setSaveCommandsEnabled(false);
    try {
        if (!m_tranNo) throw DocumentStore::goneError();
        // Refused when another login changed the lines since they were read.
        OpeningAccounts::save(m_ctx.ZELKconn, m_ctx.FYID, *m_tranNo, Grid->lines()->lines(), m_read);
        // Read back, so that every stored line carries its key.
        m_read = OpeningAccounts::stamp(m_ctx.ZELKconn, *m_tranNo);
        showLines(OpeningAccounts::lines(m_ctx.ZELKconn, *m_tranNo));
        m_asRead = OpeningAccounts::rows(Grid->lines()->lines());
    } catch (const DbError& e) {
        // Nothing was stored: the lines stay as edited.
        setSaveCommandsEnabled(true);
        m_ctx.messages().error(e);
        return false;
    }
    if (buttonsBack) setSaveCommandsEnabled(true);
    return true;
}

void OpeningBalancesAcc::onCancel()
{
    Grid->finishEditing();
    readLines();
}

void OpeningBalancesAcc::onPrint()
{
    // The print runs only after a successful save, and reads what it
    // stored; the buttons stay off until it has been shown.
    if (SaveOpeningBalances(false)) PrintTimer.start();
}

void OpeningBalancesAcc::onPrintTimer()
{
    try {
        AOB.clear();
        AOB = OpeningAccounts::printData(m_ctx.ZELKconn, m_ctx.FYID, m_tranNo.value_or(0));
        ReportHandOver::show(m_ctx, OpeningAccounts::layout(m_ctx), AOB, ReportHandOver::ByLine::PrintedBy);
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
    }
    setSaveCommandsEnabled(true);
}

void OpeningBalancesAcc::onPartyItems(bool invoices)
{
    Grid->finishEditing();
    const QString code = rowCode();
    if (code.isEmpty()) return;
    // The account type is the code's first three digits.
    const int type = code.left(3).toInt();
    if (invoices && type != CustomersType) {
        m_ctx.messages().information(QStringLiteral("You can only give pending sale invoices for a customer."),
                                     QStringLiteral("Select a Customer"));
        return;
    }
    if (!invoices && type != SuppliersType) {
        m_ctx.messages().information(QStringLiteral("You can only give pending purchase invoices for a vendor."),
                                     QStringLiteral("Select a Vendor"));
        return;
    }
    const OpenItemSide& side = invoices ? OpenItemSide::invoices() : OpenItemSide::billsOf();
    if (m_ctx.hasWindows()) m_ctx.windows().open(side.windowName, OpenMode::Modal);
}

void OpeningBalancesAcc::onSearch(const QString& text)
{
    if (text.isEmpty()) {
        readLines();
        return;
    }
    findFrom(0);
}

void OpeningBalancesAcc::onFindNext()
{
    if (SearchBox->text().isEmpty()) {
        readLines();
        return;
    }
    findFrom(currentRow() + 1);
    Grid->setFocus(Qt::OtherFocusReason);
}

void OpeningBalancesAcc::findFrom(int from)
{
    // The typed text is matched as it stands, % and _ included, without
    // regard to case.
    const QString text = SearchBox->text();
    const QList<PettyLine>& lines = Grid->lines()->lines();
    for (int r = qMax(0, from); r < lines.size(); ++r) {
        if (!lines[r].isBlank() && lines[r].accName.contains(text, Qt::CaseInsensitive)) {
            const QModelIndex at = Grid->lines()->index(r, PettyLineModel::ColAccCode);
            Grid->setCurrentIndex(at);
            Grid->scrollTo(at);
            return;
        }
    }
    Grid->setCurrentIndex(QModelIndex());
}

void OpeningBalancesAcc::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // At the top left corner of the main window's work area.
    WindowPlacement::toTopLeft(this);
}

void OpeningBalancesAcc::closeEvent(QCloseEvent* event)
{
    PrintTimer.stop();
    m_ctx.TodayTimer.start();
    QWidget::closeEvent(event);
}
