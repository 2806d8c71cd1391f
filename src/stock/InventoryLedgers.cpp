#include "stock/InventoryLedgers.h"

#include "common/controls/CodeLookupBox.h"
#include "common/controls/Controls.h"
#include "common/printing/LedgerPeriodLine.h"
#include "common/printing/PrintedQuantity.h"
#include "common/printing/ReportHandOver.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/session/WindowNames.h"
#include "common/session/WindowRegistry.h"
#include "data/DbError.h"
#include "data/RightIds.h"
#include "stock/StockFilters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {

// The boxes of the window, by their numbers in the frame.
constexpr int ItemInput = 0;
using StockFilters::LocationBox;
using StockFilters::PeriodBox;

} // namespace

ReportWindowFrame::Description InventoryLedgers::description()
{
    using Input = ReportFilterBoxes::Input;
    Description d;
    d.name = WindowNames::InventoryLedgers;
    d.caption = QStringLiteral("Inventory Ledgers");

    ReportFilterBoxes::Filter item;
    item.index = ItemInput;
    item.caption = QStringLiteral("Select Item");
    item.boxName = QStringLiteral("ItemOpt");
    item.input = Input::Item;
    item.alwaysOn = true;
    item.message = QStringLiteral("Select a valid inventory item to view ledger.");
    item.printMessage = QStringLiteral("Select a valid inventory item to print ledger.");
    item.title = QStringLiteral("Invalid Item");

    ReportFilterBoxes::Filter period = StockFilters::period(QStringLiteral("Period From"), QStringLiteral("DateOpt"),
                                                            QStringLiteral("LedgerDt0"), QStringLiteral("LedgerDt1"));
    ReportFilterBoxes::Filter location =
        StockFilters::location(QStringLiteral("Inventory Location"), QStringLiteral("Invalid Location"));

    d.filters = {item, period, location};
    // The item first, then the location.
    d.checkOrder = {ItemInput, LocationBox};
    d.periodBox = PeriodBox;
    d.columns = {{QString(), 1005, Qt::AlignHCenter}, {QString(), 1005, Qt::AlignHCenter}, {QString(), 1995},
                 {QString(), 1500},                   {QString(), 1200, Qt::AlignRight},   {QString(), 1200, Qt::AlignRight},
                 {QString(), 675, Qt::AlignHCenter},  {QString(), 1140, Qt::AlignRight},   {QString(), 1200, Qt::AlignRight},
                 {QString(), 1005, Qt::AlignRight},   {QString(), 1200, Qt::AlignRight},   {QString(), 1200, Qt::AlignRight}};
    // The totals come from the ledger: the closing balance is no sum.
    ReportTotalsFrame::Box in{QStringLiteral("TotalIn"), ItemLedgerModel::ColIn};
    ReportTotalsFrame::Box out{QStringLiteral("TotalOut"), ItemLedgerModel::ColOut};
    ReportTotalsFrame::Box balance{QStringLiteral("Balance"), ItemLedgerModel::ColBalance};
    in.filledByReport = out.filledByReport = balance.filledByReport = true;
    d.totals = {in, out, balance};
    d.drill = DrillTargets::stockLedger();
    d.runAtLoad = false;
    return d;
}

InventoryLedgers::InventoryLedgers(LoginContext& ctx, QWidget* parent)
    : ReportWindowFrame(ctx, description(), new ItemLedgerModel, parent)
    , m_model(static_cast<ItemLedgerModel*>(DetailGrid->model()))
{
    ItemBox = Filters->lookup(ItemInput);
    ICode = ItemBox->codeBox();
    IName = ItemBox->nameBox();
    DateOpt = Filters->box(PeriodBox);
    LedgerDt[0] = Filters->dateFrom(PeriodBox);
    LedgerDt[1] = Filters->dateTo(PeriodBox);
    LocationOpt = Filters->box(LocationBox);
    LocationList = Filters->list(LocationBox);
    TotalIn = DetailTotals->box(QStringLiteral("TotalIn"));
    TotalOut = DetailTotals->box(QStringLiteral("TotalOut"));
    Balance = DetailTotals->box(QStringLiteral("Balance"));
    DetailTotals->caption()->setText(QStringLiteral("Balance"));
    // With room for their bold captions the twelve columns are wider than
    // the window at 1024 x 768: the party and location columns give up the
    // excess so that the running balance shows.
    fitColumns({ItemLedgerModel::ColParty, ItemLedgerModel::ColLocation}, 1016);

    MultiBttn = makeButton(QStringLiteral("MultiBttn"), QStringLiteral("Print Multiple Ledgers"), this);
    addButton(MultiBttn);
    connect(MultiBttn, &QPushButton::clicked, this, [this] {
        if (m_ctx.hasWindows()) m_ctx.windows().open(WindowNames::PrintBins, OpenMode::Modal, RightInventoryLedgers);
    });

    OBLbl1 = new QLabel(this);
    OBLbl1->setObjectName(QStringLiteral("OBLbl1"));
    OBLbl2 = new QLabel(this);
    OBLbl2->setObjectName(QStringLiteral("OBLbl2"));
    OBLbl2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    OBLbl2->setMinimumWidth(OBLbl2->fontMetrics().horizontalAdvance(QStringLiteral("(000,000.00)")));
    auto* bf = new QHBoxLayout;
    bf->addStretch(1);
    bf->addWidget(OBLbl1);
    bf->addWidget(OBLbl2);
    addAboveGrid(bf);

    // The load: the locations and the default period. A balance window's
    // request for an item follows (showRequest).
    load();
}

void InventoryLedgers::showRequest(const WindowRequest& request, bool opening)
{
    Q_UNUSED(opening);
    if (request.code.isEmpty()) return;
    ItemBox->setCode(request.code);
    LocationOpt->setChecked(false);
    DateOpt->setChecked(false);
    OBLbl1->clear();
    OBLbl2->clear();
    if (ShowReport()) showResult();
}

void InventoryLedgers::ShowItemLedger()
{
    if (ShowReport()) showResult();
}

bool InventoryLedgers::ShowReport()
{
    bool read = true;
    try {
        std::optional<std::pair<QDate, QDate>> period;
        if (DateOpt->isChecked()) period = std::make_pair(LedgerDt[0]->date(), LedgerDt[1]->date());
        std::optional<qint64> location;
        if (const auto v = Filters->value(LocationBox)) location = v->toLongLong();
        m_model->read(m_ctx.ZELKconn, m_ctx.FYID, ICode->text().trimmed(), period, location);
    } catch (const DbError& e) {
        // The model is left empty; the boxes below are emptied with it.
        m_ctx.messages().error(e);
        read = false;
    }
    const ItemLedger& l = m_model->ledger();
    OBLbl1->setText(l.OBLbl1);
    OBLbl2->setText(l.OBLbl2);
    TotalIn->setText(l.TotalIn);
    TotalOut->setText(l.TotalOut);
    Balance->setText(l.Balance);
    return read;
}

QSize InventoryLedgers::sizeHint() const { return ReportWindowFrame::sizeHint().expandedTo(QSize(1016, 600)); }

std::pair<qint64, int> InventoryLedgers::rowDocument(int row) const
{
    const ItemLedgerRow* r = m_model->row(row);
    return r ? std::pair<qint64, int>{r->tranNo, r->tranType} : std::pair<qint64, int>{0, 0};
}

StockBinRpt::Snapshot InventoryLedgers::snapshot() const
{
    StockBinRpt::Snapshot s;
    s.code = ICode->text();
    s.name = IName->text();
    s.period = DateOpt->isChecked();
    s.from = LedgerDt[0]->date();
    s.to = LedgerDt[1]->date();
    s.location = LocationOpt->isChecked();
    s.locationName = LocationList->currentText();
    s.OBLbl1 = OBLbl1->text();
    // The quantities as the ledger holds them: the boxes show them to the
    // cent, and the print shows every decimal, so that its rows add up.
    s.OBLbl2 = OBLbl2->text().isEmpty() ? QString() : ledger().opening.format(PrintedQuantity::Plain);
    s.Balance = Balance->text().isEmpty() ? QString() : ledger().closing.format(PrintedQuantity::Plain);
    return s;
}

void InventoryLedgers::PrintReport()
{
    const ReportLayout layout = StockBinRpt::prepared(m_ctx, snapshot(), QDate::currentDate());
    // The window keeps its ledger: the layout reads a copy of the rows.
    ReportData rows = StockBinRpt::data(ledger());
    ReportHandOver::show(m_ctx, layout, rows, ReportHandOver::ByLine::PrintedBy);
}

ExcelExport::Sheet InventoryLedgers::sheet(const QDate& today) const
{
    ExcelExport::Sheet s;
    const StockBinRpt::Snapshot shown = snapshot();
    s.title = shown.name;
    s.periodLine = ledgerPeriodLine(shown.period, shown.from, shown.to, today, QStringLiteral(" "));
    s.columns = {
        {12, QStringLiteral("Date"), QStringLiteral("trandate")},
        {10, QStringLiteral("Tran No"), QStringLiteral("tranrefshort")},
        {30, QStringLiteral("Party Name"), QStringLiteral("text1")},
        {20, QStringLiteral("Location"), QStringLiteral("locationname")},
        {12, QStringLiteral("Quantity In"), QStringLiteral("stockin"), ExcelExport::Decimals::Held},
        {12, QStringLiteral("Quantity Out"), QStringLiteral("stockout"), ExcelExport::Decimals::Held},
        {12, QStringLiteral("Unit"), QStringLiteral("unit")},
        {12, QStringLiteral("Rate"), QStringLiteral("rate"), ExcelExport::Decimals::Held},
        {12, QStringLiteral("Gross Amount"), QStringLiteral("grossamt")},
        {12, QStringLiteral("Discount"), QStringLiteral("discamt")},
        {12, QStringLiteral("Net Amount"), QStringLiteral("itemvalue")},
        {12, QStringLiteral("Balance Quantity"), QStringLiteral("balance"), ExcelExport::Decimals::Held},
    };
    // Row 5: the brought-forward line the window shows; its quantity is a
    // number, with the decimals the ledger holds, so that the balances
    // below run on from it.
    ReportRow bf;
    bf.set(QStringLiteral("locationname"), shown.OBLbl1);
    if (!shown.OBLbl2.isEmpty()) bf.set(QStringLiteral("balance"), QVariant::fromValue(ledger().opening));
    s.before = {bf};
    s.rows = StockBinRpt::data(ledger());
    s.totals = {
        {QStringLiteral("stockin"), TotalIn->text()},
        {QStringLiteral("stockout"), TotalOut->text()},
        {QStringLiteral("balance"), Balance->text()},
    };
    return s;
}

void InventoryLedgers::ExportToExcel()
{
    ExcelExport::run(m_ctx.messages(), sheet(QDate::currentDate()), QStringLiteral("InventoryLedger"), WaitPic);
}
