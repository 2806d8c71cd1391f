#include "statements/PartyBalances.h"

#include "common/reporting/ReportPeriod.h"
#include "common/controls/EnterRuns.h"
#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "common/controls/Twips.h"
#include "common/controls/WindowPlacement.h"
#include "common/documents/DefaultReportPeriod.h"
#include "common/printing/ReportHandOver.h"
#include "common/reporting/ReportFilterBoxes.h"
#include "common/reporting/ReportRowsModel.h"
#include "common/reporting/ReportTotalsFrame.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/session/RightsCheck.h"
#include "common/session/WindowNames.h"
#include "common/session/WindowRegistry.h"
#include "data/Codes.h"
#include "data/DbError.h"
#include "data/RightIds.h"
#include "statements/BalancesLayout.h"
#include "statements/TrialBalancePrint.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

QDateEdit* datePicker(const QString& name, QWidget* parent) { return makeDatePicker(name, parent, {.wide = true}); }

// The customers' filters, numbered as the window numbers them.
enum CustomerBox { CustomerType = 0, Employee = 1, Sector = 4, Department = 5, MainRegion = 6, SubRegion = 7 };

QList<ReportFilterBoxes::Filter> customerFilters()
{
    using F = ReportFilterBoxes::Filter;
    const QString region = QStringLiteral("Select a valid region to view report");
    return {
        F{CustomerType, QStringLiteral("Customer Type"), QStringLiteral("SubList"),
          QStringLiteral("SELECT Level2ID, L2AccName FROM AccLevel2 WHERE TypeID = 120 ORDER BY L2AccName"),
          QStringLiteral("Select a valid customer type to view report"), QStringLiteral("Invalid Customer Type")},
        F{Employee, QStringLiteral("Employee"), QStringLiteral("EmployeeList"),
          QStringLiteral("SELECT EmpID, EmpName FROM Employees ORDER BY EmpName"),
          QStringLiteral("Select a valid employee to print report"), QStringLiteral("Invalid Employee")},
        F{Sector, QStringLiteral("Business Sector"), QStringLiteral("SectorList"),
          QStringLiteral("SELECT SectorID, SectorName FROM bizsectors ORDER BY SectorName"),
          QStringLiteral("Select a valid sector to view report"), QStringLiteral("Invalid Sector")},
        F{Department, QStringLiteral("Department"), QStringLiteral("EmpDeptt"),
          QStringLiteral("SELECT Department, Department FROM Employees WHERE Department IS NOT NULL AND Department <> '' "
                         "GROUP BY Department ORDER BY Department"),
          QStringLiteral("Select a valid department to view report"), QStringLiteral("Invalid Department")},
        F{MainRegion, QStringLiteral("Main Region"), QStringLiteral("RegionList1"),
          QStringLiteral("SELECT Region1ID, Region1Name FROM Regions1 ORDER BY Region1Name"), region, QStringLiteral("Invalid Region")},
        F{SubRegion, QStringLiteral("Sub Region"), QStringLiteral("RegionList2"),
          QStringLiteral("SELECT Region2ID, Region2Name FROM Regions2 WHERE Region1ID = :parent ORDER BY Region2Name"), region,
          QStringLiteral("Invalid Region"), MainRegion, false},
    };
}

QList<ReportFilterBoxes::Filter> vendorFilters()
{
    return {ReportFilterBoxes::Filter{-1, QStringLiteral("Vendor Type"), QStringLiteral("SubList"),
                                      QStringLiteral("SELECT Level2ID, L2AccName FROM AccLevel2 WHERE TypeID = 210 ORDER BY L2AccName"),
                                      QStringLiteral("Select a valid vendor type to view report"), QStringLiteral("Invalid Vendor Type")}};
}


} // namespace

PartyBalances::Config PartyBalances::config(Kind kind)
{
    switch (kind) {
    case Kind::Customers:
        return {kind, WindowNames::CustomerBalances, QStringLiteral("Customer Balances"), QStringLiteral("Customers' Balances"),
                {AccTypeCustomers}, QStringLiteral("CusBalances"), QStringLiteral("Customers' Balances"),
                QStringLiteral("Customer Name"), 384, 432};
    case Kind::Vendors:
        return {kind, WindowNames::VendorBalances, QStringLiteral("Vendor Balances"), QStringLiteral("Vendors' Balances"),
                {AccTypeSuppliers}, QStringLiteral("SupBalances"), QStringLiteral("Vendors' Balances"), QStringLiteral("Vendor Name"),
                390, 435};
    case Kind::Cash:
        return {kind, WindowNames::CashBalances, QStringLiteral("Cash & Bank Balances -- Liquidity Report"),
                QStringLiteral("Cash & Banks' Balances"), {AccTypeCash, AccTypeBanks}, QStringLiteral("LiqBalances"),
                QStringLiteral("Cash & Banks Balances"), QStringLiteral("Account Name"), 385, 435};
    }
    return {};
}

ReportLayout PartyBalances::prepared(const LoginContext& ctx, Kind kind, const BalancesLayout::Snapshot& shown)
{
    return prepared(ctx, kind, shown, BalancesLayout::columns(config(kind).nameCaption));
}

ReportLayout PartyBalances::prepared(const LoginContext& ctx, Kind kind, const BalancesLayout::Snapshot& shown,
                                     const QList<ReportColumn>& columns)
{
    const Config c = config(kind);
    const QString name = kind == Kind::Customers ? QStringLiteral("AccBalRptCus")
                         : kind == Kind::Vendors ? QStringLiteral("AccBalRptSup")
                                                 : QStringLiteral("AccBalRptCash");
    ReportLayout layout =
        BalancesLayout::layout({name, c.reportTitle, c.nameCaption, c.pageFooterHeight, c.reportFooterHeight}, columns);
    BalancesLayout::initialize(layout, ctx, shown);
    return layout;
}

PartyBalances::PartyBalances(LoginContext& ctx, Kind kind, QWidget* parent)
    : QWidget(parent)
    , m_ctx(ctx)
    , m_config(config(kind))
{
    setObjectName(m_config.name);
    setWindowTitle(m_config.caption);
    TitleLbl = makeHeading(QStringLiteral("TitleLbl"), m_config.heading, this, 14);
    BalDt[0] = datePicker(QStringLiteral("BalDt0"), this);
    BalDt[1] = datePicker(QStringLiteral("BalDt1"), this);
    ViewBttn = makeButton(QStringLiteral("ViewBttn"), QStringLiteral("Display"), this);
    PrintBttn = makeButton(QStringLiteral("PrintBttn"), QStringLiteral("Print"), this);
    ViewBttn->setToolTip(QStringLiteral("View Balances"));
    PrintBttn->setToolTip(QStringLiteral("Print Balances"));

    if (kind == Kind::Customers)
        Filters = new ReportFilterBoxes(ctx, customerFilters(), {CustomerType, MainRegion, SubRegion, Sector, Department, Employee}, this);
    else if (kind == Kind::Vendors)
        Filters = new ReportFilterBoxes(ctx, vendorFilters(), {-1}, this);

    // The grid shows the column list the print draws.
    m_model = new ReportRowsModel(BalancesLayout::columns(m_config.nameCaption), this);
    DetailGrid = makeGrid(QStringLiteral("DetailGrid"), m_model, this);
    {
        const QList<ReportColumn>& columns = m_model->columns();
        QFont bold = DetailGrid->font();
        bold.setBold(true);
        const int side = QFontMetrics(bold).horizontalAdvance(QStringLiteral("Credit")) + 12;
        for (int i = 0; i < columns.size(); ++i) {
            const int hint = std::max(DetailGrid->horizontalHeader()->sectionSizeHint(i), side);
            DetailGrid->setColumnWidth(i, std::max(Twips::toPixels(columns[i].widthTwips, this), hint));
        }
        DetailGrid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    }
    BalCode = makeHiddenBox(QStringLiteral("BalCode"), this);

    // The totals under their columns: opening and closing as balances with
    // their side, summed from the signed differences (the columns' sums).
    LedgerTotals = new ReportTotalsFrame(DetailGrid,
                                         {{QStringLiteral("OpenBalance"), 2, QStringLiteral("0.00; (0.00)"), true},
                                          {QStringLiteral("TotalDr"), 4},
                                          {QStringLiteral("TotalCr"), 5},
                                          {QStringLiteral("CloseBalance"), 6, QStringLiteral("0.00; (0.00)"), true}},
                                         this);
    LedgerTotals->setObjectName(QStringLiteral("LedgerTotals"));
    TtlLbl = LedgerTotals->caption();
    TtlLbl->setObjectName(QStringLiteral("TtlLbl"));
    OpenBalance = LedgerTotals->box(QStringLiteral("OpenBalance"));
    TotalDr = LedgerTotals->box(QStringLiteral("TotalDr"));
    TotalCr = LedgerTotals->box(QStringLiteral("TotalCr"));
    CloseBalance = LedgerTotals->box(QStringLiteral("CloseBalance"));

    // Layout: heading; the period and buttons; the filters; the grid; the totals.
    auto* root = new QVBoxLayout(this);
    root->addWidget(TitleLbl, 0, Qt::AlignHCenter);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("For Period From"), this));
    top->addWidget(BalDt[0]);
    top->addWidget(new QLabel(QStringLiteral("To"), this));
    top->addWidget(BalDt[1]);
    top->addStretch(1);
    top->addWidget(ViewBttn);
    top->addWidget(PrintBttn);
    root->addLayout(top);
    if (kind == Kind::Customers) {
        auto* grid = new QGridLayout;
        const int order[] = {CustomerType, Employee, Department, Sector, MainRegion, SubRegion};
        for (int i = 0; i < 6; ++i) {
            const int index = order[i];
            Filters->list(index)->setMinimumWidth(Twips::toPixels(2800, this));
            grid->addWidget(Filters->box(index), i / 3, (i % 3) * 2);
            grid->addWidget(Filters->list(index), i / 3, (i % 3) * 2 + 1);
        }
        root->addLayout(grid);
    } else if (kind == Kind::Vendors) {
        auto* row = new QHBoxLayout;
        row->addWidget(Filters->box(-1));
        Filters->list(-1)->setMinimumWidth(Twips::toPixels(3600, this));
        row->addWidget(Filters->list(-1));
        row->addStretch(1);
        root->addLayout(row);
    }
    root->addWidget(DetailGrid, 1);
    root->addWidget(LedgerTotals);

    connect(ViewBttn, &QPushButton::clicked, this, &PartyBalances::onDisplay);
    // Enter in a selection box displays the report.
    EnterRuns(this, ViewBttn);
    connect(PrintBttn, &QPushButton::clicked, this, &PartyBalances::onPrint);
    connect(DetailGrid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& i) { BalCode->setText(codeAt(i.row())); });
    connect(DetailGrid, &QTableView::doubleClicked, this, &PartyBalances::openLedger);

    ApplyFormTheme(this);

    // The load: the filter lists, "Totals " and the symbol, the year's first
    // day to today (or the year's last day), and the balances at once.
    if (Filters) Filters->load();
    TtlLbl->setText(QStringLiteral("Totals ") + ctx.CurrencySymbol);
    BalDt[0]->setDate(ctx.FYStart);
    BalDt[1]->setDate(DefaultReportPeriod::period(ctx).to);
    QueryBalances();
}

void PartyBalances::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    WindowPlacement::toTopLeft(this);
}

QSize PartyBalances::sizeHint() const { return QWidget::sizeHint().expandedTo(QSize(1000, 600)); }

AccountBalancesQuery::Selection PartyBalances::selection() const
{
    using Selection = AccountBalancesQuery::Selection;
    Selection s = Selection::ofTypes(m_config.types);
    if (!Filters) return s;
    const int typeBox = m_config.kind == Kind::Customers ? int(CustomerType) : -1;
    if (const auto sub = Filters->value(typeBox)) s = Selection::subType(sub->toLongLong());
    if (m_config.kind != Kind::Customers) return s;
    if (const auto v = Filters->value(Employee)) s.empId = v->toLongLong();
    if (const auto v = Filters->value(Department)) s.department = v->toString();
    if (const auto v = Filters->value(Sector)) s.sectorId = v->toLongLong();
    if (const auto v = Filters->value(MainRegion)) s.region1Id = v->toLongLong();
    if (const auto v = Filters->value(SubRegion)) s.region2Id = v->toLongLong();
    return s;
}

void PartyBalances::QueryBalances()
{
    ViewBttn->setEnabled(false);
    PrintBttn->setEnabled(false);
    TrialBalanceQuery::TrialBalance balances;
    try {
        for (const auto& b : AccountBalancesQuery::read(m_ctx.ZELKconn, m_ctx.FYID, BalDt[0]->date(), BalDt[1]->date(), selection(),
                                                        AccountBalancesQuery::RowRule::ClosingNotZero))
            balances.six.append(TrialBalanceQuery::sixColumnRow(b));
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
        ViewBttn->setEnabled(true);
        PrintBttn->setEnabled(true);
        return;
    }
    m_model->setRows(TrialBalancePrint::rows(balances, TrialBalancePrint::Form::Six));
    if (m_model->rowCount() > 0) DetailGrid->setCurrentIndex(m_model->index(0, 0));
    BalCode->setText(codeAt(0));
    LedgerTotals->FillDetailTotals();
    ViewBttn->setEnabled(true);
    PrintBttn->setEnabled(true);
}

QString PartyBalances::codeAt(int row) const
{
    const ReportRow* r = m_model->row(row);
    return r ? r->value(QStringLiteral("AccCode")).toString() : QString();
}

const ReportData& PartyBalances::rows() const { return m_model->rows(); }

bool PartyBalances::checks()
{
    if (Filters && !Filters->check()) return false;
    return ReportPeriod::accepted(m_ctx, BalDt[0]->date(), BalDt[1]->date());
}

void PartyBalances::onDisplay()
{
    if (!checks()) return;
    QueryBalances();
}

void PartyBalances::onPrint()
{
    if (!checks()) return;
    QueryBalances();
    const ReportLayout layout =
        prepared(m_ctx, m_config.kind, {BalDt[0]->date(), BalDt[1]->date(), OpenBalance->text(), CloseBalance->text()},
                 m_model->columns());
    // The window keeps its rows: the layout reads a copy.
    ReportData copy = m_model->rows();
    ReportHandOver::show(m_ctx, layout, copy, ReportHandOver::ByLine::PrintedBy);
}

void PartyBalances::openLedger()
{
    if (!RightsCheck(m_ctx, RightAccountLedgers)) return;
    if (BalCode->text().isEmpty() || !m_ctx.hasWindows()) return;
    // A ledger open for another account starts afresh on this one.
    m_ctx.windows().close(WindowNames::AccLedgers);
    m_ctx.windows().openOn(WindowNames::AccLedgers, OpenMode::Child, {.code = BalCode->text()});
}
