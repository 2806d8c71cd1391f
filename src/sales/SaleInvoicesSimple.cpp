#include "sales/SaleInvoicesSimple.h"

#include "common/controls/AccountBalanceText.h"
#include "common/controls/AmountEntryBox.h"
#include "common/controls/BoundList.h"
#include "common/controls/CodeLookupBox.h"
#include "common/documents/DocumentConversion.h"
#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "common/documents/DocumentAccountBoxes.h"
#include "common/documents/DocumentLists.h"
#include "common/documents/ItemLineGrid.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/documents/OpenDocumentWindow.h"
#include "common/documents/SaleOrderReference.h"
#include "common/controls/SelectAllOnFocus.h"
#include "common/printing/TemplateReports.h"
#include "common/printing/VoucherPrint.h"
#include "common/session/WindowNames.h"
#include "common/session/WindowRegistry.h"
#include "data/Codes.h"
#include "data/DbError.h"
#include "data/Dates.h"
#include "data/Sql.h"
#include "sales/InvoiceSnapshot.h"
#include "sales/SaleInvoice.h"
#include "sales/SaleInvoiceChecks.h"
#include "sales/SaleInvoicePosting.h"
#include "sales/SaleInvoicePrint.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QComboBox* listBox(QWidget* parent, const char* name, bool editable)
{
    if (editable) return makeChoiceList(QString::fromLatin1(name), parent);
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

QLabel* caption(QWidget* parent, const QString& text) { return new QLabel(text, parent); }

void setIfChanged(QLineEdit* box, const QString& text)
{
    if (box->text() != text) box->setText(text);
}

} // namespace

DocumentKind SaleInvoicesSimple::documentKind()
{
    DocumentKind k;
    k.tranType = TranSaleInvoice;
    k.viewRight = ViewRight;
    k.lineSlots = 200;
    k.duplicateMessage =
        QStringLiteral("This Serial No. already exists in Sale Invoices. Saving this would create duplicate values.");
    k.openItems = OpenItemTable::Receivable;
    k.findWindow = QStringLiteral("FindSalesSimple");
    return k;
}

QWidget* SaleInvoicesSimple::open(LoginContext& ctx, qint64 tranNo)
{
    return OpenDocumentWindow(ctx, Name, ViewRight, tranNo);
}

SaleInvoicesSimple::SaleInvoicesSimple(LoginContext& ctx, QWidget* parent)
    : DocumentEntryForm(ctx, documentKind(), parent)
{
    setObjectName(Name);
    setWindowTitle(QStringLiteral("Sale Invoices"));
    m_totals.walkInCode = AccWalkInCustomer;

    D1 = makeBox(QStringLiteral("D1"), this, 100);
    D1Dt = makeBox(QStringLiteral("D1Dt"), this, 100);
    D2 = makeBox(QStringLiteral("D2"), this, 100);
    D2Dt = makeBox(QStringLiteral("D2Dt"), this, 100);
    Terms = makeBox(QStringLiteral("Terms"), this, 250);
    InvTypeList = listBox(this, "InvTypeList", false);
    InvTypeList->addItems({QStringLiteral("P.O.S. Invoice"), QStringLiteral("Sale Invoice"), QStringLiteral("Service Invoice")});
    SaleOrderReference::follow(ctx, D1, D1Dt);

    IncomeBox = makeIncomeAccountBox(ctx, this, {AccTypeIncome});
    IncomeCode = IncomeBox->codeBox();
    IncomeAcc = IncomeBox->nameBox();

    PartyBox = makePartyBox(ctx, this, {AccTypeCustomers}, AccWalkInCustomer);
    PartyCodeTxt = PartyBox->codeBox();
    PartyNameTxt = PartyBox->nameBox();
    connect(PartyBox, &CodeLookupBox::recognised, this, &SaleInvoicesSimple::partyRecognised);
    connect(PartyBox, &CodeLookupBox::cleared, this, &SaleInvoicesSimple::partyCleared);
    connect(PartyBox, &CodeLookupBox::codeChanged, this, &SaleInvoicesSimple::refreshBalance);
    PartyAddress = makeNotesBox(QStringLiteral("PartyAddress"), this, 250);
    PartyTel = makeBox(QStringLiteral("PartyTel"), this, 100);
    PartyBal = makeAmountBox(QStringLiteral("PartyBal"), this);
    lblTRN = new QLabel(this);
    lblTRN->setObjectName(QStringLiteral("lblTRN"));

    ACodeTxt = makeBox(QStringLiteral("ACodeTxt"), this, 8);
    ACodeTxt->hide();
    PayMode = listBox(this, "PayMode", false);
    PayMode->addItems({QStringLiteral("Cash"), QStringLiteral("Cheque"), QStringLiteral("Credit Card"),
                       QStringLiteral("Demand Draft"), QStringLiteral("Pay Order"), QStringLiteral("Online Transfer")});
    PayMode->hide();
    cmbPrint = listBox(this, "cmbPrint", false);
    cmbPrint->hide();

    LocationList = listBox(this, "LocationList", true);
    EmpList = listBox(this, "EmpList", true);
    JobList = listBox(this, "JobList", true);
    Desc = makeNotesBox(QStringLiteral("Desc"), this, 250);
    ConvLbl = caption(this, QStringLiteral("Converted To:"));
    ConvLbl->setObjectName(QStringLiteral("ConvLbl"));
    ConvLbl2 = new QLabel(this);
    ConvLbl2->setObjectName(QStringLiteral("ConvLbl2"));
    AmtWords = new QLabel(this);
    AmtWords->setObjectName(QStringLiteral("AmtWords"));
    AmtWords->setWordWrap(true);

    ItemLineConfig lines;
    lines.lineSlots = kind().lineSlots;
    Grid = new ItemLineGrid(ctx, lines, this);
    Grid->partyCode = [this] { return PartyCodeTxt->text(); };
    Grid->partyName = [this] { return PartyNameTxt->text(); };
    connect(Grid, &ItemLineGrid::totalsChanged, this, [this] { DocumentTotals(); });

    Frame1 = makeFrame(QStringLiteral("Frame1"), QStringLiteral("Totals "), this);
    Qtotal = makeAmountBox(QStringLiteral("Qtotal"), Frame1);
    GrTot = makeAmountBox(QStringLiteral("GrTot"), Frame1);
    Disc = makeAmountBox(QStringLiteral("Disc"), Frame1);
    TExc = makeAmountBox(QStringLiteral("TExc"), Frame1);

    TtlFrame = makeFrame(QStringLiteral("TtlFrame"), QString(), this);
    GTotal = makeAmountBox(QStringLiteral("GTotal"), TtlFrame);
    NetTotal = makeAmountBox(QStringLiteral("NetTotal"), TtlFrame);
    Balance = makeAmountBox(QStringLiteral("Balance"), TtlFrame);
    Discount = new AmountEntryBox(ctx.messages(), {}, TtlFrame);
    Discount->setObjectName(QStringLiteral("Discount"));
    AmountEntryBox::Config vat;
    vat.allowMinus = true;
    vat.enterFormat = QStringLiteral("#0.00");
    vat.leaveFormat = QStringLiteral("#0.00; (#0.00)");
    vat.invalidMessage = QStringLiteral("Carriage must be a numeric figure.");
    vat.invalidTitle = QStringLiteral("Numeric Carriage");
    Carriage = new AmountEntryBox(ctx.messages(), vat, TtlFrame);
    Carriage->setObjectName(QStringLiteral("Carriage"));
    Received = new AmountEntryBox(ctx.messages(), {}, TtlFrame);
    Received->setObjectName(QStringLiteral("Received"));
    for (AmountEntryBox* b : {Discount, Carriage, Received}) {
        b->setAlignment(Qt::AlignRight);
        b->onChange = [this] { DocumentTotals(); };
    }

    CA = makeButton(QStringLiteral("CA"), QStringLiteral("New Customer"), this);
    CI = makeButton(QStringLiteral("CI"), QStringLiteral("New Item"), this);
    SetBttn = makeButton(QStringLiteral("SetBttn"), QStringLiteral("Print Settings"), this);
    ConvertBttn2 = makeButton(QStringLiteral("ConvertBttn2"), QStringLiteral("Convert D.C."), this);
    ConvertBttn3 = makeButton(QStringLiteral("ConvertBttn3"), QStringLiteral("Convert O.G.P."), this);
    for (QPushButton* b : {CA, CI, SetBttn, ConvertBttn2, ConvertBttn3}) addCommandButton(b);
    // The customers and goods windows reload the list caches when they close.
    connect(CA, &QPushButton::clicked, this, [this] {
        if (this->ctx().hasWindows())
            this->ctx().windows().open(WindowNames::ModifyCustomers, OpenMode::Modal, RightChartOfAccounts);
    });
    connect(CI, &QPushButton::clicked, this, [this] {
        if (this->ctx().hasWindows())
            this->ctx().windows().open(WindowNames::ModifyInventory, OpenMode::Modal, RightChartOfInventory);
    });
    connect(SetBttn, &QPushButton::clicked, this, [this] {
        if (this->ctx().hasWindows()) this->ctx().windows().open(QStringLiteral("InvoiceSettings"), OpenMode::Modal);
    });
    for (const auto& [button, timer, route] :
         {std::tuple{ConvertBttn2, &ConvertTimerDC, SaleInvoiceConversion::Route::DeliveryChallan},
          std::tuple{ConvertBttn3, &ConvertTimerOGP, SaleInvoiceConversion::Route::OutwardGatePass}}) {
        ConversionRoute r;
        r.afterSave = route == SaleInvoiceConversion::Route::DeliveryChallan ? AfterSaveConvertChallan : AfterSaveConvertGatePass;
        r.targetRight = SaleInvoiceConversion::targetRight(route);
        r.cancelledMessage = SaleInvoiceConversion::CancelledMessage;
        r.targetWindow = SaleInvoiceConversion::targetWindow(route);
        r.sourceName = QStringLiteral("sale invoice");
        r.plan = [this, route = route](const StoredDocument&) { return conversionPlan(route); };
        addConversion(button, timer, r);
    }

    SelectAllOnFocus({D1, D1Dt, D2, D2Dt, Desc, PartyAddress, PartyNameTxt, PartyTel, Terms});

    buildLayout();
    ApplyFormTheme(this);
    // The print templates of sale invoices, when custom printing is on; the
    // first is the one every print uses.
    TemplateReports::offerTemplates(ctx, cmbPrint, TemplateReports::SalesInvoice);
    fillLists();
    PartyCreditLimit = Amount();
    startWindow();
}

void SaleInvoicesSimple::buildLayout()
{
    auto* root = new QVBoxLayout(this);
    auto* heading = makeHeading(QStringLiteral("Heading"), QStringLiteral("SALE INVOICES"), this, 14);
    root->addWidget(heading);

    auto* top = new QHBoxLayout;
    auto* header = new QGridLayout;
    int r = 0;
    header->addWidget(caption(this, QStringLiteral("Serial No")), r, 0);
    header->addWidget(DocNo, r, 1);
    header->addWidget(caption(this, QStringLiteral("Date")), r, 2);
    header->addWidget(TrDate, r, 3);
    ++r;
    header->addWidget(caption(this, QStringLiteral("Invoice Type")), r, 0);
    header->addWidget(InvTypeList, r, 1);
    header->addWidget(caption(this, QStringLiteral("Terms of Payment")), r, 2);
    header->addWidget(Terms, r, 3);
    ++r;
    header->addWidget(caption(this, QStringLiteral("Purchase Order No.")), r, 0);
    header->addWidget(D1, r, 1);
    header->addWidget(caption(this, QStringLiteral("Dated ")), r, 2);
    header->addWidget(D1Dt, r, 3);
    ++r;
    header->addWidget(caption(this, QStringLiteral("Delivery Challan No.")), r, 0);
    header->addWidget(D2, r, 1);
    header->addWidget(caption(this, QStringLiteral("Dated ")), r, 2);
    header->addWidget(D2Dt, r, 3);
    ++r;
    header->addWidget(caption(this, QStringLiteral("Income Account")), r, 0);
    header->addWidget(IncomeCode, r, 1);
    header->addWidget(IncomeAcc, r, 2, 1, 2);
    ++r;
    header->addWidget(caption(this, QStringLiteral("Inventory Location")), r, 0);
    header->addWidget(LocationList, r, 1);
    header->addWidget(caption(this, QStringLiteral("Employee Reference")), r, 2);
    header->addWidget(EmpList, r, 3);
    ++r;
    header->addWidget(caption(this, QStringLiteral("Job No & Description")), r, 0);
    header->addWidget(JobList, r, 1, 1, 3);
    top->addLayout(header, 3);

    auto* customer = makeFrame(QStringLiteral("CustomerFrame"), QStringLiteral("Customer"), this);
    auto* cl = new QGridLayout(customer);
    PartyCodeTxt->setParent(customer);
    PartyNameTxt->setParent(customer);
    PartyAddress->setParent(customer);
    PartyTel->setParent(customer);
    PartyBal->setParent(customer);
    lblTRN->setParent(customer);
    cl->addWidget(caption(customer, QStringLiteral("Code")), 0, 0);
    cl->addWidget(PartyCodeTxt, 0, 1);
    cl->addWidget(caption(customer, QStringLiteral("Balance")), 0, 2);
    cl->addWidget(PartyBal, 0, 3);
    cl->addWidget(caption(customer, QStringLiteral("Name")), 1, 0);
    cl->addWidget(PartyNameTxt, 1, 1, 1, 3);
    cl->addWidget(caption(customer, QStringLiteral("Address")), 2, 0);
    cl->addWidget(PartyAddress, 2, 1, 1, 3);
    cl->addWidget(caption(customer, QStringLiteral("Telephone")), 3, 0);
    cl->addWidget(PartyTel, 3, 1);
    cl->addWidget(caption(customer, QStringLiteral("TRN :")), 3, 2);
    cl->addWidget(lblTRN, 3, 3);
    PartyAddress->setMaximumHeight(60);
    top->addWidget(customer, 2);
    root->addLayout(top);

    root->addWidget(Grid, 1);

    auto* sums = new QHBoxLayout(Frame1);
    for (auto [text, box] : {std::pair{"Quantity", Qtotal}, {"Gross Amount", GrTot}, {"Discount", Disc}, {"Net Amount", TExc}}) {
        sums->addWidget(caption(Frame1, QString::fromLatin1(text)));
        sums->addWidget(box);
    }
    root->addWidget(Frame1);

    auto* bottom = new QHBoxLayout;
    auto* notes = new QGridLayout;
    notes->addWidget(caption(this, QStringLiteral("Remarks")), 0, 0);
    notes->addWidget(Desc, 0, 1, 1, 3);
    Desc->setMaximumHeight(60);
    notes->addWidget(CancelOption, 1, 1);
    notes->addWidget(ConvLbl, 1, 2);
    notes->addWidget(ConvLbl2, 1, 3);
    notes->addWidget(caption(this, QStringLiteral("Amount in Words:")), 2, 0);
    notes->addWidget(AmtWords, 2, 1, 1, 3);
    bottom->addLayout(notes, 3);

    auto* totals = new QGridLayout(TtlFrame);
    int t = 0;
    for (auto [text, box] : {std::pair<const char*, QLineEdit*>{"Gross Total ", GTotal},
                             {"Additonal Discount ", Discount},
                             {"Sales VAT 5%", Carriage},
                             {"Net Total ", NetTotal},
                             {"Amount Received ", Received},
                             {"Balance ", Balance}}) {
        totals->addWidget(caption(TtlFrame, QString::fromLatin1(text)), t, 0);
        totals->addWidget(box, t, 1);
        ++t;
    }
    bottom->addWidget(TtlFrame, 1);
    root->addLayout(bottom);

    // Two rows of commands, so the window fits a 1024-pixel screen.
    auto* buttons = new QGridLayout;
    int column = 0;
    for (QPushButton* b : {CA, CI, AddBttn, SaveBttn, CancelBttn, DelBttn, ConvertBttn2, ConvertBttn3, EditBttn, RetBttn,
                           SetBttn, PrintBill[0], PrintBill[1], PrevBttn, NextBttn}) {
        buttons->addWidget(b, column / 8, column % 8);
        ++column;
    }
    root->addLayout(buttons);
}

void SaleInvoicesSimple::fillLists()
{
    try {
        fillDocumentLists(ctx().ZELKconn, JobList, EmpList, LocationList);
    } catch (const DbError& e) {
        ctx().messages().error(e);
    }
}

void SaleInvoicesSimple::showEvent(QShowEvent* event)
{
    DocumentEntryForm::showEvent(event);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->move(0, 0);
}

void SaleInvoicesSimple::clearDocument()
{
    Grid->clear();
    InvTypeList->setCurrentIndex(SaleInvoice::Sale);
    PayMode->setCurrentIndex(0);
    for (QLineEdit* b : {D1, D1Dt, D2, D2Dt}) b->clear();
    IncomeBox->setCode(QString::number(AccSales));
    PartyBox->setCode(QString::number(AccWalkInCustomer));
    selectById(LocationList, ctx().SLocation);
    EmpList->setCurrentIndex(-1);
    EmpList->setEditText(QString());
    Desc->clear();
    ConvLbl->hide();
    ConvLbl2->clear();
    m_inTotals = true;
    for (AmountEntryBox* b : {Discount, Carriage, Received}) b->setText(QStringLiteral("0.00"));
    m_inTotals = false;
}

void SaleInvoicesSimple::prepareDocument(const StoredDocument& doc)
{
    const AccountBalance b = AccountBalanceText(ctx().ZELKconn, doc.header.text(QStringLiteral("PartyCode2")), ctx().FYID);
    m_preparedBalanceText = b.text;
    m_preparedBalance = b.value;
}

void SaleInvoicesSimple::showDocument(const StoredDocument& doc)
{
    const RowValues& h = doc.header;
    m_loading = true;
    Grid->setStored(doc.lines);
    const QString kindText = h.text(QStringLiteral("Text12"));
    InvTypeList->setCurrentIndex(kindText == u"0"   ? SaleInvoice::PointOfSale
                                 : kindText == u"2" ? SaleInvoice::Service
                                                    : SaleInvoice::Sale);
    D1->setText(h.text(QStringLiteral("D1")));
    D1Dt->setText(h.text(QStringLiteral("D1Date")));
    D2->setText(h.text(QStringLiteral("D2")));
    D2Dt->setText(h.text(QStringLiteral("D2Date")));
    // The lookups fill names and details first; the stored texts prevail.
    IncomeBox->setCode(h.text(QStringLiteral("PartyCode")));
    PartyBox->setCode(h.text(QStringLiteral("PartyCode2")));
    PartyNameTxt->setText(h.text(QStringLiteral("Text1")));
    PartyAddress->setPlainText(h.text(QStringLiteral("Text2")));
    PartyTel->setText(h.text(QStringLiteral("Text3")));
    ACodeTxt->setText(h.text(QStringLiteral("Text4")));
    Terms->setText(h.text(QStringLiteral("Nature")));
    selectById(JobList, h.integer(QStringLiteral("JobIDFrom")));
    selectById(LocationList, h.integer(QStringLiteral("LocationTo")));
    selectById(EmpList, h.integer(QStringLiteral("EmpID")));
    ConvLbl2->setText(h.text(QStringLiteral("Text10")));
    ConvLbl->setVisible(!ConvLbl2->text().isEmpty());
    Desc->setPlainText(h.text(QStringLiteral("Desc")));
    m_inTotals = true;
    Discount->setText(h.amount(QStringLiteral("Discount")).format(u"#0.00; (#0.00)"));
    Carriage->setText(h.amount(QStringLiteral("Carriage")).format(u"#0.00; (#0.00)"));
    Received->setText(h.amount(QStringLiteral("Received")).format(u"#0.00; (#0.00)"));
    m_inTotals = false;
    m_loading = false;
    PartyBal->setText(m_preparedBalanceText);
    if (m_preparedBalance) PartyBalanceValue = *m_preparedBalance;
}

void SaleInvoicesSimple::partyRecognised(const QSqlRecord& row)
{
    PartyAddress->setPlainText(row.value(QStringLiteral("Address")).toString());
    PartyTel->setText(row.value(QStringLiteral("Phone")).toString());
    lblTRN->setText(row.value(QStringLiteral("SalesTaxRegnNo")).toString());
    Terms->setText(row.value(QStringLiteral("CreditTerms")).toString());
    PartyCreditLimit = Amount::fromVariant(row.value(QStringLiteral("CreditLimit")));
    selectById(EmpList, row.value(QStringLiteral("EmpID")).toLongLong());
}

void SaleInvoicesSimple::partyCleared()
{
    PartyNameTxt->clear();
    PartyAddress->clear();
    PartyTel->clear();
    Terms->clear();
    lblTRN->clear();
    PartyCreditLimit = Amount();
    selectById(EmpList, 0);
}

void SaleInvoicesSimple::refreshBalance()
{
    if (m_loading) return;
    try {
        const AccountBalance b = AccountBalanceText(ctx().ZELKconn, PartyCodeTxt->text(), ctx().FYID);
        PartyBal->setText(b.text);
        if (b.value) PartyBalanceValue = *b.value;
    } catch (const DbError& e) {
        ctx().messages().error(e);
    }
}

void SaleInvoicesSimple::DocumentTotals()
{
    if (m_inTotals) return;
    m_inTotals = true;
    ::DocumentTotals::Boxes typed;
    typed.Discount = Discount->text();
    typed.Carriage = Carriage->text();
    typed.Received = Received->text();
    const ::DocumentTotals::Boxes b = ::DocumentTotals::compute(m_totals, Grid->lines()->sums(), typed, TrDate->date(),
                                                                PartyCodeTxt->text(), ctx().CurrencyName);
    setIfChanged(Qtotal, b.Qtotal);
    setIfChanged(GrTot, b.GrTot);
    setIfChanged(Disc, b.Disc);
    setIfChanged(TExc, b.TExc);
    setIfChanged(Discount, b.Discount);
    setIfChanged(GTotal, b.GTotal);
    setIfChanged(Carriage, b.Carriage);
    setIfChanged(NetTotal, b.NetTotal);
    setIfChanged(Received, b.Received);
    setIfChanged(Balance, b.Balance);
    AmtWords->setText(b.AmtWords);
    m_inTotals = false;
}

void SaleInvoicesSimple::finishEntry() { Grid->finishEditing(); }

SaleInvoice SaleInvoicesSimple::invoice() const
{
    SaleInvoice inv;
    inv.docNo = DocNo->text();
    inv.date = TrDate->date();
    inv.kind = InvTypeList->currentIndex();
    inv.d1 = D1->text();
    inv.d1Date = D1Dt->text();
    inv.d2 = D2->text();
    inv.d2Date = D2Dt->text();
    inv.terms = Terms->text();
    inv.incomeCode = IncomeCode->text();
    inv.incomeName = IncomeAcc->text();
    inv.partyCode = PartyCodeTxt->text();
    inv.partyName = PartyNameTxt->text();
    inv.partyAddress = PartyAddress->toPlainText();
    inv.partyTel = PartyTel->text();
    inv.debitAccount = ACodeTxt->text();
    inv.location = boundId(LocationList);
    inv.employee = boundId(EmpList);
    inv.job = boundId(JobList);
    inv.remarks = Desc->toPlainText();
    inv.cancelled = CancelOption->isChecked();
    inv.grossTotal = GTotal->text();
    inv.discount = Discount->text();
    inv.carriage = Carriage->text();
    inv.netTotal = NetTotal->text();
    inv.received = Received->text();
    inv.balance = Balance->text();
    inv.lines = Grid->lines()->lines();
    return inv;
}

std::optional<Refusal> SaleInvoicesSimple::checkDocument()
{
    SaleInvoiceChecks::Input in;
    in.incomeName = IncomeAcc->text();
    in.partyCode = PartyCodeTxt->text();
    in.partyName = PartyNameTxt->text();
    in.kind = InvTypeList->currentIndex();
    in.netTotal = NetTotal->text();
    in.received = Received->text();
    in.balance = Balance->text();
    in.location = LocationList->currentText();
    in.locations = entryTexts(LocationList);
    in.job = JobList->currentText();
    in.jobs = entryTexts(JobList);
    in.employee = EmpList->currentText();
    in.employees = entryTexts(EmpList);
    return SaleInvoiceChecks::validate(in);
}

bool SaleInvoicesSimple::confirmDocument()
{
    std::optional<Amount> stored;
    if (RecordMode == 0 && openDocument()) stored = openDocument()->header.amount(QStringLiteral("Balance"));
    if (!SaleInvoiceChecks::exceedsCreditLimit(Balance->text(), PartyCreditLimit, PartyBalanceValue, stored)) return true;
    return ctx().messages().question(SaleInvoiceChecks::CreditLimitQuestion, SaleInvoiceChecks::CreditLimitTitle);
}

DocumentPosting SaleInvoicesSimple::postDocument()
{
    JobRef = boundId(JobList);
    EmployeeRef = boundId(EmpList);
    PayMode->setCurrentIndex(0);
    if (ACodeTxt->text().isEmpty()) ACodeTxt->setText(QString::number(AccCashInHand));
    PostingContext pc;
    pc.fyid = ctx().FYID;
    pc.user = ctx().ZELKUser;
    pc.now = QDateTime::currentDateTime();
    pc.invLedger = ctx().InvSI;
    pc.currencySymbol = ctx().CurrencySymbol;
    return SaleInvoicePosting::post(invoice(), pc);
}

DocumentConversion::Plan SaleInvoicesSimple::conversionPlan(SaleInvoiceConversion::Route route)
{
    // The invoice exactly as saved: the window has kept it, untouched, since.
    SaleInvoiceConversion::Source source;
    source.tranNo = LastSavedTranNo;
    source.invoice = invoice();
    source.lineTotal = TExc->text();
    source.job = JobRef;
    source.cancelState = CancelState;

    SaleInvoiceConversion::Context c;
    c.fyid = ctx().FYID;
    c.user = ctx().ZELKUser;
    c.now = QDateTime::currentDateTime();
    c.date = DocumentConversion::targetDate(ctx().FYStart, ctx().FYEnd, c.now.date());
    c.invLedger = route == SaleInvoiceConversion::Route::DeliveryChallan ? ctx().InvDC : ctx().InvOGP;
    c.defaultLocation = ctx().SLocation;
    return SaleInvoiceConversion::plan(route, source, c);
}

void SaleInvoicesSimple::printDocument()
{
    // The layouts read the saved invoice and what only the window shows of
    // it. However the print ends (a failure has been shown), the window goes
    // on with a new invoice.
    try {
        const InvoiceSnapshot saved = InvoiceSnapshot::read(
            ctx().ZELKconn, VoucherTranNo, {GrTot->text(), Disc->text(), GTotal->text(), AmtWords->text(), lblTRN->text()});
        SaleInvoicePrint::print(ctx(), saved, cmbPrint, choosePrinter);
    } catch (const DbError& e) {
        ctx().messages().error(e);
    }
    NewDocument();
}

void SaleInvoicesSimple::printVoucher() { VoucherPrint::print(ctx(), VoucherTranNo, TranSaleInvoice); }
