#include "reports/InventorySaleAnalysis.h"

#include "common/controls/CodeLookupBox.h"
#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "common/controls/Twips.h"
#include "common/documents/DefaultReportPeriod.h"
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
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

enum Box { CustomerBox = 0, EmployeeBox = 1, PeriodBox = 3, SectorBox = 4, DepartmentBox = 5, MainRegionBox = 6, SubRegionBox = 7 };

QList<ReportFilterBoxes::Filter> listFilters()
{
    using F = ReportFilterBoxes::Filter;
    const QString region = QStringLiteral("Select a valid region to view analysis");
    return {
        F{MainRegionBox, QStringLiteral("Main Region"), QStringLiteral("RegionList1"),
          QStringLiteral("SELECT Region1ID, Region1Name FROM Regions1 ORDER BY Region1Name"), region, QStringLiteral("Invalid Region")},
        F{SubRegionBox, QStringLiteral("Sub Region"), QStringLiteral("RegionList2"),
          QStringLiteral("SELECT Region2ID, Region2Name FROM Regions2 WHERE Region1ID = :parent ORDER BY Region2Name"), region,
          QStringLiteral("Invalid Region"), MainRegionBox, false},
        F{SectorBox, QStringLiteral("Business Sector"), QStringLiteral("SectorList"),
          QStringLiteral("SELECT SectorID, SectorName FROM bizsectors ORDER BY SectorName"),
          QStringLiteral("Select a valid sector to view analysis"), QStringLiteral("Invalid Sector")},
        F{DepartmentBox, QStringLiteral("Department"), QStringLiteral("EmpDeptt"),
          QStringLiteral("SELECT Department, Department FROM Employees WHERE Department IS NOT NULL AND Department <> '' "
                         "GROUP BY Department ORDER BY Department"),
          QStringLiteral("Select a valid department to view analysis"), QStringLiteral("Invalid Department")},
        F{EmployeeBox, QStringLiteral("Employee"), QStringLiteral("EmployeeList"),
          QStringLiteral("SELECT EmpID, EmpName FROM Employees ORDER BY EmpName"),
          QStringLiteral("Select a valid employee to print analysis"), QStringLiteral("Invalid Employee")},
    };
}

QDateEdit* datePicker(const QString& name, QWidget* parent)
{
    auto* d = new QDateEdit(parent);
    d->setObjectName(name);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setDateRange(QDate(2000, 1, 1), QDate(2030, 12, 31));
    d->setMinimumWidth(d->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 40);
    return d;
}

QCheckBox* checkBox(const QString& name, const QString& caption, QWidget* parent)
{
    auto* b = new QCheckBox(caption, parent);
    b->setObjectName(name);
    return b;
}

// The documents a row opens: sale invoices and sale returns; a sales-tax
// invoice opens nothing.
const QList<DrillTarget>& saleTargets()
{
    static const QList<DrillTarget> table{
        {TranSaleInvoice, RightViewSaleInvoices, WindowNames::SaleInvoicesSimple},
        {TranSaleReturn, RightViewSaleReturns, WindowNames::SaleReturns},
    };
    return table;
}

} // namespace

InventorySaleAnalysis::InventorySaleAnalysis(LoginContext& ctx, QWidget* parent)
    : QWidget(parent)
    , m_ctx(ctx)
{
    setObjectName(WindowNames::InventorySaleAnalysis);
    setWindowTitle(QStringLiteral("Item Sale Analysis"));
    HeadingLbl = makeHeading(QStringLiteral("HeadingLbl"), QStringLiteral("Item Sale Analysis"), this, 14);

    // The item: every product whatever its status, no services in the list
    // (a service's code typed in full is still recognised).
    CodeLookupBox::Config ic;
    ic.kind = CodeLookupBox::Kind::Item;
    ic.items = CodeLookupBox::Config::Items::Products;
    ic.maxLength = 25;
    ic.listWidthTwips = 7680;
    ic.listHeightTwips = 3660;
    ic.codeName = QStringLiteral("ICode");
    ic.nameName = QStringLiteral("IName");
    ic.listName = QStringLiteral("ItemCodeList");
    ic.timerName = QStringLiteral("IListTimer");
    Item = new CodeLookupBox(ctx, ic, this);
    ICode = Item->codeBox();
    IName = Item->nameBox();

    SelectionOpt0 = checkBox(QStringLiteral("SelectionOpt0"), QStringLiteral("Customer"), this);
    CodeLookupBox::Config ac;
    ac.kind = CodeLookupBox::Kind::Account;
    ac.accountTypes = {AccTypeCustomers};
    ac.maxLength = 8;
    ac.listWidthTwips = 7680;
    ac.listHeightTwips = 3660;
    ac.codeName = QStringLiteral("ACodeTxt");
    ac.nameName = QStringLiteral("Acc");
    ac.listName = QStringLiteral("AccCodeList");
    ac.timerName = QStringLiteral("AListTimer");
    Customer = new CodeLookupBox(ctx, ac, this);
    ACodeTxt = Customer->codeBox();
    Acc = Customer->nameBox();
    ACodeTxt->setEnabled(false);
    Acc->setEnabled(false);

    Filters = new ReportFilterBoxes(ctx, listFilters(), {MainRegionBox, SubRegionBox, SectorBox, DepartmentBox, EmployeeBox}, this);

    SelectionOpt3 = checkBox(QStringLiteral("SelectionOpt3"), QStringLiteral("Period From"), this);
    DateFrom = datePicker(QStringLiteral("DateFrom"), this);
    DateTo = datePicker(QStringLiteral("DateTo"), this);
    DateFrom->setEnabled(false);
    DateTo->setEnabled(false);

    ViewBttn = makeButton(QStringLiteral("ViewBttn"), QStringLiteral("Display"), this);
    PrintBttn = makeButton(QStringLiteral("PrintBttn"), QStringLiteral("Print"), this);
    LedgerBttn = makeButton(QStringLiteral("LedgerBttn"), QStringLiteral("Inventory Ledgers"), this);
    TrialBttn = makeButton(QStringLiteral("TrialBttn"), QStringLiteral("Inventory Balances"), this);

    m_model = new AnalysisModel(this);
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

    // Layout: the heading; the filters in two columns beside the buttons;
    // the grid; the totals.
    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* filters = new QGridLayout;
    const int inputs = Twips::toPixels(3120, this);
    filters->setColumnMinimumWidth(0, inputs);
    int row = 0;
    filters->addWidget(HeadingLbl, row++, 0, 1, 3);
    filters->addWidget(new QLabel(QStringLiteral("Select Item"), this), row, 0);
    filters->addWidget(ICode, row, 1);
    filters->addWidget(IName, row++, 2);
    filters->addWidget(SelectionOpt0, row, 0);
    filters->addWidget(ACodeTxt, row, 1);
    filters->addWidget(Acc, row++, 2);
    for (const int index : {MainRegionBox, SubRegionBox, SectorBox, DepartmentBox, EmployeeBox}) {
        QCheckBox* box = Filters->box(index);
        if (index == SubRegionBox) {
            // Indented under its main region.
            auto* indent = new QHBoxLayout;
            indent->addSpacing(16);
            indent->addWidget(box);
            filters->addLayout(indent, row, 0);
        } else {
            filters->addWidget(box, row, 0);
        }
        filters->addWidget(Filters->list(index), row++, 1, 1, 2);
    }
    auto* dates = new QHBoxLayout;
    dates->addWidget(DateFrom);
    dates->addWidget(new QLabel(QStringLiteral("To"), this));
    dates->addWidget(DateTo);
    dates->addStretch(1);
    filters->addWidget(SelectionOpt3, row, 0);
    filters->addLayout(dates, row++, 1, 1, 2);
    ICode->setMinimumWidth(Twips::toPixels(1800, this));
    IName->setMinimumWidth(Twips::toPixels(2700, this));
    filters->setColumnStretch(2, 1);
    top->addLayout(filters, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {ViewBttn, PrintBttn, LedgerBttn, TrialBttn}) buttons->addWidget(b);
    auto* right = new QVBoxLayout;
    right->addLayout(buttons);
    right->addStretch(1);
    top->addLayout(right);
    root->addLayout(top);
    root->addWidget(DetailGrid, 1);
    root->addWidget(DetailTotals);

    connect(SelectionOpt0, &QCheckBox::toggled, this, [this](bool on) {
        ACodeTxt->setEnabled(on);
        Acc->setEnabled(on);
    });
    connect(SelectionOpt3, &QCheckBox::toggled, this, [this](bool on) {
        DateFrom->setEnabled(on);
        DateTo->setEnabled(on);
    });
    connect(ViewBttn, &QPushButton::clicked, this, &InventorySaleAnalysis::onDisplay);
    connect(PrintBttn, &QPushButton::clicked, this, &InventorySaleAnalysis::onPrint);
    connect(LedgerBttn, &QPushButton::clicked, this, [this] { openWindow(RightInventoryLedgers, WindowNames::InventoryLedgers); });
    connect(TrialBttn, &QPushButton::clicked, this, [this] { openWindow(RightInventoryBalances, WindowNames::InventoryBalances); });
    connect(DetailGrid->selectionModel(), &QItemSelectionModel::currentChanged, this, &InventorySaleAnalysis::currentRowChanged);
    connect(DetailGrid, &QTableView::doubleClicked, this, &InventorySaleAnalysis::drillDown);

    ApplyFormTheme(this);

    // The load: the lists, the default period, "Totals " and the symbol; no
    // query runs until Display or Print.
    Filters->load();
    const auto period = DefaultReportPeriod::period(ctx);
    DateFrom->setDate(period.from);
    DateTo->setDate(period.to);
    TotLbl->setText(QStringLiteral("Totals ") + ctx.CurrencySymbol);
}

void InventorySaleAnalysis::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->move(0, 0);
}

QSize InventorySaleAnalysis::sizeHint() const { return QWidget::sizeHint().expandedTo(QSize(990, 640)).boundedTo(QSize(1010, 700)); }

const ReportData& InventorySaleAnalysis::SAnalysisRst() const { return m_model->rows(); }

ItemAnalysisQuery::Selection InventorySaleAnalysis::selection() const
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
    if (SelectionOpt3->isChecked()) {
        s.from = DateFrom->date();
        s.to = DateTo->date();
    }
    return s;
}

bool InventorySaleAnalysis::checks()
{
    if (IName->text().isEmpty()) {
        m_ctx.messages().information(QStringLiteral("Select a valid inventory item to view analysis."), QStringLiteral("Invalid Item"));
        ICode->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (SelectionOpt0->isChecked() && Acc->text().isEmpty()) {
        m_ctx.messages().information(QStringLiteral("Select a valid party to view analysis"), QStringLiteral("Invalid Party"));
        ACodeTxt->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return Filters->check();
}

bool InventorySaleAnalysis::LoadAnalysis()
{
    ReportData rows;
    try {
        rows = ItemAnalysisQuery::read(m_ctx.ZELKconn, ItemAnalysisQuery::sales(), selection());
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

void InventorySaleAnalysis::currentRowChanged()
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

void InventorySaleAnalysis::onDisplay()
{
    if (!checks()) return;
    LoadAnalysis();
}

void InventorySaleAnalysis::onPrint()
{
    if (!checks()) return;
    if (!LoadAnalysis()) return;
    m_ctx.SaleOrPurchase = 3;
    ReportLayout layout = AnalysisLayout::layout();
    AnalysisLayout::initialize(layout, m_ctx,
                               {3, IName->text(), SelectionOpt3->isChecked(), DateFrom->date(), DateTo->date(), QDate::currentDate()});
    // The layout reads a copy: the grid keeps its rows.
    ReportData copy = m_model->rows();
    ReportHandOver::show(m_ctx, layout, copy, ReportHandOver::ByLine::PrintedBy);
}

void InventorySaleAnalysis::drillDown()
{
    OpenDocumentByTranType(m_ctx, saleTargets(), LTranNo->text(), LTranType->text());
}

void InventorySaleAnalysis::openWindow(int right, const QString& window)
{
    if (!RightsCheck(m_ctx, right)) return;
    if (m_ctx.hasWindows()) m_ctx.windows().open(window, OpenMode::Child);
}
