#include "stock/InventoryBalances.h"

#include "common/controls/BoundList.h"
#include "common/controls/CodeLookupBox.h"
#include "common/controls/Controls.h"
#include "common/printing/ReportHandOver.h"
#include "core/rows/ListCache.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/session/RightsCheck.h"
#include "common/session/WindowNames.h"
#include "common/session/WindowRegistry.h"
#include "data/Codes.h"
#include "data/Dates.h"
#include "data/DbError.h"
#include "data/RightIds.h"
#include "data/Sql.h"
#include "stock/StockBalancePrint.h"
#include "stock/StockFilters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

namespace {

using StockFilters::LocationBox;
using StockFilters::PeriodBox;
constexpr int BrandBox = 11;

} // namespace

ReportWindowFrame::Description InventoryBalances::description()
{
    Description d;
    d.name = WindowNames::InventoryBalances;
    d.caption = QStringLiteral("Inventory Balances");

    ReportFilterBoxes::Filter period = StockFilters::period(QStringLiteral("For Period          From"),
                                                            QStringLiteral("PeriodOpt"), QStringLiteral("BalDt0"),
                                                            QStringLiteral("BalDt1"));
    period.alwaysOn = true;

    ReportFilterBoxes::Filter brand;
    brand.index = BrandBox;
    brand.caption = QStringLiteral("Brand Name");
    brand.boxName = QStringLiteral("SelectSub");
    brand.listName = QStringLiteral("SubCat");
    brand.rowsSql = QStringLiteral("SELECT BrandID, BrandName FROM Brands ORDER BY BrandName");
    brand.message = QStringLiteral("Select brand name to view balances.");
    brand.printMessage = QStringLiteral("Select brand name to print balances.");
    brand.title = QStringLiteral("Select Brand Name");

    ReportFilterBoxes::Filter location = StockFilters::location(QStringLiteral("Location"), QStringLiteral("Select Location"));
    location.keepFocus = true;

    d.filters = {brand, location, period};
    d.checkOrder = {BrandBox, LocationBox};
    d.periodBox = PeriodBox;
    d.columns = {{QString(), 1425, Qt::AlignHCenter}, {QString(), 4095},
                 {QString(), 1500, Qt::AlignRight},   {QString(), 1200, Qt::AlignRight},
                 {QString(), 1200, Qt::AlignRight},   {QString(), 1500, Qt::AlignRight},
                 {QString(), 600, Qt::AlignHCenter},  {QString(), 1305, Qt::AlignRight},
                 {QString(), 1500, Qt::AlignRight}};
    d.totals = {{QStringLiteral("InvValLbl"), InventoryBalanceModel::ColValue, QStringLiteral("0.00; (0.00)")}};
    d.runAtLoad = false;
    return d;
}

InventoryBalances::InventoryBalances(LoginContext& ctx, QWidget* parent)
    : ReportWindowFrame(ctx, description(), new InventoryBalanceModel, parent)
    , m_model(static_cast<InventoryBalanceModel*>(DetailGrid->model()))
    , m_items(std::make_shared<ListCache>())
{
    ViewBttn->setToolTip(QStringLiteral("View Balances"));
    PrintBttn->setObjectName(QStringLiteral("PrintBttn0"));
    PrintBttn->setText(QStringLiteral("Print Quantities"));
    PrintBttn->setToolTip(QStringLiteral("Print Balances"));
    PrintValuesBttn = makeButton(QStringLiteral("PrintBttn1"), QStringLiteral("Print Values"), this);
    PrintValuesBttn->setToolTip(QStringLiteral("Print Balances"));
    addButton(PrintValuesBttn);
    connect(PrintValuesBttn, &QPushButton::clicked, this, [this] {
        if (runChecks(true)) printBalances(1);
    });

    SubCat = Filters->list(BrandBox);
    SelectSub = Filters->box(BrandBox);
    LocationOpt = Filters->box(LocationBox);
    LocationList = Filters->list(LocationBox);
    BalDt[0] = Filters->dateFrom(PeriodBox);
    BalDt[1] = Filters->dateTo(PeriodBox);

    // The selection: all stock items, a category (or one of its
    // sub-categories), or a range of item codes.
    AllOpt = new QRadioButton(QStringLiteral("All Inventory Items"), this);
    AllOpt->setObjectName(QStringLiteral("AllOpt"));
    SelectOpt = new QRadioButton(QStringLiteral("Select Category"), this);
    SelectOpt->setObjectName(QStringLiteral("SelectOpt"));
    RangeOpt = new QRadioButton(QStringLiteral("Range"), this);
    RangeOpt->setObjectName(QStringLiteral("RangeOpt"));
    AllOpt->setChecked(true);
    Cat = makeChoiceList(QStringLiteral("Cat"), this);
    SubTypeOpt = new QCheckBox(QStringLiteral("Sub Category"), this);
    SubTypeOpt->setObjectName(QStringLiteral("SubTypeOpt"));
    SubList = makeChoiceList(QStringLiteral("SubList"), this);

    // The range boxes recognise stock items only, from the window's own list
    // read once at opening; they share one pick list.
    try {
        m_items->load(ctx.ZELKconn,
                      QStringLiteral("SELECT ItemCode, ItemName FROM StockLevel3 WHERE CatID <> '%1' ORDER BY ItemCode").arg(ServiceCategory),
                      QStringLiteral("ItemCode"));
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
    }
    CodeLookupBox::Config c = CodeLookupBox::stockItem();
    c.codeName = QStringLiteral("CodeFrom");
    c.nameName = QStringLiteral("AccFrom");
    c.listName = QStringLiteral("InvCodeList");
    c.names = m_items;
    FromBox = new CodeLookupBox(ctx, c, this);
    c.codeName = QStringLiteral("CodeTo");
    c.nameName = QStringLiteral("AccTo");
    c.timerName = QStringLiteral("IListTimerTo");
    c.sharedList = FromBox->list();
    ToBox = new CodeLookupBox(ctx, c, this);
    CodeFrom = FromBox->codeBox();
    AccFrom = FromBox->nameBox();
    CodeTo = ToBox->codeBox();
    AccTo = ToBox->nameBox();

    BalCode = makeHiddenBox(QStringLiteral("BalCode"), this);
    DetailTotals->setObjectName(QStringLiteral("LedgerTotals"));
    TtlLbl = DetailTotals->caption();
    TtlLbl->setObjectName(QStringLiteral("TtlLbl"));
    TtlLbl->setText(QStringLiteral("Total Value of Inventory in Hand  ") + ctx.CurrencySymbol);
    InvValLbl = DetailTotals->box(QStringLiteral("InvValLbl"));
    DetailTotals->spanCaption(2);
    fitColumns({InventoryBalanceModel::ColName}, 1016);

    auto* area = new QGridLayout;
    area->addWidget(AllOpt, 0, 0);
    area->addWidget(SelectOpt, 1, 0);
    area->addWidget(Cat, 1, 1, 1, 2);
    area->addWidget(SubTypeOpt, 1, 3);
    area->addWidget(SubList, 1, 4, 1, 2);
    area->addWidget(RangeOpt, 2, 0);
    auto* fromLbl = new QLabel(QStringLiteral("From"), this);
    fromLbl->setObjectName(QStringLiteral("FromLbl"));
    auto* toLbl = new QLabel(QStringLiteral("To"), this);
    toLbl->setObjectName(QStringLiteral("ToLbl"));
    area->addWidget(fromLbl, 2, 1, Qt::AlignRight);
    area->addWidget(CodeFrom, 2, 2);
    area->addWidget(AccFrom, 2, 3, 1, 3);
    area->addWidget(toLbl, 3, 1, Qt::AlignRight);
    area->addWidget(CodeTo, 3, 2);
    area->addWidget(AccTo, 3, 3, 1, 3);
    area->setColumnStretch(5, 1);
    addFilterArea(area);

    for (QRadioButton* o : {AllOpt, SelectOpt, RangeOpt}) connect(o, &QRadioButton::clicked, this, &InventoryBalances::optionClicked);
    connect(SubTypeOpt, &QCheckBox::clicked, this, [this](bool on) { SubList->setEnabled(on); });
    connect(Cat, &QComboBox::currentTextChanged, this, &InventoryBalances::categoryChanged);
    connect(DetailGrid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& i) {
        BalCode->setText(i.isValid() && i.row() < rows().size() ? rows().at(i.row()).ItemCode : QString());
    });
    connect(DetailGrid, &QTableView::doubleClicked, this, &InventoryBalances::openLedger);

    // The load: the lists, the period from the year's first day, the cost
    // recomputation armed; nothing is queried.
    load();
    try {
        Sql q(ctx.ZELKconn, QStringLiteral("SELECT CatID, CatName FROM StockLevel1 WHERE CatID <> :service ORDER BY CatName"));
        q.bind(QStringLiteral(":service"), ServiceCategory).exec();
        while (q.next()) Cat->addItem(q.value(1).toString(), q.value(0));
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
    }
    Cat->setCurrentIndex(-1);
    Cat->setEditText(QString());
    BalDt[0]->setDate(ctx.FYStart);
    for (QWidget* w : std::initializer_list<QWidget*>{Cat, SubTypeOpt, SubList, CodeFrom, CodeTo, AccFrom, AccTo}) w->setEnabled(false);
    ctx.CostTimer.start();
}

InventoryBalances::~InventoryBalances() = default;

QSize InventoryBalances::sizeHint() const { return ReportWindowFrame::sizeHint().expandedTo(QSize(1016, 600)); }

void InventoryBalances::optionClicked()
{
    const bool select = SelectOpt->isChecked();
    const bool range = RangeOpt->isChecked();
    Cat->setEnabled(select);
    if (select) {
        SubTypeOpt->setEnabled(true);
    } else {
        SubTypeOpt->setChecked(false);
    }
    // A ticked "Sub Category" keeps its list usable when the category option
    // is clicked again.
    SubList->setEnabled(select && SubTypeOpt->isChecked());
    for (QWidget* w : std::initializer_list<QWidget*>{CodeFrom, CodeTo, AccFrom, AccTo}) w->setEnabled(range);
}

void InventoryBalances::categoryChanged()
{
    SubList->clear();
    if (const auto cat = boundValue(Cat)) {
        try {
            Sql q(m_ctx.ZELKconn, QStringLiteral("SELECT SubCatID, SubCatName FROM StockLevel2 WHERE CatID = :cat ORDER BY SubCatName"));
            q.bind(QStringLiteral(":cat"), *cat).exec();
            while (q.next()) SubList->addItem(q.value(1).toString(), q.value(0));
        } catch (const DbError& e) {
            m_ctx.messages().error(e);
        }
    }
    SubList->setCurrentIndex(-1);
    SubList->setEditText(QString());
}

bool InventoryBalances::refuse(const QString& text, const QString& title, QWidget* focus)
{
    m_ctx.messages().information(text, title);
    focus->setFocus(Qt::OtherFocusReason);
    return false;
}

bool InventoryBalances::checkSelection(bool print)
{
    const QString action = print ? QStringLiteral("print") : QStringLiteral("view");
    if (SelectOpt->isChecked()) {
        if (SubTypeOpt->isChecked()) {
            if (!boundValue(SubList))
                return refuse(QStringLiteral("Select sub inventory category to %1 balances.").arg(action),
                              QStringLiteral("Select Sub Inventory Category"), SubList);
        } else if (!boundValue(Cat)) {
            return refuse(QStringLiteral("Select an inventory category to %1 balances.").arg(action), QStringLiteral("Select Category"), Cat);
        }
    }
    if (RangeOpt->isChecked()) {
        if (AccFrom->text().isEmpty()) return refuse(QStringLiteral("Select item code to start from."), QStringLiteral("Select Item Code"), CodeFrom);
        if (AccTo->text().isEmpty()) return refuse(QStringLiteral("Select item code to end at."), QStringLiteral("Select Item Code"), CodeTo);
    }
    return true;
}

InventoryBalanceQuery::Selection InventoryBalances::selection() const
{
    using Kind = InventoryBalanceQuery::Selection::Kind;
    InventoryBalanceQuery::Selection s;
    if (SelectOpt->isChecked()) {
        if (SubTypeOpt->isChecked()) {
            s.kind = Kind::SubCategory;
            s.subCatId = boundValue(SubList).value_or(QVariant()).toString();
        } else {
            s.kind = Kind::Category;
        }
        s.catId = boundValue(Cat).value_or(QVariant()).toString();
    } else if (RangeOpt->isChecked()) {
        s.kind = Kind::Range;
        s.codeFrom = CodeFrom->text().trimmed();
        s.codeTo = CodeTo->text().trimmed();
    }
    if (const auto brand = Filters->value(BrandBox)) s.brand = brand->toLongLong();
    if (const auto location = Filters->value(LocationBox)) s.location = location->toLongLong();
    s.from = BalDt[0]->date();
    s.to = BalDt[1]->date();
    return s;
}

bool InventoryBalances::ShowReport()
{
    QList<InventoryBalanceQuery::Row> result;
    try {
        result = InventoryBalanceQuery::read(m_ctx.ZELKconn, m_ctx.FYID, selection());
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
        return false;
    }
    m_model->setRows(std::move(result));
    BalCode->clear();
    return true;
}

void InventoryBalances::ShowBalances()
{
    if (ShowReport()) showResult();
}

void InventoryBalances::TotalInventoryValue() { DetailTotals->FillDetailTotals(); }

std::pair<qint64, int> InventoryBalances::rowDocument(int row) const
{
    Q_UNUSED(row);
    return {0, 0};
}

void InventoryBalances::openLedger()
{
    if (BalCode->text().isEmpty()) return;
    if (!RightsCheck(m_ctx, RightInventoryLedgers)) return;
    if (!m_ctx.hasWindows()) return;
    // A ledger open for another item starts afresh on this one.
    m_ctx.windows().close(WindowNames::InventoryLedgers);
    m_ctx.windows().openOn(WindowNames::InventoryLedgers, OpenMode::Child, {.code = BalCode->text()});
}

ExcelExport::Sheet InventoryBalances::sheet() const
{
    ExcelExport::Sheet s;
    s.title = QStringLiteral("Inventory Balances");
    s.periodLine = QStringLiteral("From ") + Dates::headingFormat(BalDt[0]->date()) + QStringLiteral(" To ")
                   + Dates::headingFormat(BalDt[1]->date());
    s.columns = {
        {10, QStringLiteral("Item Code"), QStringLiteral("itemcode")},
        {40, QStringLiteral("Item Name"), QStringLiteral("itemname")},
        {12, QStringLiteral("Opening Balance"), QStringLiteral("opbal"), ExcelExport::Decimals::Held},
        {12, QStringLiteral("Quantity In"), QStringLiteral("qtyin"), ExcelExport::Decimals::Held},
        {12, QStringLiteral("Quantity Out"), QStringLiteral("qtyout"), ExcelExport::Decimals::Held},
        {12, QStringLiteral("Closing Balance"), QStringLiteral("clbal"), ExcelExport::Decimals::Held},
        {12, QStringLiteral("Unit"), QStringLiteral("unit")},
        {12, QStringLiteral("Cost"), QStringLiteral("valuationcost2"), ExcelExport::Decimals::Held},
        {12, QStringLiteral("Value"), QStringLiteral("itemvalues")},
    };
    for (const InventoryBalanceQuery::Row& r : rows()) s.rows.append(StockBalancePrint::itemRow(r));
    s.totals = {{QStringLiteral("opbal"), TtlLbl->text()}, {QStringLiteral("itemvalues"), InvValLbl->text()}};
    return s;
}

void InventoryBalances::ExportToExcel()
{
    ExcelExport::run(m_ctx.messages(), sheet(), QStringLiteral("InventoryBalances"), WaitPic);
}

void InventoryBalances::printBalances(int index)
{
    const bool values = index == 1;
    const InventoryBalanceQuery::Selection sel = selection();
    const StockBalancePrint::Shape shape =
        RangeOpt->isChecked() ? StockBalancePrint::Shape::Range : StockBalancePrint::Shape::Grouped;
    ReportData data;
    try {
        data = shape == StockBalancePrint::Shape::Range ? StockBalancePrint::rangeData(m_ctx.ZELKconn, m_ctx.FYID, sel)
                                                        : StockBalancePrint::groupedData(m_ctx.ZELKconn, m_ctx.FYID, sel);
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
        return;
    }
    StockBalancePrint::Headings h;
    h.from = BalDt[0]->date();
    h.to = BalDt[1]->date();
    h.brand = SelectSub->isChecked();
    h.brandName = SubCat->currentText();
    h.location = LocationOpt->isChecked();
    h.locationName = LocationList->currentText();
    ReportHandOver::show(m_ctx, StockBalancePrint::prepared(m_ctx, shape, values, h), data, ReportHandOver::ByLine::PrintedBy);
    // When the preview closes the grid follows the current choices.
    ShowBalances();
}
