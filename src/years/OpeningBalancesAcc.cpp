#include "years/OpeningBalancesAcc.h"

#include "common/controls/Controls.h"
#include "common/controls/FigureWidth.h"
#include "common/controls/FormTheme.h"
#include "common/controls/Twips.h"
#include "common/controls/WindowPlacement.h"
#include "common/documents/LineGridEditing.h"
#include "core/documents/AmountLimits.h"
#include "core/documents/DebitCreditTotals.h"
#include "core/documents/DocumentStore.h"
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

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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
    : OpeningBalanceForm(ctx, parent)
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
    connectCommands();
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

    readLines();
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

QTableView* OpeningBalancesAcc::lineView() const { return Grid; }

void OpeningBalancesAcc::finishGridEditing() { Grid->finishEditing(); }

QList<RowValues> OpeningBalancesAcc::shownRows() const { return OpeningAccounts::rows(Grid->lines()->lines()); }

QList<QPushButton*> OpeningBalancesAcc::saveCommands() const { return {CA, PBills, PInvoices, SaveBttn, CancelBttn, PrintBill}; }

QList<QPushButton*> OpeningBalancesAcc::importCommands() const { return {CA, SaveBttn, CancelBttn, PrintBill, ImportBal}; }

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

void OpeningBalancesAcc::TotalValue()
{
    const DebitCreditTotals t = DebitCreditTotals::of(Amount::checked([this] { return Grid->lines()->total(); }),
                                                      Amount::checked([this] { return Grid->lines()->otherTotal(); }),
                                                      m_ctx.CurrencySymbol);
    DTot->setText(t.DTot);
    CTot->setText(t.CTot);
    DiffLbl->setText(t.DiffLbl);
}

QList<RowValues> OpeningBalancesAcc::readStored(qint64 tranNo, std::optional<QByteArray>& stamp)
{
    stamp = OpeningAccounts::stamp(m_ctx.ZELKconn, tranNo);
    return OpeningAccounts::lines(m_ctx.ZELKconn, tranNo);
}

void OpeningBalancesAcc::storeLines(qint64 tranNo, const std::optional<QByteArray>& read)
{
    OpeningAccounts::save(m_ctx.ZELKconn, m_ctx.FYID, tranNo, Grid->lines()->lines(), read);
}

void OpeningBalancesAcc::showLines(const QList<RowValues>& lines)
{
    Grid->setStored(lines);
    TotalValue();
}

void OpeningBalancesAcc::showPrint()
{
    AOB.clear();
    AOB = OpeningAccounts::printData(m_ctx.ZELKconn, m_ctx.FYID, m_tranNo.value_or(0));
    ReportHandOver::show(m_ctx, OpeningAccounts::layout(m_ctx), AOB, ReportHandOver::ByLine::PrintedBy);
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

QStringList OpeningBalancesAcc::lineNames() const
{
    QStringList names;
    for (const PettyLine& line : Grid->lines()->lines()) names.append(line.isBlank() ? QString() : line.accName);
    return names;
}

QModelIndex OpeningBalancesAcc::foundCell(int row) const { return Grid->lines()->index(row, PettyLineModel::ColAccCode); }
