#include "sales/SaleInvoicesPOS.h"

#include "common/controls/AmountEntryBox.h"
#include "common/controls/BoundList.h"
#include "common/controls/CodeLookupBox.h"
#include "common/controls/Controls.h"
#include "common/controls/DocumentFieldBoxes.h"
#include "common/controls/FormTheme.h"
#include "common/controls/SelectAllOnFocus.h"
#include "common/documents/ItemLineGrid.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/session/WindowRegistry.h"
#include "data/Codes.h"
#include "data/DbError.h"
#include "sales/POSInvoiceChecks.h"
#include "sales/SaleInvoice.h"
#include "sales/SaleInvoicePosting.h"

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
#include <QShortcut>
#include <QSqlRecord>
#include <QVBoxLayout>

namespace {

QLabel* caption(QWidget* parent, const QString& text) { return new QLabel(text, parent); }

// The index of a stored list position ("0", "2", ...) within a list of
// count entries; first entry otherwise.
int storedIndex(const QString& text, int count)
{
    bool ok = false;
    const int i = text.trimmed().toInt(&ok);
    return ok && i >= 0 && i < count ? i : 0;
}

} // namespace

DocumentKind SaleInvoicesPOS::documentKind()
{
    DocumentKind k;
    k.tranType = TranSaleInvoice;
    k.viewRight = ViewRight;
    k.lineSlots = 300;
    k.duplicateMessage =
        QStringLiteral("This Serial No. already exists in Sale Invoices. Saving this would create duplicate values.");
    k.openItems = OpenItemTable::Receivable;
    // Numbered with every sale invoice of the year, but only the till's own
    // sales are listed, browsed and opened here.
    k.browseCondition = QStringLiteral("Text12 = '0'");
    k.findWindow = FindWindow;
    return k;
}

SaleInvoicesPOS::SaleInvoicesPOS(LoginContext& ctx, QWidget* parent)
    : DocumentEntryForm(ctx, documentKind(), parent)
{
    setObjectName(Name);
    setWindowTitle(QStringLiteral("Point of Sale Invoices"));

    FormPic = new QWidget(this);
    FormPic->setObjectName(QStringLiteral("FormPic"));

    D1 = makeBox(QStringLiteral("D1"), this, 100);
    D1Dt = makeBox(QStringLiteral("D1Dt"), this, 100);
    D2 = makeBox(QStringLiteral("D2"), this, 100);
    D2Dt = makeBox(QStringLiteral("D2Dt"), this, 100);
    Terms = makeBox(QStringLiteral("Terms"), this, 250);
    InvTypeList = makeDropDownList(QStringLiteral("InvTypeList"), this);
    InvTypeList->addItems({QStringLiteral("P.O.S. Invoice"), QStringLiteral("Sale Invoice"), QStringLiteral("Service Invoice")});

    // The income account is fixed for new sales; a stored sale keeps its own.
    CodeLookupBox::Config income;
    income.codeName = QStringLiteral("IncomeCode");
    income.nameName = QStringLiteral("IncomeAcc");
    income.hasList = false;
    IncomeBox = new CodeLookupBox(ctx, income, this);
    IncomeCode = IncomeBox->codeBox();
    IncomeAcc = IncomeBox->nameBox();

    // The customer is typed, never picked: a code that names no account is
    // replaced by the walk-in customer's when the box is left.
    CodeLookupBox::Config party;
    party.codeName = QStringLiteral("PartyCodeTxt");
    party.nameName = QStringLiteral("PartyNameTxt");
    party.hasList = false;
    party.typedNameCode = AccWalkInCustomer;
    party.fallbackCode = AccWalkInCustomer;
    PartyBox = new CodeLookupBox(ctx, party, this);
    PartyCodeTxt = PartyBox->codeBox();
    PartyNameTxt = PartyBox->nameBox();
    connect(PartyBox, &CodeLookupBox::recognised, this, &SaleInvoicesPOS::partyRecognised);
    connect(PartyBox, &CodeLookupBox::cleared, this, &SaleInvoicesPOS::partyCleared);
    PartyAddress = makeBox(QStringLiteral("PartyAddress"), this, 250);
    PartyTel = makeBox(QStringLiteral("PartyTel"), this, 100);

    EmpList = makeChoiceList(QStringLiteral("EmpList"), this);
    LocationList = makeChoiceList(QStringLiteral("LocationList"), this);
    JobList = makeChoiceList(QStringLiteral("JobList"), this);
    Desc = makeNotesBox(QStringLiteral("Desc"), this, 250);

    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    PayMode = makeDropDownList(QStringLiteral("PayMode"), Picture1);
    PayMode->addItems({QStringLiteral("Cash"), QStringLiteral("Cheque"), QStringLiteral("Credit Card"),
                       QStringLiteral("Demand Draft"), QStringLiteral("Pay Order"), QStringLiteral("Online Transfer")});
    // The debit account: the list offers cash and bank accounts; any account
    // of the cache is taken when typed.
    CodeLookupBox::Config debit;
    debit.accountTypes = {AccTypeCash, AccTypeBanks};
    debit.codeName = QStringLiteral("ACodeTxt");
    debit.nameName = QStringLiteral("Acc");
    debit.listName = QStringLiteral("AccCodeList");
    debit.timerName = QStringLiteral("AListTimer");
    debit.listWidthTwips = 6000;
    AccBox = new CodeLookupBox(ctx, debit, this);
    ACodeTxt = AccBox->codeBox();
    Acc = AccBox->nameBox();

    ItemLineConfig lines;
    lines.lineSlots = kind().lineSlots;
    lines.captions[0] = QStringLiteral("            Item Code");
    lines.stockHistory = false;
    lines.chosenQuantity = Amount::fromUnits(1);
    lines.till = true;
    Grid = new ItemLineGrid(ctx, lines, this);
    Grid->setColumnWidth(ItemLineModel::ColItemName, Grid->columnWidth(ItemLineModel::ColItemName) * 3615 / 4215);
    Grid->setColumnWidth(ItemLineModel::ColItemCode, Grid->columnWidth(ItemLineModel::ColItemCode) * 1995 / 1395);
    connect(Grid, &ItemLineGrid::totalsChanged, this, [this] { DocumentTotals(); });
    connect(Grid, &ItemLineGrid::printRequested, this, [this] {
        if (commandOn(PrintBill[0])) saveRequest(AfterSavePrint);
    });

    Frame1 = makeFrame(QStringLiteral("Frame1"), QStringLiteral("Totals "), this);
    Qtotal = makeAmountBox(QStringLiteral("Qtotal"), Frame1);
    GrTot = makeAmountBox(QStringLiteral("GrTot"), Frame1);
    Disc = makeAmountBox(QStringLiteral("Disc"), Frame1);
    TExc = makeAmountBox(QStringLiteral("TExc"), Frame1);

    TtlFrame = makeFrame(QStringLiteral("TtlFrame"), QString(), this);
    GTotal = makeAmountBox(QStringLiteral("GTotal"), TtlFrame);
    NetTotal = makeAmountBox(QStringLiteral("NetTotal"), TtlFrame);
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
    for (AmountEntryBox* b : {Discount, Carriage}) {
        b->setAlignment(Qt::AlignRight);
        b->onChange = [this] { DocumentTotals(); };
    }
    AmtWords = new QLabel(this);
    AmtWords->setObjectName(QStringLiteral("AmtWords"));
    AmtWords->setWordWrap(true);

    CI = makeButton(QStringLiteral("CI"), QStringLiteral("New Item"), this);
    addCommandButton(CI);
    // The items window reloads the item cache when it closes.
    connect(CI, &QPushButton::clicked, this, [this] {
        if (this->ctx().hasWindows())
            this->ctx().windows().open(WindowNames::ModifyInventory, OpenMode::Modal, RightChartOfInventory);
    });

    // Ctrl+P prints from any control, once per key press, as Ctrl+S saves.
    auto* print = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this);
    print->setContext(Qt::WidgetWithChildrenShortcut);
    print->setAutoRepeat(false);
    connect(print, &QShortcut::activated, this, [this] {
        if (commandOn(PrintBill[0])) saveRequest(AfterSavePrint);
    });

    SelectAllOnFocus({PartyNameTxt, Desc});
    buildLayout();
    ApplyFormTheme(this);
    fillLists();
    startWindow();
}

void SaleInvoicesPOS::buildLayout()
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(FormPic);
    auto* form = new QVBoxLayout(FormPic);

    auto* top = new QHBoxLayout;
    top->addWidget(makeHeading(QStringLiteral("Heading"), QStringLiteral("POINT OF SALE INVOICES"), FormPic, 14));
    top->addStretch(1);
    top->addWidget(caption(FormPic, QStringLiteral("Serial No")));
    top->addWidget(DocNo);
    DocNo->setMaximumWidth(90);
    top->addWidget(PrevBttn);
    top->addWidget(NextBttn);
    top->addSpacing(12);
    top->addWidget(caption(FormPic, QStringLiteral("Date")));
    top->addWidget(TrDate);
    form->addLayout(top);

    auto* header = new QGridLayout;
    header->addWidget(caption(FormPic, QStringLiteral("Customer")), 0, 0);
    header->addWidget(PartyCodeTxt, 0, 1);
    PartyCodeTxt->setMaximumWidth(100);
    header->addWidget(PartyNameTxt, 0, 2, 1, 3);
    header->addWidget(caption(FormPic, QStringLiteral("Employee Reference ")), 1, 0);
    header->addWidget(EmpList, 1, 1, 1, 2);
    header->addWidget(caption(FormPic, QStringLiteral("Inventory Location ")), 1, 3);
    header->addWidget(LocationList, 1, 4);
    header->setColumnStretch(2, 1);
    header->setColumnStretch(4, 1);

    auto* pay = new QGridLayout(Picture1);
    pay->setContentsMargins(0, 0, 0, 0);
    pay->addWidget(caption(Picture1, QStringLiteral("Payment Mode")), 0, 0);
    pay->addWidget(PayMode, 0, 1, 1, 2);
    pay->addWidget(caption(Picture1, QStringLiteral("Debit Account")), 1, 0);
    ACodeTxt->setParent(Picture1);
    Acc->setParent(Picture1);
    pay->addWidget(ACodeTxt, 1, 1);
    ACodeTxt->setMaximumWidth(100);
    pay->addWidget(Acc, 1, 2);
    pay->setColumnStretch(2, 1);

    auto* headRow = new QHBoxLayout;
    headRow->addLayout(header, 3);
    headRow->addWidget(Picture1, 2);
    form->addLayout(headRow);

    form->addWidget(Grid, 1);
    auto* sums = new QHBoxLayout(Frame1);
    sums->setContentsMargins(4, 2, 4, 2);
    for (auto [text, box] : {std::pair{"Quantity", Qtotal}, {"Gross Amount", GrTot}, {"Discount", Disc}, {"Net Amount", TExc}}) {
        sums->addWidget(caption(Frame1, QString::fromLatin1(text)));
        sums->addWidget(box);
    }
    auto* underGrid = new QHBoxLayout;
    Grid->f4Label()->setParent(FormPic);
    underGrid->addWidget(Grid->f4Label());
    underGrid->addStretch(1);
    underGrid->addWidget(Frame1);
    form->addLayout(underGrid);

    auto* bottom = new QHBoxLayout;
    auto* notes = new QGridLayout;
    notes->addWidget(caption(FormPic, QStringLiteral("Remarks")), 0, 0, Qt::AlignTop);
    notes->addWidget(Desc, 0, 1);
    Desc->setMaximumHeight(54);
    notes->addWidget(caption(FormPic, QStringLiteral("Amount in Words:")), 1, 0, Qt::AlignTop);
    notes->addWidget(AmtWords, 1, 1);
    bottom->addLayout(notes, 3);
    auto* totals = new QGridLayout(TtlFrame);
    totals->setContentsMargins(4, 2, 4, 2);
    totals->setVerticalSpacing(2);
    int t = 0;
    for (auto [text, box] : {std::pair<const char*, QLineEdit*>{"Gross Total ", GTotal},
                             {"Additonal Discount ", Discount},
                             {"Sales VAT 5%", Carriage},
                             {"Net Total ", NetTotal}}) {
        totals->addWidget(caption(TtlFrame, QString::fromLatin1(text)), t, 0);
        totals->addWidget(box, t, 1);
        ++t;
    }
    bottom->addWidget(TtlFrame, 2);
    form->addLayout(bottom);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {CI, AddBttn, SaveBttn, CancelBttn, DelBttn, EditBttn, RetBttn, PrintBill[0]}) {
        b->setParent(FormPic);
        buttons->addWidget(b);
    }
    form->addLayout(buttons);

    // Controls the window keeps hidden stay on the form area too.
    for (QWidget* w : {static_cast<QWidget*>(PartyAddress), static_cast<QWidget*>(PartyTel),
                       static_cast<QWidget*>(Terms), static_cast<QWidget*>(IncomeCode), static_cast<QWidget*>(IncomeAcc),
                       static_cast<QWidget*>(JobList), static_cast<QWidget*>(InvTypeList), static_cast<QWidget*>(D1),
                       static_cast<QWidget*>(D1Dt), static_cast<QWidget*>(D2), static_cast<QWidget*>(D2Dt),
                       static_cast<QWidget*>(CancelOption), static_cast<QWidget*>(PrintBill[1])}) {
        w->setParent(FormPic);
        w->hide();
    }
}

void SaleInvoicesPOS::fillLists()
{
    try {
        fillBoundList(JobList, ctx().ZELKconn, BoundListQueries::ActiveJobs);
        fillBoundList(EmpList, ctx().ZELKconn, BoundListQueries::ActiveEmployees);
        fillBoundList(LocationList, ctx().ZELKconn,
                      QStringLiteral("SELECT LocationID, LocationName FROM StockLocation ORDER BY LocationName"));
    } catch (const DbError& e) {
        ctx().messages().error(e);
    }
}

void SaleInvoicesPOS::showEvent(QShowEvent* event)
{
    DocumentEntryForm::showEvent(event);
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!sub) return;
    sub->move(0, 0);
    // The till takes the main window's whole client area when it first shows.
    if (!m_sized && sub->mdiArea()) {
        m_sized = true;
        sub->resize(sub->size().expandedTo(sub->mdiArea()->viewport()->size()));
    }
}

void SaleInvoicesPOS::clearDocument()
{
    Grid->clear();
    InvTypeList->setCurrentIndex(SaleInvoice::PointOfSale);
    PayMode->setCurrentIndex(SaleInvoice::PayModeCash);
    for (QLineEdit* b : {D1, D1Dt, D2, D2Dt}) b->clear();
    IncomeBox->setCode(QString::number(AccSales));
    PartyBox->setCode(QString::number(AccWalkInCustomer));
    AccBox->setCode(QString::number(AccCashInHand));
    JobList->setCurrentIndex(-1);
    JobList->setEditText(QString());
    selectById(LocationList, ctx().SLocation);
    // The walk-in customer's salesman is not proposed for a new sale.
    EmpList->setCurrentIndex(-1);
    EmpList->setEditText(QString());
    Desc->clear();
    m_inTotals = true;
    for (AmountEntryBox* b : {Discount, Carriage}) b->setText(QStringLiteral("0.00"));
    m_inTotals = false;
    Grid->setFocus(Qt::OtherFocusReason);
}

void SaleInvoicesPOS::showDocument(const StoredDocument& doc)
{
    const RowValues& h = doc.header;
    Grid->setStored(doc.lines);
    InvTypeList->setCurrentIndex(storedIndex(h.text(QStringLiteral("Text12")), InvTypeList->count()));
    PayMode->setCurrentIndex(storedIndex(h.text(QStringLiteral("Text11")), PayMode->count()));
    D1->setText(h.text(QStringLiteral("D1")));
    D1Dt->setText(h.text(QStringLiteral("D1Date")));
    D2->setText(h.text(QStringLiteral("D2")));
    D2Dt->setText(h.text(QStringLiteral("D2Date")));
    // The lookups fill names and details first; the stored texts prevail.
    IncomeBox->setCode(h.text(QStringLiteral("PartyCode")));
    PartyBox->setCode(h.text(QStringLiteral("PartyCode2")));
    PartyNameTxt->setText(h.text(QStringLiteral("Text1")));
    PartyAddress->setText(h.text(QStringLiteral("Text2")));
    PartyTel->setText(h.text(QStringLiteral("Text3")));
    AccBox->setCode(h.text(QStringLiteral("Text4")));
    Terms->setText(h.text(QStringLiteral("Nature")));
    selectById(JobList, h.integer(QStringLiteral("JobIDFrom")));
    selectById(LocationList, h.integer(QStringLiteral("LocationTo")));
    selectById(EmpList, h.integer(QStringLiteral("EmpID")));
    Desc->setPlainText(h.text(QStringLiteral("Desc")));
    m_inTotals = true;
    Discount->setText(h.amount(QStringLiteral("Discount")).format(u"#0.00; (#0.00)"));
    Carriage->setText(h.amount(QStringLiteral("Carriage")).format(u"#0.00; (#0.00)"));
    m_inTotals = false;
}

void SaleInvoicesPOS::partyRecognised(const QSqlRecord& row)
{
    PartyAddress->setText(row.value(QStringLiteral("Address")).toString());
    PartyTel->setText(row.value(QStringLiteral("Phone")).toString());
    Terms->setText(row.value(QStringLiteral("CreditTerms")).toString());
    selectById(EmpList, row.value(QStringLiteral("EmpID")).toLongLong());
}

void SaleInvoicesPOS::partyCleared()
{
    PartyNameTxt->clear();
    PartyAddress->clear();
    PartyTel->clear();
    Terms->setText(QStringLiteral("CASH"));
    selectById(EmpList, 0);
}

void SaleInvoicesPOS::DocumentTotals()
{
    if (m_inTotals) return;
    m_inTotals = true;
    ::DocumentTotals::Boxes typed;
    typed.Discount = Discount->text();
    typed.Carriage = Carriage->text();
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
    AmtWords->setText(b.AmtWords);
    m_inTotals = false;
}

void SaleInvoicesPOS::finishEntry() { Grid->finishEditing(); }

SaleInvoice SaleInvoicesPOS::invoice() const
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
    inv.partyAddress = PartyAddress->text();
    inv.partyTel = PartyTel->text();
    inv.debitAccount = ACodeTxt->text();
    inv.payMode = PayMode->currentIndex();
    inv.location = boundId(LocationList);
    inv.employee = boundId(EmpList);
    inv.job = boundId(JobList);
    inv.remarks = Desc->toPlainText();
    inv.cancelled = CancelOption->isChecked();
    inv.grossTotal = GTotal->text();
    inv.discount = Discount->text();
    inv.carriage = Carriage->text();
    inv.netTotal = NetTotal->text();
    // A till sale is paid in full when it is saved.
    inv.received = NetTotal->text();
    inv.balance = QStringLiteral("0.00");
    inv.lines = Grid->lines()->lines();
    return inv;
}

std::optional<Refusal> SaleInvoicesPOS::checkDocument()
{
    POSInvoiceChecks::Input in;
    in.partyName = PartyNameTxt->text();
    in.lists = {LocationList->currentText(), entryTexts(LocationList), JobList->currentText(),
                entryTexts(JobList),        EmpList->currentText(),     entryTexts(EmpList)};
    in.debitAccount = ACodeTxt->text();
    return POSInvoiceChecks::validate(in);
}

DocumentPosting SaleInvoicesPOS::postDocument()
{
    PostingContext pc;
    pc.fyid = ctx().FYID;
    pc.user = ctx().ZELKUser;
    pc.now = QDateTime::currentDateTime();
    pc.invLedger = ctx().InvSI;
    pc.currencySymbol = ctx().CurrencySymbol;
    return SaleInvoicePosting::post(invoice(), pc);
}
