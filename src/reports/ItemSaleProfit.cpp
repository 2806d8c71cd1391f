/*
 * Runs the window that shows profit per inventory item and prints it. The controls are turned into
 * one selection, which is checked first, then read from the database into the grid's model and
 * totalled. Printing follows the same path, so it refreshes the grid, and then groups the model's
 * rows and hands them over with the prepared layout. A failed check or a database error shows a
 * message and ends the run at that point. The print data lives in the login context, outside this
 * window.
 */
#include "reports/ItemSaleProfit.h"

#include "common/controls/EnterRuns.h"
#include "common/controls/CodeLookupBox.h"
#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "common/controls/Twips.h"
#include "common/controls/WindowPlacement.h"
#include "common/documents/DefaultReportPeriod.h"
#include "common/printing/ReportHandOver.h"
#include "common/reporting/ReportFilterBoxes.h"
#include "common/reporting/ReportTotalsFrame.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/DbError.h"
#include "data/Sql.h"
#include "reports/ItemProfitModel.h"
#include "reports/ItemProfits.h"
#include "reports/SalePurch.h"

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
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

using F = ReportFilterBoxes::Filter;

// Describes the filter rows: the caption, the query that fills the list, and the messages for a
// ticked box without a valid choice. Where a printMessage is set, it gives the wording for
// printing in place of viewing.
QList<F> filters()
{
    // The entry joins number and description, such as "12 (Roof repair)". COALESCE matters because
    // joining a NULL description would make the whole text NULL; with it the entry reads "12 ()".
    F job{ItemSaleProfit::JobBox, QStringLiteral("Select Job"), QStringLiteral("JobList"),
          QStringLiteral("SELECT JobID, CAST(JobNo AS TEXT) || ' (' || COALESCE(JobDesc, '') || ')' AS Job FROM Jobs ORDER BY JobNo"),
          QStringLiteral("Select Job name to view analysis."), QStringLiteral("Select Job")};
    job.boxName = QStringLiteral("chkJob");
    job.focusAfterMessage = true;
    // Every brand, "none" included.
    F brand{ItemSaleProfit::BrandBox, QStringLiteral("Brand Name"), QStringLiteral("SubCat"),
            QStringLiteral("SELECT BrandID, BrandName FROM Brands ORDER BY BrandName"), QStringLiteral("Select brand name to view analysis."),
            QStringLiteral("Select Brand Name")};
    brand.boxName = QStringLiteral("SelectSub");
    brand.printMessage = QStringLiteral("Select brand name to print analysis.");
    brand.focusAfterMessage = true;
    // The list name and query stay empty because this row takes a party lookup instead of a list,
    // limited to customer accounts.
    F party{ItemSaleProfit::PartyBox, QStringLiteral("Customer"), {}, {}, QStringLiteral("Select a valid party to view analysis"),
            QStringLiteral("Invalid Party")};
    party.printMessage = QStringLiteral("Select a valid party to print analysis");
    party.input = ReportFilterBoxes::Input::Party;
    party.partyTypes = {AccTypeCustomers};
    F employee{ItemSaleProfit::EmployeeBox, QStringLiteral("Employee"), QStringLiteral("EmployeeList"),
               QStringLiteral("SELECT EmpID, EmpName FROM Employees ORDER BY EmpName"),
               QStringLiteral("Select a valid employee to view analysis"), QStringLiteral("Invalid Employee")};
    employee.printMessage = QStringLiteral("Select a valid employee to print analysis");
    employee.focusAfterMessage = true;
    F period{ItemSaleProfit::PeriodBox, QStringLiteral("Period From")};
    period.input = ReportFilterBoxes::Input::Period;
    // In the order of the rows: job, customer, brand, employee, period.
    return {job, party, brand, employee, period};
}

// The entry whose text the list shows, or -1.
int chosen(const QComboBox* list)
{
    // Looks at the text and not at the current index, since the text can be set or typed apart
    // from the entries. An empty text is refused first, so it cannot match an entry with an empty
    // name. MatchFixedString ignores case: "pipes" finds "Pipes".
    if (list->currentText().isEmpty()) return -1;
    return list->findText(list->currentText(), Qt::MatchFixedString);
}

// Fills a list of codes (first column the code, second the name shown);
// nothing is chosen.
void fillCodes(QComboBox* list, const QSqlDatabase& db, const QString& sql, const QVariantMap& values = {})
{
    // Cleared before the query runs, so an error leaves no entries of an earlier fill behind.
    list->clear();
    Sql q(db, sql);
    for (auto it = values.cbegin(); it != values.cend(); ++it) q.bind(it.key(), it.value());
    q.exec();
    while (q.next()) list->addItem(q.value(1).toString(), q.value(0).toString());
    // A combo box selects the first entry added to it while empty, so the choice and the text must
    // both be taken away again after filling.
    list->setCurrentIndex(-1);
    list->setEditText(QString());
}

} // namespace

ItemSaleProfit::ItemSaleProfit(LoginContext& ctx, QWidget* parent)
    : QWidget(parent)
    , m_ctx(ctx)
{
    setObjectName(WindowNames::ItemSaleProfit);
    setWindowTitle(QStringLiteral("Item-Wise Profits"));
    HeadingLbl = makeHeading(QStringLiteral("HeadingLbl"), QStringLiteral("Item-Wise Profits"), this, 14);

    // Both radio buttons have this window as parent, which makes them exclude each other even
    // though they stand in different parts of the layout.
    AllOpt = new QRadioButton(QStringLiteral("All Inventory Items"), this);
    AllOpt->setObjectName(QStringLiteral("AllOpt"));
    AllOpt->setChecked(true);
    SelectOpt = new QRadioButton(QStringLiteral("Select Category"), this);
    SelectOpt->setObjectName(QStringLiteral("SelectOpt"));
    Cat = makeChoiceList(QStringLiteral("Cat"), this);
    SubTypeOpt = new QCheckBox(QStringLiteral("Sub Category"), this);
    SubTypeOpt->setObjectName(QStringLiteral("SubTypeOpt"));
    SubList = makeChoiceList(QStringLiteral("SubList"), this);
    // Matches the starting choice of all items; scopeChanged() enables them once one category is
    // selected.
    for (QWidget* w : std::initializer_list<QWidget*>{Cat, SubTypeOpt, SubList}) w->setEnabled(false);

    // The boxes, lists and date fields belong to this object; the members set below are shortcuts
    // to some of them.
    Filters = new ReportFilterBoxes(ctx, filters(), {JobBox, BrandBox, PartyBox, EmployeeBox}, this);
    ACodeTxt = Filters->lookup(PartyBox)->codeBox();
    Acc = Filters->lookup(PartyBox)->nameBox();
    DateFrom = Filters->dateFrom(PeriodBox);
    DateTo = Filters->dateTo(PeriodBox);

    ViewBttn = makeButton(QStringLiteral("ViewBttn"), QStringLiteral("Display"), this);
    PrintBttn = makeButton(QStringLiteral("PrintBttn"), QStringLiteral("Print"), this);

    m_model = new ItemProfitModel(this);
    DetailGrid = makeGrid(QStringLiteral("DetailGrid"), m_model, this);
    const QList<int> widths = ItemProfitModel::widthsTwips();
    // Each column takes its width, but never less than its caption needs.
    QFont bold = DetailGrid->font();
    bold.setBold(true);
    for (int i = 0; i < widths.size(); ++i) {
        // Measured in bold and with 16 pixels to spare. A caption 70 pixels wide needs 86, so a
        // column whose set width comes to 80 pixels is widened to 86.
        const int need = QFontMetrics(bold).horizontalAdvance(m_model->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString().trimmed()) + 16;
        DetailGrid->setColumnWidth(i, std::max(Twips::toPixels(widths[i], this), need));
    }
    // The second column takes the remaining width, so the width set for it in the loop does not
    // last.
    DetailGrid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // Each total is tied to a model column by its number, 5, 6 and 7 counted from zero; moving
    // columns in the model means changing these.
    DetailTotals = new ReportTotalsFrame(DetailGrid, {{QStringLiteral("cTtl"), 5}, {QStringLiteral("STtl"), 6}, {QStringLiteral("pTtl"), 7}},
                                         this);
    DetailTotals->setObjectName(QStringLiteral("DetailTotals"));
    TotLbl = DetailTotals->caption();
    TotLbl->setObjectName(QStringLiteral("TotLbl"));
    cTtl = DetailTotals->box(QStringLiteral("cTtl"));
    STtl = DetailTotals->box(QStringLiteral("STtl"));
    pTtl = DetailTotals->box(QStringLiteral("pTtl"));
    for (QLineEdit* b : {cTtl, STtl, pTtl}) b->clear();

    // Layout: the heading with the scope options under it on the left; the
    // filter rows (boxes, then inputs) in the middle; Display and Print at
    // the top right; the grid; the totals.
    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* scope = new QVBoxLayout;
    scope->addWidget(HeadingLbl);
    scope->addWidget(AllOpt);
    scope->addStretch(1);
    top->addLayout(scope);
    auto* rows = new QGridLayout;
    int row = 0;
    // A list spans the second and third grid columns. The customer row uses the two separately,
    // for code and name, which is why it is placed by hand below. The row number goes up with the
    // last widget of a row.
    const auto listRow = [&](QWidget* box, QWidget* input) {
        rows->addWidget(box, row, 0);
        rows->addWidget(input, row++, 1, 1, 2);
    };
    listRow(Filters->box(JobBox), Filters->list(JobBox));
    listRow(SelectOpt, Cat);
    auto* indent = new QHBoxLayout;
    indent->addSpacing(16);
    indent->addWidget(SubTypeOpt);
    rows->addLayout(indent, row, 0);
    rows->addWidget(SubList, row++, 1, 1, 2);
    rows->addWidget(Filters->box(PartyBox), row, 0);
    rows->addWidget(ACodeTxt, row, 1);
    rows->addWidget(Acc, row++, 2);
    listRow(Filters->box(BrandBox), Filters->list(BrandBox));
    listRow(Filters->box(EmployeeBox), Filters->list(EmployeeBox));
    auto* dates = new QHBoxLayout;
    dates->addWidget(DateFrom);
    dates->addWidget(new QLabel(QStringLiteral("To"), this));
    dates->addWidget(DateTo);
    dates->addStretch(1);
    rows->addWidget(Filters->box(PeriodBox), row, 0);
    rows->addLayout(dates, row++, 1, 1, 2);
    ACodeTxt->setMaximumWidth(Twips::toPixels(1300, this));
    Filters->list(JobBox)->setMinimumWidth(Twips::toPixels(4500, this));
    // Spare width goes to the third column, so the customer's name grows while the code box keeps
    // its limit.
    rows->setColumnStretch(2, 1);
    top->addLayout(rows, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ViewBttn);
    buttons->addWidget(PrintBttn);
    auto* right = new QVBoxLayout;
    right->addLayout(buttons);
    right->addStretch(1);
    top->addLayout(right);
    root->addLayout(top);
    root->addWidget(DetailGrid, 1);
    root->addWidget(DetailTotals);

    // One signal is enough: since the two buttons exclude each other, choosing either one toggles
    // AllOpt.
    connect(AllOpt, &QRadioButton::toggled, this, &ItemSaleProfit::scopeChanged);
    connect(SubTypeOpt, &QCheckBox::toggled, SubList, &QWidget::setEnabled);
    connect(Cat, &QComboBox::currentTextChanged, this, &ItemSaleProfit::categoryChanged);
    connect(ViewBttn, &QPushButton::clicked, this, &ItemSaleProfit::onDisplay);
    // Enter in a selection box displays the report.
    EnterRuns(this, ViewBttn);
    connect(PrintBttn, &QPushButton::clicked, this, &ItemSaleProfit::onPrint);

    ApplyFormTheme(this);

    // The load: the lists (every category, Service included), the default
    // period, "Totals " and the symbol; no list runs until Display. The cost
    // update starts, so the costs shown are current.
    Filters->load();
    // An error here is only reported: the window still opens and can show all items, but has no
    // categories to choose from.
    try {
        fillCodes(Cat, ctx.ZELKconn, QStringLiteral("SELECT CatID, CatName FROM StockLevel1 ORDER BY CatName"));
    } catch (const DbError& e) {
        ctx.messages().error(e);
    }
    const auto period = DefaultReportPeriod::period(ctx);
    DateFrom->setDate(period.from);
    DateTo->setDate(period.to);
    TotLbl->setText(QStringLiteral("Totals ") + ctx.CurrencySymbol);
    ctx.CostTimer.start();
}

void ItemSaleProfit::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    WindowPlacement::toTopLeft(this);
}

// Keeps the layout's wish between 990 x 620 and 1010 x 700. A wish of 1200 x 500 is first raised
// to 1200 x 620 and then cut to 1010 x 620.
QSize ItemSaleProfit::sizeHint() const { return QWidget::sizeHint().expandedTo(QSize(990, 620)).boundedTo(QSize(1010, 700)); }

// The rows the grid holds, replaced at each display that reads without error.
const ReportData& ItemSaleProfit::ProfitRst() const { return m_model->rows(); }

void ItemSaleProfit::scopeChanged()
{
    // One category: the category and the sub-category box may be used, the
    // sub-category list once that box is ticked. Every item: none of them.
    const bool one = SelectOpt->isChecked();
    // Only the use of the lists changes here. The chosen texts stay, so going back to one category
    // finds the former one still in place.
    Cat->setEnabled(one);
    // Unticked before the box is disabled, so a later return to one category starts without a
    // sub-category.
    if (!one) SubTypeOpt->setChecked(false);
    SubTypeOpt->setEnabled(one);
    SubList->setEnabled(false);
}

void ItemSaleProfit::categoryChanged()
{
    // The sub-categories of the chosen category; none until one is chosen.
    const int i = chosen(Cat);
    try {
        fillCodes(SubList, m_ctx.ZELKconn,
                  QStringLiteral("SELECT SubCatID, SubCatName FROM StockLevel2 WHERE CatID = :cat ORDER BY SubCatName"),
                  {{QStringLiteral(":cat"), i >= 0 ? Cat->itemData(i).toString() : QString()}});
    } catch (const DbError& e) {
        // An error partway through would leave a partial list, which could pass for the whole
        // category, so it is emptied.
        SubList->clear();
        m_ctx.messages().error(e);
    }
}

// Turns the controls into the query's selection without judging them: a missing choice becomes an
// empty code. checks() must therefore pass first, as onDisplay() and onPrint() see to.
ItemProfitQuery::Selection ItemSaleProfit::selection() const
{
    using Scope = ItemProfitQuery::Selection::Scope;
    ItemProfitQuery::Selection s;
    s.fyid = m_ctx.FYID;
    s.yearEnd = m_ctx.FYEnd;
    // With all items chosen, the scope and both codes keep the defaults of Selection.
    if (SelectOpt->isChecked()) {
        if (SubTypeOpt->isChecked()) {
            const int i = chosen(SubList);
            // The sub-category alone sets the scope; the category it was picked from is not passed
            // on.
            s.scope = Scope::SubCategory;
            s.subCatId = i >= 0 ? SubList->itemData(i).toString() : QString();
        } else {
            const int i = chosen(Cat);
            s.scope = Scope::Category;
            s.catId = i >= 0 ? Cat->itemData(i).toString() : QString();
        }
    }
    // A filter that gives no value leaves its field at the default, and so do the dates below
    // while the period box is not ticked.
    if (const auto v = Filters->value(BrandBox)) s.brandId = v->toLongLong();
    if (const auto v = Filters->value(PartyBox)) s.party = v->toLongLong();
    if (const auto v = Filters->value(EmployeeBox)) s.empId = v->toLongLong();
    if (const auto v = Filters->value(JobBox)) s.jobId = v->toLongLong();
    if (Filters->ticked(PeriodBox)) {
        s.from = DateFrom->date();
        s.to = DateTo->date();
    }
    return s;
}

// Tests the item scope first, then the filter boxes, and stops at the first problem, so the user
// gets one message at a time with the focus on the list to correct.
bool ItemSaleProfit::checks(bool print)
{
    if (SelectOpt->isChecked() && SubTypeOpt->isChecked() && chosen(SubList) < 0) {
        m_ctx.messages().information(QStringLiteral("Select sub inventory category to view analysis."),
                                     QStringLiteral("Select Sub Inventory Category"));
        SubList->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // The category is tested only when no sub-category is asked for, because selection() does not
    // use it otherwise.
    if (SelectOpt->isChecked() && !SubTypeOpt->isChecked() && chosen(Cat) < 0) {
        m_ctx.messages().information(QStringLiteral("Select an inventory category to view analysis."), QStringLiteral("Select Category"));
        Cat->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return Filters->check(print);
}

// Returns false only on a database error. An empty result counts as success, so a print goes on
// with no rows.
bool ItemSaleProfit::ShowItemProfits()
{
    ReportData rows;
    try {
        // Read into a local first: on an error the grid and its totals keep what they showed
        // before.
        rows = ItemProfitQuery::read(m_ctx.ZELKconn, selection());
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
        return false;
    }
    m_model->setRows(rows);
    if (m_model->rowCount() > 0) DetailGrid->setCurrentIndex(m_model->index(0, 0));
    // Must follow setRows(), since the totals are taken from the grid's new rows.
    DetailTotals->FillDetailTotals();
    return true;
}

void ItemSaleProfit::onDisplay()
{
    if (!checks(false)) return;
    // The result can be ignored, as an error has already been shown and nothing follows.
    ShowItemProfits();
}

void ItemSaleProfit::onPrint()
{
    if (!checks(true)) return;
    // The list is built once; the print groups the same rows.
    m_ctx.DetailRepRst.clear();
    if (!ShowItemProfits()) return;
    try {
        // Takes the rows just loaded into the grid, so the printed figures are those on the
        // screen.
        m_ctx.DetailRepRst = ItemProfitQuery::printData(m_ctx.ZELKconn, selection(), m_model->rows());
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
        return;
    }
    // The dates are passed along with the state of the period box, because the date fields hold
    // values even when the period is not used as a filter.
    const ReportLayout layout = ItemProfits::prepared(
        m_ctx, SalePurch::periodLine(Filters->ticked(PeriodBox), DateFrom->date(), DateTo->date(), QDate::currentDate()));
    ReportHandOver::show(m_ctx, layout, m_ctx.DetailRepRst, ReportHandOver::ByLine::PrintedBy);
}
