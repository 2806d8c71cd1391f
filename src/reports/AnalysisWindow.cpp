#include "reports/AnalysisWindow.h"

#include "common/reporting/ReportPeriod.h"
#include "common/controls/EnterRuns.h"
#include "common/controls/CodeLookupBox.h"
#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "common/controls/Twips.h"
#include "common/controls/WindowPlacement.h"
#include "common/documents/DefaultReportPeriod.h"
#include "common/documents/DocumentFormLayout.h"
#include "common/documents/OpenDocumentByTranType.h"
#include "common/printing/ReportHandOver.h"
#include "common/reporting/ReportFilterBoxes.h"
#include "common/reporting/ReportTotalsFrame.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/session/RightsCheck.h"
#include "common/session/WindowNames.h"
#include "common/session/WindowRegistry.h"
#include "data/Codes.h"
#include "data/DbError.h"
#include "data/RightIds.h"
#include "reports/AnalysisLayout.h"
#include "reports/AnalysisModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

using F = ReportFilterBoxes::Filter;

F employeeFilter(const QString& message, const QString& printMessage = {})
{
    F f{AnalysisWindow::EmployeeBox, QStringLiteral("Employee"), QStringLiteral("EmployeeList"),
        QStringLiteral("SELECT EmpID, EmpName FROM Employees ORDER BY EmpName"), message, QStringLiteral("Invalid Employee")};
    f.printMessage = printMessage;
    return f;
}

// The customer filters of the sale side, in the order of their rows.
QList<F> saleFilters()
{
    const QString region = QStringLiteral("Select a valid region to view analysis");
    return {
        F{AnalysisWindow::MainRegionBox, QStringLiteral("Main Region"), QStringLiteral("RegionList1"),
          QStringLiteral("SELECT Region1ID, Region1Name FROM Regions1 ORDER BY Region1Name"), region, QStringLiteral("Invalid Region")},
        F{AnalysisWindow::SubRegionBox, QStringLiteral("Sub Region"), QStringLiteral("RegionList2"),
          QStringLiteral("SELECT Region2ID, Region2Name FROM Regions2 WHERE Region1ID = :parent ORDER BY Region2Name"), region,
          QStringLiteral("Invalid Region"), AnalysisWindow::MainRegionBox, false},
        F{AnalysisWindow::SectorBox, QStringLiteral("Business Sector"), QStringLiteral("SectorList"),
          QStringLiteral("SELECT SectorID, SectorName FROM bizsectors ORDER BY SectorName"),
          QStringLiteral("Select a valid sector to view analysis"), QStringLiteral("Invalid Sector")},
        F{AnalysisWindow::DepartmentBox, QStringLiteral("Department"), QStringLiteral("EmpDeptt"),
          QStringLiteral("SELECT Department, Department FROM Employees WHERE Department IS NOT NULL AND Department <> '' "
                         "GROUP BY Department ORDER BY Department"),
          QStringLiteral("Select a valid department to view analysis"), QStringLiteral("Invalid Department")},
        // The sale side asks for the employee in the words of printing on
        // both buttons.
        employeeFilter(QStringLiteral("Select a valid employee to print analysis")),
    };
}

QDateEdit* datePicker(const QString& name, QWidget* parent) { return makeDatePicker(name, parent, {.wide = true, .limited = true}); }

QCheckBox* checkBox(const QString& name, const QString& caption, QWidget* parent)
{
    auto* b = new QCheckBox(caption, parent);
    b->setObjectName(name);
    return b;
}

} // namespace

AnalysisWindow::Config AnalysisWindow::sale()
{
    Config c;
    c.name = WindowNames::InventorySaleAnalysis;
    c.caption = QStringLiteral("Item Sale Analysis");
    c.prompt = QStringLiteral("Select Item");
    c.kind = ItemAnalysisQuery::sales();
    c.partyCaption = QStringLiteral("Customer");
    c.partyType = AccTypeCustomers;
    c.filters = saleFilters();
    c.viewOrder = {MainRegionBox, SubRegionBox, SectorBox, DepartmentBox, EmployeeBox};
    c.itemMessage = c.itemPrintMessage = QStringLiteral("Select a valid inventory item to view analysis.");
    c.itemTitle = QStringLiteral("Invalid Item");
    c.partyMessage = c.partyPrintMessage = QStringLiteral("Select a valid party to view analysis");
    // A sales-tax invoice opens nothing.
    c.targets = {{TranSaleInvoice, RightViewSaleInvoices, WindowNames::SaleInvoicesSimple},
                 {TranSaleReturn, RightViewSaleReturns, WindowNames::SaleReturns}};
    c.saleOrPurchase = 3;
    return c;
}

AnalysisWindow::Config AnalysisWindow::purchase()
{
    Config c;
    c.name = WindowNames::InventoryPurchAnalysis;
    c.caption = QStringLiteral("Item Purchase Analysis");
    c.prompt = QStringLiteral("Select Item");
    c.kind = ItemAnalysisQuery::purchases();
    c.partyCaption = QStringLiteral("Vendor");
    c.partyType = AccTypeSuppliers;
    c.filters = {employeeFilter(QStringLiteral("Select a valid employee to view analysis"),
                                QStringLiteral("Select a valid employee to print analysis"))};
    c.viewOrder = {EmployeeBox};
    c.itemMessage = QStringLiteral("Select a valid inventory item to view analysis.");
    c.itemPrintMessage = QStringLiteral("Select a valid inventory item to print analysis.");
    c.itemTitle = QStringLiteral("Invalid Item");
    c.partyMessage = QStringLiteral("Select a valid party to view analysis");
    c.partyPrintMessage = QStringLiteral("Select a valid party to print analysis");
    c.purchaseColumns = true;
    // A purchase with sales tax opens nothing.
    c.targets = {{TranPurchaseBill, RightViewPurchases, WindowNames::PurchaseBillsSimple},
                 {TranPurchaseReturn, RightViewPurchaseReturns, WindowNames::PurchaseReturns}};
    c.saleOrPurchase = 1;
    return c;
}

AnalysisWindow::Config AnalysisWindow::services()
{
    Config c = sale();
    c.name = WindowNames::ServicesAnalysis;
    c.caption = QStringLiteral("Services Analysis");
    c.prompt = QStringLiteral("Select Service");
    c.kind = ItemAnalysisQuery::services();
    c.items = CodeLookupBox::Config::Items::Services;
    // Every job, completed or not, as its number and description.
    F job{JobBox, QStringLiteral("Select Job"), QStringLiteral("JobList"),
          QStringLiteral("SELECT JobID, CAST(JobNo AS TEXT) || ' (' || COALESCE(JobDesc, '') || ')' AS Job FROM Jobs ORDER BY JobNo"),
          QStringLiteral("Select Job name to view analysis."), QStringLiteral("Select Job")};
    job.boxName = QStringLiteral("chkJob");
    job.focusAfterMessage = true;
    c.filters.prepend(job);
    c.viewOrder = {MainRegionBox, SubRegionBox, SectorBox, DepartmentBox, EmployeeBox, JobBox};
    c.printOrder = {MainRegionBox, SubRegionBox, JobBox, SectorBox, DepartmentBox, EmployeeBox};
    c.itemMessage = c.itemPrintMessage = QStringLiteral("Select a correct service to view analysis.");
    c.itemTitle = QStringLiteral("Invalid Service");
    c.ledgerButtons = false;
    c.inputColumnTwips = 4920;
    c.saleOrPurchase = 5;
    return c;
}

AnalysisWindow::AnalysisWindow(LoginContext& ctx, const Config& config, QWidget* parent)
    : QWidget(parent)
    , m_ctx(ctx)
    , m_config(config)
{
    setObjectName(config.name);
    setWindowTitle(config.caption);
    HeadingLbl = makeHeading(QStringLiteral("HeadingLbl"), config.caption, this, 14);

    // The item: the kind's items of every status in the list (a code of the
    // other kind typed in full is still recognised).
    CodeLookupBox::Config ic = CodeLookupBox::stockItem();
    ic.items = config.items;
    ic.maxLength = 25;
    ic.listWidthTwips = 7680;
    ic.listHeightTwips = 3660;
    Item = new CodeLookupBox(ctx, ic, this);
    ICode = Item->codeBox();
    IName = Item->nameBox();

    SelectionOpt0 = checkBox(QStringLiteral("SelectionOpt0"), config.partyCaption, this);
    CodeLookupBox::Config ac;
    ac.kind = CodeLookupBox::Kind::Account;
    ac.accountTypes = {config.partyType};
    ac.maxLength = 8;
    ac.listWidthTwips = 7680;
    ac.listHeightTwips = 3660;
    ac.codeName = QStringLiteral("ACodeTxt");
    ac.nameName = QStringLiteral("Acc");
    ac.listName = QStringLiteral("AccCodeList");
    ac.timerName = QStringLiteral("AListTimer");
    Party = new CodeLookupBox(ctx, ac, this);
    ACodeTxt = Party->codeBox();
    Acc = Party->nameBox();
    ACodeTxt->setEnabled(false);
    Acc->setEnabled(false);

    Filters = new ReportFilterBoxes(ctx, config.filters, config.viewOrder, this);
    if (!config.printOrder.isEmpty()) Filters->setPrintOrder(config.printOrder);

    SelectionOpt3 = checkBox(QStringLiteral("SelectionOpt3"), QStringLiteral("Period From"), this);
    DateFrom = datePicker(QStringLiteral("DateFrom"), this);
    DateTo = datePicker(QStringLiteral("DateTo"), this);
    DateFrom->setEnabled(false);
    DateTo->setEnabled(false);

    ViewBttn = makeButton(QStringLiteral("ViewBttn"), QStringLiteral("Display"), this);
    PrintBttn = makeButton(QStringLiteral("PrintBttn"), QStringLiteral("Print"), this);
    if (config.ledgerButtons) {
        LedgerBttn = makeButton(QStringLiteral("LedgerBttn"), QStringLiteral("Inventory Ledgers"), this);
        TrialBttn = makeButton(QStringLiteral("TrialBttn"), QStringLiteral("Inventory Balances"), this);
    }

    m_model = new AnalysisModel(config.purchaseColumns, this);
    DetailGrid = makeGrid(QStringLiteral("DetailGrid"), m_model, this);
    const QList<int> widths = AnalysisModel::widthsTwips();
    for (int i = 0; i < widths.size(); ++i) DetailGrid->setColumnWidth(i, Twips::toPixels(widths[i], this));
    DetailGrid->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    LTranNo = makeHiddenBox(QStringLiteral("LTranNo"), this);
    LTranType = makeHiddenBox(QStringLiteral("LTranType"), this);

    DetailTotals = new ReportTotalsFrame(DetailGrid,
                                         {{QStringLiteral("QTtl"), 3}, {QStringLiteral("GTtl"), 6}, {QStringLiteral("DTtl"), 7},
                                          {QStringLiteral("ExTtl"), 8}},
                                         this);
    DetailTotals->setObjectName(QStringLiteral("DetailTotals"));
    TotLbl = DetailTotals->caption();
    TotLbl->setObjectName(QStringLiteral("TotLbl"));
    QTtl = DetailTotals->box(QStringLiteral("QTtl"));
    GTtl = DetailTotals->box(QStringLiteral("GTtl"));
    DTtl = DetailTotals->box(QStringLiteral("DTtl"));
    ExTtl = DetailTotals->box(QStringLiteral("ExTtl"));
    QTtl->setAlignment(Qt::AlignCenter);
    for (QLineEdit* b : {QTtl, GTtl, DTtl, ExTtl}) b->clear();

    // Layout: the heading; the filter rows (check boxes in one column, the
    // inputs from inputColumnTwips) beside the buttons; the grid; the totals.
    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* filters = new QGridLayout;
    filters->setColumnMinimumWidth(0, Twips::toPixels(config.inputColumnTwips - 3120, this));
    filters->setColumnMinimumWidth(1, Twips::toPixels(3120, this));
    int row = 0;
    filters->addWidget(HeadingLbl, row++, 0, 1, 4);
    const auto listRow = [&](int index) {
        QCheckBox* box = Filters->box(index);
        if (index == SubRegionBox) {
            // Indented under its main region.
            auto* indent = new QHBoxLayout;
            indent->addSpacing(16);
            indent->addWidget(box);
            filters->addLayout(indent, row, 1);
        } else {
            filters->addWidget(box, row, 1);
        }
        filters->addWidget(Filters->list(index), row++, 2, 1, 2);
    };
    // The job stands above the item.
    if (Filters->box(JobBox)) {
        listRow(JobBox);
        Filters->list(JobBox)->setMinimumWidth(Twips::toPixels(5895, this));
    }
    filters->addWidget(new QLabel(config.prompt, this), row, 1);
    filters->addWidget(ICode, row, 2);
    filters->addWidget(IName, row++, 3);
    filters->addWidget(SelectionOpt0, row, 1);
    filters->addWidget(ACodeTxt, row, 2);
    filters->addWidget(Acc, row++, 3);
    for (const ReportFilterBoxes::Filter& f : config.filters)
        if (f.index != JobBox) listRow(f.index);
    auto* dates = new QHBoxLayout;
    dates->addWidget(DateFrom);
    dates->addWidget(new QLabel(QStringLiteral("To"), this));
    dates->addWidget(DateTo);
    dates->addStretch(1);
    filters->addWidget(SelectionOpt3, row, 1);
    filters->addLayout(dates, row++, 2, 1, 2);
    ICode->setMinimumWidth(Twips::toPixels(1800, this));
    IName->setMinimumWidth(Twips::toPixels(2700, this));
    filters->setColumnStretch(3, 1);
    top->addLayout(filters, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {ViewBttn, PrintBttn, LedgerBttn, TrialBttn})
        if (b) buttons->addWidget(b);
    auto* right = new QVBoxLayout;
    right->addLayout(buttons);
    right->addStretch(1);
    top->addLayout(right);
    root->addLayout(top);
    root->addWidget(DetailGrid, 1);
    root->addWidget(DetailTotals);

    // The tab order: the item, the party, the filter rows, the period, the
    // buttons and the grid; the job comes last.
    QList<QWidget*> order{ICode, IName, SelectionOpt0, ACodeTxt, Acc};
    for (const ReportFilterBoxes::Filter& f : config.filters)
        if (f.index != JobBox) order << Filters->box(f.index) << Filters->list(f.index);
    order << SelectionOpt3 << DateFrom << DateTo << ViewBttn << DetailGrid << PrintBttn;
    if (LedgerBttn) order << LedgerBttn << TrialBttn;
    if (Filters->box(JobBox)) order << Filters->box(JobBox) << Filters->list(JobBox);
    chainTabOrder(order);

    connect(SelectionOpt0, &QCheckBox::toggled, this, [this](bool on) {
        ACodeTxt->setEnabled(on);
        Acc->setEnabled(on);
    });
    connect(SelectionOpt3, &QCheckBox::toggled, this, [this](bool on) {
        DateFrom->setEnabled(on);
        DateTo->setEnabled(on);
    });
    connect(ViewBttn, &QPushButton::clicked, this, &AnalysisWindow::onDisplay);
    // Enter in a selection box displays the report.
    EnterRuns(this, ViewBttn);
    connect(PrintBttn, &QPushButton::clicked, this, &AnalysisWindow::onPrint);
    if (LedgerBttn) {
        connect(LedgerBttn, &QPushButton::clicked, this, [this] { openWindow(RightInventoryLedgers, WindowNames::InventoryLedgers); });
        connect(TrialBttn, &QPushButton::clicked, this, [this] { openWindow(RightInventoryBalances, WindowNames::InventoryBalances); });
    }
    connect(DetailGrid->selectionModel(), &QItemSelectionModel::currentChanged, this, &AnalysisWindow::currentRowChanged);
    connect(DetailGrid, &QTableView::doubleClicked, this, &AnalysisWindow::drillDown);

    ApplyFormTheme(this);

    // The load: the lists, the default period, "Totals " and the symbol; no
    // query runs until Display or Print.
    Filters->load();
    const auto period = DefaultReportPeriod::period(ctx);
    DateFrom->setDate(period.from);
    DateTo->setDate(period.to);
    TotLbl->setText(QStringLiteral("Totals ") + ctx.CurrencySymbol);
}

void AnalysisWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    WindowPlacement::toTopLeft(this);
}

QSize AnalysisWindow::sizeHint() const { return QWidget::sizeHint().expandedTo(QSize(990, 640)).boundedTo(QSize(1010, 700)); }

const ReportData& AnalysisWindow::AnalysisRst() const { return m_model->rows(); }

ItemAnalysisQuery::Selection AnalysisWindow::selection() const
{
    ItemAnalysisQuery::Selection s;
    s.itemCode = ICode->text().trimmed();
    s.fyid = m_ctx.FYID;
    if (SelectionOpt0->isChecked()) s.party = ACodeTxt->text().toLongLong();
    if (const auto v = Filters->value(MainRegionBox)) s.region1Id = v->toLongLong();
    if (const auto v = Filters->value(SubRegionBox)) s.region2Id = v->toLongLong();
    if (const auto v = Filters->value(SectorBox)) s.sectorId = v->toLongLong();
    if (const auto v = Filters->value(DepartmentBox)) s.department = v->toString();
    if (const auto v = Filters->value(EmployeeBox)) s.empId = v->toLongLong();
    if (const auto v = Filters->value(JobBox)) s.jobId = v->toLongLong();
    if (SelectionOpt3->isChecked()) {
        s.from = DateFrom->date();
        s.to = DateTo->date();
    }
    return s;
}

bool AnalysisWindow::checks(bool print)
{
    if (IName->text().isEmpty()) {
        m_ctx.messages().information(print ? m_config.itemPrintMessage : m_config.itemMessage, m_config.itemTitle);
        ICode->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (SelectionOpt0->isChecked() && Acc->text().isEmpty()) {
        m_ctx.messages().information(print ? m_config.partyPrintMessage : m_config.partyMessage, QStringLiteral("Invalid Party"));
        ACodeTxt->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (!Filters->check(print)) return false;
    return !SelectionOpt3->isChecked() || ReportPeriod::accepted(m_ctx, DateFrom->date(), DateTo->date());
}

bool AnalysisWindow::LoadAnalysis()
{
    ReportData rows;
    try {
        rows = ItemAnalysisQuery::read(m_ctx.ZELKconn, m_config.kind, selection());
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
        return false;
    }
    m_model->setRows(rows);
    if (m_model->rowCount() > 0) DetailGrid->setCurrentIndex(m_model->index(0, 0));
    currentRowChanged();
    DetailTotals->FillDetailTotals();
    return true;
}

void AnalysisWindow::currentRowChanged()
{
    const QModelIndex current = DetailGrid->currentIndex();
    const ReportData& rows = m_model->rows();
    const int row = current.isValid() ? current.row() : 0;
    if (row < 0 || row >= rows.size()) {
        LTranNo->clear();
        LTranType->clear();
        return;
    }
    LTranNo->setText(rows[row].value(QStringLiteral("TranNo")).toString());
    LTranType->setText(rows[row].value(QStringLiteral("TranType")).toString());
}

void AnalysisWindow::onDisplay()
{
    if (!checks(false)) return;
    LoadAnalysis();
}

void AnalysisWindow::onPrint()
{
    if (!checks(true)) return;
    if (!LoadAnalysis()) return;
    // The wording is this window's kind's; the item, period and rows are
    // this window's own.
    const ReportLayout layout = AnalysisLayout::prepared(
        m_ctx, {m_config.saleOrPurchase, IName->text(), SelectionOpt3->isChecked(), DateFrom->date(), DateTo->date(), QDate::currentDate()});
    // The layout reads a copy: the grid keeps its rows.
    ReportData copy = m_model->rows();
    ReportHandOver::show(m_ctx, layout, copy, ReportHandOver::ByLine::PrintedBy);
}

void AnalysisWindow::drillDown()
{
    OpenDocumentByTranType(m_ctx, m_config.targets, LTranNo->text(), LTranType->text());
}

void AnalysisWindow::openWindow(int right, const QString& window)
{
    if (!RightsCheck(m_ctx, right)) return;
    if (m_ctx.hasWindows()) m_ctx.windows().open(window, OpenMode::Child);
}
