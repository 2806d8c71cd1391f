#include "purchases/PurchaseDocumentForm.h"

#include "common/controls/AmountEntryBox.h"
#include "common/controls/CodeLookupBox.h"
#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "common/controls/BoundList.h"
#include "common/controls/SelectAllOnFocus.h"
#include "common/controls/WindowPlacement.h"
#include "common/documents/DocumentAccountBoxes.h"
#include "common/documents/DocumentFormLayout.h"
#include "common/documents/DocumentLists.h"
#include "common/documents/ItemLineGrid.h"
#include "common/documents/TradeDocumentBoxes.h"
#include "common/documents/OpenDocumentWindow.h"
#include "common/documents/PartyBalanceBox.h"
#include "common/documents/ReferenceLookup.h"
#include "core/documents/DocumentReferences.h"
#include "core/documents/ReturnLimits.h"
#include "common/documents/ReturnNoteParts.h"
#include "core/documents/ReturnHold.h"
#include "common/documents/TotalsBoxes.h"
#include "common/documents/TradeEntryBoxes.h"
#include "common/printing/TemplateReports.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/session/WindowNames.h"
#include "common/session/WindowRegistry.h"
#include "data/Codes.h"
#include "data/Columns.h"
#include "data/DbError.h"
#include "data/Dates.h"
#include "data/NamedDocuments.h"
#include "data/RightIds.h"
#include "purchases/PurchaseChecks.h"
#include "purchases/PurchaseLookups.h"
#include "purchases/PurchasePosting.h"
#include "purchases/PurchasePrint.h"
#include "common/printing/VoucherPrint.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QVBoxLayout>

namespace {

QLabel* caption(QWidget* parent, const QString& text) { return new QLabel(text, parent); }

// The form of the order's date written into a bill's free-text date box.
const QString ReferenceDateFormat = PurchasePosting::ReturnedBillDateFormat;

} // namespace

PurchaseDocumentForm::PurchaseDocumentForm(LoginContext& ctx, const PurchaseKind& kind, QWidget* parent)
    : DocumentEntryForm(ctx, kind.documentKind(), parent)
    , m_kind(kind)
{
    setObjectName(kind.windowName);
    setWindowTitle(kind.caption);
    Heading = makeHeading(QStringLiteral("Heading"), kind.banner, this, 14);

    D1 = makeBox(QStringLiteral("D1"), this, 100);
    D1Dt = makeBox(QStringLiteral("D1Dt"), this, 100);
    D2 = makeBox(QStringLiteral("D2"), this, 100);
    // The order (a debit note's bill) found for the number typed is the one
    // the document names, whatever number it takes later.
    // What a debit note may credit follows the bill it now names.
    ReferenceLookup::namingOnLeaving(
        ctx, D2, [this](std::optional<NamedDocuments::Target> named) { return referenceLookup(named); },
        [this] {
            if (!m_kind.isBill()) DocumentTotals();
        });
    D2Dt = nullptr;
    D2DtDate = nullptr;
    if (kind.referenceDateIsPicker) {
        D2DtDate = ReturnNoteParts::makeReturnedDateBox(QStringLiteral("D2Dt"), this);
    } else {
        D2Dt = makeBox(QStringLiteral("D2Dt"), this, 100);
    }
    Terms = makeBox(QStringLiteral("Terms"), this, 250);
    NoteType = nullptr;
    if (kind.hasNoteType) NoteType = ReturnNoteParts::makeNatureBox(QStringLiteral("Purchase Return (Reduces Inventory)"), this);

    IncomeBox = makeIncomeAccountBox(ctx, this, kind.documentKind().tranType, {AccTypeCostOfSales});
    IncomeCode = IncomeBox->codeBox();
    IncomeAcc = IncomeBox->nameBox();

    // Every vendor's name stays as the chart of accounts gives it (the
    // retail purchase vendor's too).
    PartyBox = makePartyBox(ctx, this, kind.documentKind().tranType, {AccTypeSuppliers});
    PartyCodeTxt = PartyBox->codeBox();
    PartyNameTxt = PartyBox->nameBox();
    connect(PartyBox, &CodeLookupBox::recognised, this, &PurchaseDocumentForm::vendorRecognised);
    connect(PartyBox, &CodeLookupBox::cleared, this, &PurchaseDocumentForm::vendorCleared);
    PartyAddress = makeNotesBox(QStringLiteral("PartyAddress"), this, 250);
    PartyTel = makeBox(QStringLiteral("PartyTel"), this, 100);
    PartyBal = makeAmountBox(QStringLiteral("PartyBal"), this);
    m_balance = new PartyBalanceBox(ctx, PartyBox, PartyBal, this);

    LocationList = makeChoiceList(QStringLiteral("LocationList"), this);
    EmpList = makeChoiceList(QStringLiteral("EmpList"), this);
    JobList = makeChoiceList(QStringLiteral("JobList"), this);
    Desc = makeNotesBox(QStringLiteral("Desc"), this, 250);
    cmbPrint = nullptr;
    if (kind.hasTemplates) {
        cmbPrint = new QComboBox(this);
        cmbPrint->setObjectName(QStringLiteral("cmbPrint"));
    }

    ItemLineConfig lines;
    lines.quantityField = kind.quantityField;
    lines.priceColumn = QStringLiteral("PurchasePrice");
    lines.lineSlots = kind.lineSlots;
    lines.stockPanel = kind.stockPanel;
    lines.listItemsAlone = !kind.isBill(); // the return's list reads the items alone
    lines.quantityNotBelowZero = !kind.isBill(); // a debit note only sends goods back
    lines.priceCaption = QStringLiteral("Purchase Price");
    lines.historyTypes = {TranPurchaseBill};
    lines.historyCaptions = {QStringLiteral("  Bill No."), QStringLiteral("     Date"), QStringLiteral("Vendor"),
                             QStringLiteral(" Quantity"), QStringLiteral("     Rate"), QStringLiteral("    Amount")};
    lines.historyQuantityField = QStringLiteral("StockIn");
    // The balance beside the list counts every line of the item that moves
    // stock in the year, whatever its category.
    lines.panelCountsServices = true;
    lines.shortStockWarning = false;
    lines.vatInclusive = false;
    Grid = new ItemLineGrid(ctx, lines, this);
    Grid->partyCode = [this] { return PartyCodeTxt->text(); };
    Grid->partyName = [this] { return PartyNameTxt->text(); };
    connect(Grid, &ItemLineGrid::totalsChanged, this, [this] { DocumentTotals(); });

    m_totals = new TotalsBoxes(ctx.messages(), PurchaseKind::totals(), kind.quantityTotal, this);
    m_totals->onChange = [this] { DocumentTotals(); };
    Frame1 = m_totals->Frame1;
    Qtotal = m_totals->Qtotal;
    GrTot = m_totals->GrTot;
    Disc = m_totals->Disc;
    TExc = m_totals->TExc;
    TtlFrame = m_totals->TtlFrame;
    GTotal = m_totals->GTotal;
    Discount = m_totals->Discount;
    Carriage = m_totals->Carriage;
    NetTotal = m_totals->NetTotal;
    Received = m_totals->Received;
    Balance = m_totals->Balance;
    AmtWords = m_totals->AmtWords;

    CA = makeButton(QStringLiteral("CA"), QStringLiteral("New Vendor"), this);
    CI = makeButton(QStringLiteral("CI"), QStringLiteral("New Item"), this);
    addCommandButton(CA);
    addCommandButton(CI);
    // The supplier and item windows reload the list caches when they close.
    connect(CA, &QPushButton::clicked, this, [this] {
        if (this->ctx().hasWindows())
            this->ctx().windows().open(WindowNames::ModifySuppliers, OpenMode::Modal, RightChartOfAccounts);
    });
    connect(CI, &QPushButton::clicked, this, [this] {
        if (this->ctx().hasWindows())
            this->ctx().windows().open(WindowNames::ModifyInventory, OpenMode::Modal, RightChartOfInventory);
    });

    SelectAllOnFocus({D1, D1Dt, D2, Desc, PartyAddress, PartyNameTxt, PartyTel, Terms});
    if (D2Dt) SelectAllOnFocus(D2Dt);

    buildLayout();
    setTabOrder();
    ApplyFormTheme(this);
    if (cmbPrint) TemplateReports::offerTemplates(ctx, cmbPrint, TemplateReports::PurchaseReturn);
    fillLists();
    if (!kind.isBill()) {
        // A debit note credits no more than its bill charged for what it
        // sends back: its totals follow the bill it names and its nature.
        m_totals->limit = [this](DocumentTotals::Boxes& b) { limitCredit(b); };
        connect(D2DtDate, &QDateEdit::dateChanged, this, [this] { DocumentTotals(); });
        connect(NoteType, &QComboBox::currentIndexChanged, this, [this] { DocumentTotals(); });
    }
    startWindow();
}

QWidget* PurchaseDocumentForm::open(LoginContext& ctx, const PurchaseKind& kind, qint64 tranNo)
{
    return OpenDocumentWindow(ctx, kind.windowName, kind.openRight, tranNo);
}

void PurchaseDocumentForm::buildLayout()
{
    auto* root = new QVBoxLayout(this);
    root->addWidget(Heading);

    auto* top = new QHBoxLayout;
    DocumentHeaderGrid header(this);
    QWidget* referenceDate = D2Dt ? static_cast<QWidget*>(D2Dt) : static_cast<QWidget*>(D2DtDate);
    header.pair(QStringLiteral("Serial No"), DocNo, QStringLiteral("Date"), TrDate);
    if (m_kind.isBill()) {
        header.pair(QStringLiteral("Vendor Invoice No."), D1, QStringLiteral("Dated "), D1Dt);
        header.pair(m_kind.referenceCaption, D2, QStringLiteral("Dated "), referenceDate);
    } else {
        header.pair(m_kind.referenceCaption, D2, QStringLiteral("Dated "), referenceDate);
        header.pair(QStringLiteral("Vendor Invoice No."), D1, QStringLiteral("Dated "), D1Dt);
        header.whole(QStringLiteral("Nature of Debit Note"), NoteType);
    }
    header.whole(QStringLiteral("Terms of Payment"), Terms);
    header.codeAndName(QStringLiteral("Expense Account"), IncomeCode, IncomeAcc);
    header.pair(QStringLiteral("Inventory Location"), LocationList, QStringLiteral("Employee Reference"), EmpList);
    header.whole(QStringLiteral("Job No & Description"), JobList);
    top->addLayout(header.layout(), 3);

    top->addWidget(makePartyFrame(this, QStringLiteral("Vendor"), {PartyCodeTxt, PartyBal, PartyNameTxt, PartyAddress, PartyTel},
                                  m_kind.telephoneCaption, 60),
                   2);
    root->addLayout(top);

    root->addWidget(Grid, 1);

    // The line sums under the grid.
    layOutLineSums(Frame1, {{QStringLiteral("Quantity"), Qtotal},
                            {QStringLiteral("Gross Amount"), GrTot},
                            {QStringLiteral("Discount"), Disc},
                            {QStringLiteral("Net Amount"), TExc}});
    root->addWidget(Frame1);

    auto* bottom = new QHBoxLayout;
    auto* notes = new QGridLayout;
    notes->addWidget(caption(this, QStringLiteral("Remarks")), 0, 0);
    notes->addWidget(Desc, 0, 1, 1, 3);
    Desc->setMaximumHeight(50);
    notes->addWidget(CancelOption, 1, 1);
    if (cmbPrint) {
        notes->addWidget(caption(this, QStringLiteral("Print Template")), 1, 2);
        notes->addWidget(cmbPrint, 1, 3);
    }
    notes->addWidget(caption(this, QStringLiteral("Amount in Words:")), 2, 0);
    notes->addWidget(AmtWords, 2, 1, 1, 3);
    notes->setColumnStretch(3, 1);
    bottom->addLayout(notes, 3);

    layOutTotalsTwoToARow(TtlFrame,
                          {{QStringLiteral("Additonal Discount "), Discount},
                           {QStringLiteral("Gross Total "), GTotal},
                           {m_kind.vatCaption, Carriage},
                           {QStringLiteral("Net Total "), NetTotal},
                           {QStringLiteral("Amount Paid "), Received},
                           {QStringLiteral("Balance "), Balance}},
                          2, 90);
    bottom->addWidget(TtlFrame, 2);
    root->addLayout(bottom);

    root->addLayout(layOutCommandRows({CA, CI, AddBttn, SaveBttn, CancelBttn, DelBttn, EditBttn, RetBttn, PrintBill[0],
                                       PrintBill[1], PrevBttn, NextBttn}));
}

void PurchaseDocumentForm::setTabOrder()
{
    // The header in the order a vendor's papers are read: the vendor, then
    // the bill's own references (a debit note names the returned bill
    // first), terms and the expense account.
    QList<QWidget*> order{DocNo, TrDate, PartyCodeTxt, PartyNameTxt, PartyAddress, PartyTel};
    if (m_kind.isBill()) order << D1 << D1Dt << D2 << D2Dt;
    else order << D2 << D2DtDate << D1 << D1Dt << NoteType;
    order << Terms << IncomeCode << IncomeAcc << LocationList << EmpList << JobList << Grid << Discount << Carriage
          << Received << Desc << CancelOption;
    if (cmbPrint) order << cmbPrint;
    chainTabOrder(order);
}

void PurchaseDocumentForm::fillLists()
{
    fillHeaderLists(JobList, EmpList, LocationList);
}

void PurchaseDocumentForm::showEvent(QShowEvent* event)
{
    DocumentEntryForm::showEvent(event);
    if (!WindowPlacement::toTopLeft(this)) return;
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    // The window takes the main window's client area when it first shows,
    // so its lines and totals have room.
    if (!m_sized && sub->mdiArea()) {
        m_sized = true;
        sub->resize(sub->size().expandedTo(sub->mdiArea()->viewport()->size()));
    }
}

void PurchaseDocumentForm::clearDocument()
{
    Grid->clear();
    for (QLineEdit* b : {D1, D1Dt, D2}) b->clear();
    if (D2Dt) D2Dt->clear();
    if (D2DtDate) D2DtDate->setDate(QDate::currentDate());
    if (NoteType) NoteType->setCurrentIndex(GoodsReturned);
    IncomeBox->setCode(QString::number(m_kind.expenseAccount));
    // There is no default vendor: an empty code clears the vendor's details
    // and shows the balance "0.00".
    PartyBox->setCode(QString());
    Terms->clear();
    selectById(JobList, 0);
    selectById(LocationList, ctx().SLocation);
    selectById(EmpList, 0);
    Desc->clear();
    m_totals->clear();
}

void PurchaseDocumentForm::prepareDocument(const StoredDocument& doc)
{
    m_balance->prepare(doc);
}

void PurchaseDocumentForm::showDocument(const StoredDocument& doc)
{
    const RowValues& h = doc.header;
    m_balance->hold();
    Grid->setStored(doc.lines);
    showTradeReferences(*this, h);
    if (D2DtDate) ReturnNoteParts::showReturnedDate(D2DtDate, h.text(Columns::Purchase::SourceDate));
    if (NoteType) ReturnNoteParts::showNature(NoteType, h);
    showTradeParty(*this, h);
    m_totals->showStored(h);
    m_balance->showPrepared();
}

void PurchaseDocumentForm::vendorRecognised(const QSqlRecord& row)
{
    PartyAddress->setPlainText(row.value(QStringLiteral("Address")).toString());
    PartyTel->setText(row.value(m_kind.telephoneColumn).toString());
    Terms->setText(row.value(QStringLiteral("CreditTerms")).toString());
}

void PurchaseDocumentForm::vendorCleared()
{
    PartyNameTxt->clear();
    PartyAddress->clear();
    PartyTel->clear();
    Terms->clear();
}

ReferenceLookup::Answer PurchaseDocumentForm::referenceLookup(std::optional<NamedDocuments::Target> named)
{
    // Every exit from the reference box looks again (at the document chosen
    // for its number, once there is one); finding nothing changes nothing.
    if (m_kind.isBill()) {
        const auto order = PurchaseLookups::order(ctx().ZELKconn, ctx().FYID, D2->text(),
                                                  named ? std::optional<qint64>(named->document) : std::nullopt);
        if (!order) return {};
        D2Dt->setText(Dates::format(order->date, ReferenceDateFormat));
        return {NamedDocuments::Target{order->tranNo, 0}, {}, {}, false};
    }
    // Of several bills of the number (a supplier's opening bills), the
    // note's vendor, the supplier's invoice number and the date tell which.
    const ReturnedItems::Shown shown{PartyCodeTxt->text().trimmed().toLongLong(), D2DtDate->date(), D1->text()};
    const auto found = PurchaseLookups::returnedBill(ctx().ZELKconn, ctx().FYID, D2->text(), shown, named);
    if (!found.bill) return {std::nullopt, found.undecided, found.choices, true};
    D1->setText(found.bill->vendorInvoice);
    if (found.bill->vendorInvoiceDate) D1Dt->setText(*found.bill->vendorInvoiceDate);
    if (found.bill->date.isValid()) D2DtDate->setDate(found.bill->date);
    return {found.bill->named, {}, {}, true};
}

void PurchaseDocumentForm::limitCredit(DocumentTotals::Boxes& boxes)
{
    const qint64 own = RecordMode == 0 && openDocument() ? openDocument()->tranNo() : 0;
    const StoredDocument* stored = own ? &*openDocument() : nullptr;
    m_heldBasis = ReturnHold::holdCredit(boxes, *Grid->lines(), ctx().ZELKconn, OpenItemTable::Payable, [this] { return postDocument(); },
                                own, stored, m_totals->rule(), TrDate->date(), PartyCodeTxt->text(), ctx().CurrencyName);
}

void PurchaseDocumentForm::finishEntry() { Grid->finishEditing(); }

void PurchaseDocumentForm::DocumentTotals()
{
    m_totals->compute(Grid->lines()->sums(), TrDate->date(), PartyCodeTxt->text(), ctx().CurrencyName);
}

std::optional<Refusal> PurchaseDocumentForm::checkDocument()
{
    PurchaseChecks::Input in{DocumentChecks::tradeEntry(*PartyBox, *m_totals, LocationList, JobList, EmpList)};
    in.bill = m_kind.isBill();
    in.d1 = D1->text();
    in.d2 = D2->text();
    in.expenseName = IncomeAcc->text();
    if (!in.bill && D2DtDate) {
        in.returnedBillNumbers = PurchaseLookups::returnedBillNumbers(ctx().ZELKconn, ReferenceLookup::named(D2), in.d2);
    }
    if (auto r = PurchaseChecks::validate(in)) return r;
    // A debit note is not dated before the bill it names: refused beside
    // its date.
    if (!in.bill) {
        if (const auto early = DocumentReferences::datedBefore(ctx().ZELKconn, TranPurchaseReturn, postDocument().header))
            return DocumentChecks::cannotSave(*early, TrDate->objectName());
    }
    return std::nullopt;
}

PurchaseDocument PurchaseDocumentForm::document() const
{
    PurchaseDocument d;
    readTradeBoxes(*this, *m_totals, d);
    d.bill = m_kind.isBill();
    if (D2DtDate) d.returnedBillDate = D2DtDate->date();
    if (NoteType) d.nature = ReturnNoteParts::nature(NoteType) == RateAdjustment ? PurchaseDocument::RateAdjustment
                                                                                  : PurchaseDocument::GoodsReturned;
    d.expenseCode = IncomeCode->text();
    d.expenseName = IncomeAcc->text();
    return d;
}

DocumentPosting PurchaseDocumentForm::postDocument()
{
    DocumentPosting p = PurchasePosting::post(document(), postingContext(ctx().InvPB));
    ReferenceLookup::stamp(D2, p.header);
    return p;
}

void PurchaseDocumentForm::printDocument()
{
    printSaved([this](const StoredDocument& saved) { PurchasePrint::print(ctx(), saved, cmbPrint); });
}

void PurchaseDocumentForm::printVoucher() { VoucherPrint::print(ctx(), VoucherTranNo, m_kind.tranType); }
