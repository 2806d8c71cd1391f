#include "stock/InventoryAdjustments.h"

#include "common/controls/BoundList.h"
#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "common/documents/ItemLineGrid.h"
#include "common/printing/VoucherPrint.h"
#include "common/session/LoginContext.h"
#include "data/Columns.h"
#include "stock/AdjustmentPosting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

DocumentKind InventoryAdjustments::documentKind(const AdjustmentKind& kind)
{
    DocumentKind k;
    k.tranType = kind.tranType;
    k.viewRight = ViewRight;
    k.entryRight = MenuRight;
    k.lineSlots = 200;
    k.findWindow = kind.findWindow;
    return k;
}

InventoryAdjustments::InventoryAdjustments(LoginContext& ctx, const AdjustmentKind& kind, QWidget* parent)
    : StockDocumentForm(ctx, documentKind(kind), kind.heading,
                        ItemLineConfig::costed(kind.quantityField, QStringLiteral("ValuationCost2")), *kind.note, parent)
    , m_kind(kind)
{
    setObjectName(kind.windowName);
    setWindowTitle(kind.caption);
    LocationList = makeChoiceList(QStringLiteral("LocationList"), this);
    JobList = makeChoiceList(QStringLiteral("JobList"), this);

    buildLayout();
    ApplyFormTheme(this);
    fillLists({JobList}, {LocationList});
    // The unit costs the item list offers are brought up to date.
    ctx.CostTimer.start();
    startWindow();
}

void InventoryAdjustments::buildLayout()
{
    layOutWindow({{"Inventory Location", LocationList}, {"Job No & Description", JobList}, {"Employee Reference", EmpList}},
                 {CI, AddBttn, SaveBttn, CancelBttn, DelBttn, EditBttn, RetBttn, PrintBill[0], PrintBill[1], PrevBttn,
                  NextBttn});
}

void InventoryAdjustments::clearDocument()
{
    Grid->clear();
    selectById(LocationList, ctx().SLocation);
    selectById(JobList, 0);
    selectById(EmpList, 0);
    Desc->clear();
}

void InventoryAdjustments::showDocument(const StoredDocument& doc)
{
    const RowValues& h = doc.header;
    Grid->setStored(doc.lines);
    selectById(JobList, h.integer(Columns::JobFrom));
    selectById(LocationList, h.integer(Columns::LocationTo));
    selectById(EmpList, h.integer(Columns::Employee));
    Desc->setText(h.text(Columns::Remarks));
}

Adjustment InventoryAdjustments::adjustment() const
{
    Adjustment a;
    a.docNo = DocNo->text();
    a.date = TrDate->date();
    a.location = boundId(LocationList);
    a.job = boundId(JobList);
    a.employee = boundId(EmpList);
    a.remarks = Desc->text();
    a.cancelled = CancelOption->isChecked();
    a.lines = Grid->lines()->lines();
    return a;
}

std::optional<Refusal> InventoryAdjustments::checkDocument()
{
    return DocumentChecks::stockLists({LocationList->currentText(), entryTexts(LocationList)},
                                      {JobList->currentText(), entryTexts(JobList)},
                                      {EmpList->currentText(), entryTexts(EmpList)});
}

DocumentPosting InventoryAdjustments::postDocument()
{
    return AdjustmentPosting::post(m_kind, adjustment(), postingContext());
}

void InventoryAdjustments::printVoucher() { VoucherPrint::print(ctx(), VoucherTranNo, m_kind.tranType); }
