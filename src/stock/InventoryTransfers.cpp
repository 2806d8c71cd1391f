#include "stock/InventoryTransfers.h"

#include "common/controls/BoundList.h"
#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "common/documents/ItemLineGrid.h"
#include "common/session/LoginContext.h"
#include "data/Codes.h"
#include "data/Columns.h"
#include "stock/StockFindWindows.h"
#include "stock/TransferPosting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

DocumentKind InventoryTransfers::documentKind()
{
    DocumentKind k;
    k.tranType = TranInventoryTransfer;
    k.viewRight = ViewRight;
    k.entryRight = MenuRight;
    k.lineSlots = 200;
    k.findWindow = StockFindWindows::FindTransfers;
    return k;
}

InventoryTransfers::InventoryTransfers(LoginContext& ctx, QWidget* parent)
    : StockDocumentForm(ctx, documentKind(), QStringLiteral("INVENTORY TRANSFERS"),
                        ItemLineConfig::costed(QStringLiteral("StockOut"), QStringLiteral("PurchasePrice")), StockNote::transfer(), parent)
{
    setObjectName(Name);
    setWindowTitle(QStringLiteral("Inventory Transfers"));
    LocationList1 = makeChoiceList(QStringLiteral("LocationList1"), this);
    LocationList2 = makeChoiceList(QStringLiteral("LocationList2"), this);
    JobList1 = makeChoiceList(QStringLiteral("JobList1"), this);
    JobList2 = makeChoiceList(QStringLiteral("JobList2"), this);
    // A transfer has no voucher.
    PrintBill[1]->hide();

    buildLayout();
    ApplyFormTheme(this);
    fillLists({JobList1, JobList2}, {LocationList1, LocationList2});
    startWindow();
}

void InventoryTransfers::buildLayout()
{
    layOutWindow({{"Employee Reference", EmpList},
                  {"Transfer From Location", LocationList1},
                  {"Transfer To Location ", LocationList2},
                  {"Transfer From Job No.", JobList1},
                  {"Transfer To Job No. ", JobList2}},
                 {CI, AddBttn, SaveBttn, CancelBttn, DelBttn, EditBttn, RetBttn, PrintBill[0], PrevBttn, NextBttn});
}

void InventoryTransfers::clearDocument()
{
    Grid->clear();
    selectById(LocationList1, ctx().SLocation);
    selectById(LocationList2, ctx().SLocation);
    for (QComboBox* list : {JobList1, JobList2, EmpList}) selectById(list, 0);
    Desc->clear();
}

void InventoryTransfers::showDocument(const StoredDocument& doc)
{
    const RowValues& h = doc.header;
    // Only the out rows are the transfer's lines; the in rows mirror them.
    Grid->setStored(TransferPosting::outRows(doc.lines));
    selectById(JobList1, h.integer(Columns::JobFrom));
    selectById(JobList2, h.integer(Columns::JobTo));
    selectById(LocationList1, h.integer(Columns::LocationFrom));
    selectById(LocationList2, h.integer(Columns::LocationTo));
    selectById(EmpList, h.integer(Columns::Employee));
    Desc->setText(h.text(Columns::Remarks));
}

Transfer InventoryTransfers::transfer() const
{
    Transfer t;
    t.docNo = DocNo->text();
    t.date = TrDate->date();
    t.locationFrom = boundId(LocationList1);
    t.locationTo = boundId(LocationList2);
    t.jobFrom = boundId(JobList1);
    t.jobTo = boundId(JobList2);
    t.employee = boundId(EmpList);
    t.remarks = Desc->text();
    t.cancelled = CancelOption->isChecked();
    t.lines = Grid->lines()->lines();
    return t;
}

std::optional<Refusal> InventoryTransfers::checkDocument()
{
    const auto choice = [](const QComboBox* list) { return DocumentChecks::Choice{list->currentText(), entryTexts(list)}; };
    return TransferChecks::lists(choice(LocationList1), choice(LocationList2), choice(JobList1), choice(JobList2),
                                 choice(EmpList));
}

DocumentPosting InventoryTransfers::postDocument() { return TransferPosting::post(transfer(), postingContext()); }
