#include "statements/AgingWindow.h"

#include "common/controls/EnterRuns.h"
#include "common/controls/CodeLookupBox.h"
#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "common/controls/Twips.h"
#include "common/controls/WindowPlacement.h"
#include "common/printing/ReportHandOver.h"
#include "common/reporting/ReportFilterBoxes.h"
#include "common/reporting/ReportRowsModel.h"
#include "common/reporting/ReportTotalsFrame.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/DbError.h"
#include "statements/AgingReport.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

constexpr int EmployeeBox = 1;
// The grid's columns: the invoice date, the first bucket of the ten-day set
// (the thirty-day set's four follow its four), the balance.
constexpr int NameColumn = 1;
constexpr int DateColumn = 3;
constexpr int FirstBucketColumn = 6;
constexpr int BalanceColumn = 14;

} // namespace

AgingWindow::Config AgingWindow::config(OpenItemTable side)
{
    if (side == OpenItemTable::Payable)
        return {side, WindowNames::AgingCreditors, QStringLiteral("Accounts Payables Aging"), QStringLiteral("Vendor"), {AccTypeSuppliers},
                AgingReport::Payables};
    return {OpenItemTable::Receivable, WindowNames::AgingDebtors, QStringLiteral("Accounts Receivables Aging"), QStringLiteral("Customer"),
            {AccTypeCustomers}, AgingReport::Receivables};
}

AgingWindow::AgingWindow(LoginContext& ctx, OpenItemTable side, QWidget* parent)
    : QWidget(parent)
    , m_ctx(ctx)
    , m_config(config(side))
{
    const bool receivable = side != OpenItemTable::Payable;
    setObjectName(m_config.name);
    setWindowTitle(m_config.caption);
    Label5 = makeHeading(QStringLiteral("Label5"), m_config.caption, this, 14);

    // The party: all, or the one in the code box.
    AllOpt = new QRadioButton(QStringLiteral("All %1s").arg(m_config.partyWord), this);
    AllOpt->setObjectName(QStringLiteral("AllOpt"));
    SelectOpt = new QRadioButton(QStringLiteral("Select %1").arg(m_config.partyWord), this);
    SelectOpt->setObjectName(QStringLiteral("SelectOpt"));
    auto* parties = new QButtonGroup(this);
    parties->addButton(AllOpt);
    parties->addButton(SelectOpt);
    AllOpt->setChecked(true);

    CodeLookupBox::Config c;
    c.codeName = QStringLiteral("ACodeTxt");
    c.nameName = QStringLiteral("Acc");
    c.listName = QStringLiteral("AccCodeList");
    c.timerName = QStringLiteral("AListTimer");
    c.accountTypes = m_config.partyTypes;
    PartyBox = new CodeLookupBox(ctx, c, this);
    ACodeTxt = PartyBox->codeBox();
    Acc = PartyBox->nameBox();
    ACodeTxt->setEnabled(false);
    Acc->setEnabled(false);

    if (receivable) {
        ReportFilterBoxes::Filter employee;
        employee.index = EmployeeBox;
        employee.caption = QStringLiteral("Employee");
        employee.listName = QStringLiteral("EmployeeList");
        employee.rowsSql = QStringLiteral("SELECT EmpID, EmpName FROM Employees ORDER BY EmpName");
        employee.message = QStringLiteral("Select a valid employee to view report");
        employee.printMessage = QStringLiteral("Select a valid employee to print report");
        employee.title = QStringLiteral("Select Employee");
        Filters = new ReportFilterBoxes(ctx, {employee}, {EmployeeBox}, this);
    }

    GapOpt[0] = new QRadioButton(QStringLiteral("Days Gap (0-10, 11-20, 21-30 and Above 30 Days)"), this);
    GapOpt[1] = new QRadioButton(QStringLiteral("Days Gap (0-30, 31-60, 61-90 and Above 90 Days)"), this);
    auto* gaps = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        GapOpt[i]->setObjectName(QStringLiteral("GapOpt%1").arg(i));
        gaps->addButton(GapOpt[i]);
    }
    GapOpt[0]->setChecked(true);

    ViewBttn = makeButton(QStringLiteral("ViewBttn"), QStringLiteral("Display"), this);
    PrintBttn = makeButton(QStringLiteral("PrintBttn"), QStringLiteral("Print"), this);

    // The grid shows the column list the print draws.
    m_model = new ReportRowsModel(AgingReport::columns(side), this);
    Grid = makeGrid(QStringLiteral("Grid"), m_model, this);
    {
        // The widths of the design (the whole grid fits the window), the
        // date's widened to show it whole in the bold grid text.
        const QList<ReportColumn>& columns = m_model->columns();
        QFont bold = Grid->font();
        bold.setBold(true);
        const int date = QFontMetrics(bold).horizontalAdvance(QStringLiteral("00-00-0000")) + 12;
        for (int i = 0; i < columns.size(); ++i) Grid->setColumnWidth(i, Twips::toPixels(columns[i].widthTwips, this));
        Grid->setColumnWidth(DateColumn, std::max(Grid->columnWidth(DateColumn), date));
        Grid->horizontalHeader()->setStretchLastSection(false);
        // The party's name takes the room the other columns leave, so that
        // a long name shows whole where the window is wide enough.
        Grid->horizontalHeader()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    }

    // The nine totals under their columns; T5 to T8 lie under the second
    // set's columns, which take the place of the first set's when shown.
    QList<ReportTotalsFrame::Box> boxes;
    for (int i = 1; i <= 9; ++i)
        boxes.append({QStringLiteral("T%1").arg(i), i == 9 ? BalanceColumn : FirstBucketColumn + i - 1,
                      QStringLiteral("0.00")});
    LedgerTotals = new ReportTotalsFrame(Grid, boxes, this);
    LedgerTotals->setObjectName(QStringLiteral("LedgerTotals"));
    TtlLbl = LedgerTotals->caption();
    TtlLbl->setObjectName(QStringLiteral("TtlLbl"));
    T[0] = nullptr;
    for (int i = 1; i <= 9; ++i) T[i] = LedgerTotals->box(QStringLiteral("T%1").arg(i));

    // Layout: heading; the party and employee; the bucket sets and buttons;
    // the grid; the totals.
    auto* root = new QVBoxLayout(this);
    root->addWidget(Label5, 0, Qt::AlignHCenter);
    auto* party = new QGridLayout;
    party->addWidget(AllOpt, 0, 0);
    party->addWidget(SelectOpt, 0, 1);
    ACodeTxt->setFixedWidth(Twips::toPixels(1200, this));
    party->addWidget(ACodeTxt, 0, 2);
    Acc->setMinimumWidth(Twips::toPixels(3600, this));
    party->addWidget(Acc, 0, 3);
    if (Filters) {
        party->addWidget(Filters->box(EmployeeBox), 0, 4);
        Filters->list(EmployeeBox)->setMinimumWidth(Twips::toPixels(2800, this));
        party->addWidget(Filters->list(EmployeeBox), 0, 5);
    }
    party->setColumnStretch(6, 1);
    root->addLayout(party);
    auto* gapRow = new QHBoxLayout;
    gapRow->addWidget(GapOpt[0]);
    gapRow->addWidget(GapOpt[1]);
    gapRow->addStretch(1);
    gapRow->addWidget(ViewBttn);
    gapRow->addWidget(PrintBttn);
    root->addLayout(gapRow);
    root->addWidget(Grid, 1);
    root->addWidget(LedgerTotals);

    connect(AllOpt, &QRadioButton::toggled, this, [this](bool all) {
        ACodeTxt->setEnabled(!all);
        Acc->setEnabled(!all);
    });
    connect(GapOpt[0], &QRadioButton::toggled, this, &AgingWindow::showGap);
    connect(ViewBttn, &QPushButton::clicked, this, &AgingWindow::onDisplay);
    // Enter in a selection box displays the report.
    EnterRuns(this, ViewBttn);
    connect(PrintBttn, &QPushButton::clicked, this, &AgingWindow::onPrint);

    ApplyFormTheme(this);

    // The load: the employees, "Totals " and the symbol, the first bucket
    // set, and every open item of the year at once.
    if (Filters) Filters->load();
    TtlLbl->setText(QStringLiteral("Totals ") + ctx.CurrencySymbol);
    showGap();
    ShowAging();
}

void AgingWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    WindowPlacement::toTopLeft(this);
}

QSize AgingWindow::sizeHint() const { return QWidget::sizeHint().expandedTo(QSize(1000, 600)); }

const QList<AgingQuery::Line>& AgingWindow::lines() const { return m_lines; }

void AgingWindow::showGap()
{
    const bool ten = GapOpt[0]->isChecked();
    for (int i = 0; i < 4; ++i) {
        Grid->setColumnHidden(FirstBucketColumn + i, !ten);
        Grid->setColumnHidden(FirstBucketColumn + 4 + i, ten);
        T[1 + i]->setVisible(ten);
        T[5 + i]->setVisible(!ten);
    }
}

bool AgingWindow::ShowAging()
{
    AgingQuery::Filter filter;
    if (SelectOpt->isChecked()) filter.party = ACodeTxt->text().trimmed().toLongLong();
    if (Filters) {
        if (const auto emp = Filters->value(EmployeeBox)) filter.employee = emp->toLongLong();
    }
    AgingQuery::Result result;
    try {
        result = AgingQuery::read(m_ctx.ZELKconn, m_config.side, m_ctx.FYID, QDate::currentDate(), filter);
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
        return false;
    }
    m_lines = result.lines;
    m_model->setRows(AgingReport::data(m_lines));
    if (m_model->rowCount() > 0) Grid->setCurrentIndex(m_model->index(0, 0));
    for (int i = 1; i <= 9; ++i) T[i]->setText(result.totalText(i - 1));
    return true;
}

bool AgingWindow::checks(bool print)
{
    if (SelectOpt->isChecked() && Acc->text().isEmpty()) {
        const QString what = m_config.side == OpenItemTable::Payable ? QStringLiteral("vendor") : QStringLiteral("customer");
        m_ctx.messages().information(QStringLiteral("Select a valid %1 to %2 aging.").arg(what, print ? QStringLiteral("print") : QStringLiteral("view")),
                                     QStringLiteral("Select %1").arg(m_config.partyWord));
        ACodeTxt->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return !Filters || Filters->check(print);
}

void AgingWindow::onDisplay()
{
    if (!checks(false)) return;
    ShowAging();
    PartyBox->list()->hide();
}

void AgingWindow::onPrint()
{
    if (!checks(true)) return;
    PartyBox->list()->hide();
    // The printout shows the books as they are now.
    if (!ShowAging()) return;
    const bool ten = GapOpt[0]->isChecked();
    const AgingReport::Buckets buckets = ten ? AgingReport::Buckets::Ten : AgingReport::Buckets::Thirty;
    QStringList totals;
    for (int i = 0; i < 4; ++i) totals << T[(ten ? 1 : 5) + i]->text();
    const ReportLayout layout = AgingReport::prepared(m_ctx, buckets, m_config.saleOrPurchase, totals, m_model->columns());
    // The window keeps its lines: the layout reads a copy.
    ReportData rows = m_model->rows();
    ReportHandOver::show(m_ctx, layout, rows, ReportHandOver::ByLine::PrintedBy);
}
