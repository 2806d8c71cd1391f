#include "stock/InventoryTransfers.h"

#include "common/controls/BoundList.h"
#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "common/documents/ItemLineGrid.h"
#include "common/session/LoginContext.h"
#include "data/Codes.h"
#include "stock/StockFindWindows.h"
#include "stock/TransferPosting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

DocumentKind InventoryTransfers::documentKind()
{
    DocumentKind k;
    k.tranType = TranInventoryTransfer;
    k.viewRight = ViewRight;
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
    auto* root = new QVBoxLayout(this);
    root->addWidget(Label2);

    auto* header = new QGridLayout;
    header->addWidget(caption("Serial No"), 0, 0);
    header->addWidget(DocNo, 0, 1);
    header->addWidget(caption("Date"), 0, 2);
    header->addWidget(TrDate, 0, 3);
    header->addWidget(caption("Employee Reference"), 0, 4);
    header->addWidget(EmpList, 0, 5);
    header->addWidget(caption("Transfer From Location"), 1, 0);
    header->addWidget(LocationList1, 1, 1, 1, 3);
    header->addWidget(caption("Transfer To Location "), 1, 4);
    header->addWidget(LocationList2, 1, 5);
    header->addWidget(caption("Transfer From Job No."), 2, 0);
    header->addWidget(JobList1, 2, 1, 1, 3);
    header->addWidget(caption("Transfer To Job No. "), 2, 4);
    header->addWidget(JobList2, 2, 5);
    header->addWidget(caption("Remarks"), 3, 0);
    header->addWidget(Desc, 3, 1, 1, 3);
    header->addWidget(CancelOption, 3, 4);
    header->setColumnStretch(1, 1);
    header->setColumnStretch(3, 1);
    header->setColumnStretch(5, 2);
    root->addLayout(header);

    layOutLinesAndCommands(root, {CI, AddBttn, SaveBttn, CancelBttn, DelBttn, EditBttn, RetBttn, PrintBill[0], PrevBttn,
                                  NextBttn});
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
    selectById(JobList1, h.integer(QStringLiteral("JobIDFrom")));
    selectById(JobList2, h.integer(QStringLiteral("JobIDTo")));
    selectById(LocationList1, h.integer(QStringLiteral("LocationFrom")));
    selectById(LocationList2, h.integer(QStringLiteral("LocationTo")));
    selectById(EmpList, h.integer(QStringLiteral("EmpID")));
    Desc->setText(h.text(QStringLiteral("Desc")));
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
