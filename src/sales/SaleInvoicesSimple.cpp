/*
 * Runs the window where sale invoices are typed, browsed, converted and printed, on top of the
 * shared form in SaleInvoiceForm. The constructor makes the extra boxes and commands, places them
 * and starts the window. A customer's code change then brings in that customer's balance, while
 * recognising the account brings in the tax number and credit limit; a stored invoice has its
 * balance read beforehand and handed over when it is shown. The checks, the posting, the
 * conversions and the print all take their figures from the same boxes and totals, so these must
 * still hold the invoice when each of them runs.
 */
#include "sales/SaleInvoicesSimple.h"

#include "core/documents/AccountBalanceText.h"
#include "common/controls/AmountEntryBox.h"
#include "common/controls/BoundList.h"
#include "common/controls/CodeLookupBox.h"
#include "common/documents/TotalsBoxes.h"
#include "core/documents/DocumentConversion.h"
#include "common/controls/Controls.h"
#include "common/controls/DocumentFieldBoxes.h"
#include "common/controls/FormTheme.h"
#include "common/documents/DocumentAccountBoxes.h"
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
#include "data/Columns.h"
#include "data/DbError.h"
#include "data/Dates.h"
#include "data/Sql.h"
#include "sales/InvoiceSnapshot.h"
#include "sales/SaleInvoice.h"
#include "sales/SaleInvoiceChecks.h"
#include "sales/SaleInvoicePosting.h"
#include "sales/SaleInvoicePrint.h"
#include "sales/SaleInvoiceTotals.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The parent owns the label, so callers place it and never delete it.
QLabel* caption(QWidget* parent, const QString& text) { return new QLabel(text, parent); }

} // namespace

// Static because the constructor passes the result to the base class before this object's own
// members exist. Viewing and entering are separate rights here, so a user may hold one without the
// other.
DocumentKind SaleInvoicesSimple::documentKind()
{
    DocumentKind k;
    k.tranType = TranSaleInvoice;
    k.viewRight = ViewRight;
    k.entryRight = MenuRight;
    k.lineSlots = 200;
    k.duplicateMessage =
        QStringLiteral("This Serial No. already exists in Sale Invoices. Saving this would create duplicate values.");
    k.openItems = OpenItemTable::Receivable;
    k.findWindow = QStringLiteral("FindSalesSimple");
    return k;
}

// Also evaluated ahead of the base constructor, so it can use nothing of the window. The income
// box is set up for income accounts, the party box for customers together with the walk-in
// account.
SaleInvoiceForm::Setup SaleInvoicesSimple::setup()
{
    Setup s;
    s.newKind = SaleInvoice::Sale;
    s.income = incomeAccountConfig(TranSaleInvoice, {AccTypeIncome});
    s.party = partyConfig(TranSaleInvoice, {AccTypeCustomers}, AccWalkInCustomer);
    s.totals = SaleInvoiceTotals::rule();
    return s;
}

// Asks for ViewRight rather than MenuRight: a caller that jumps to an invoice by its number needs
// only the right to look at it.
QWidget* SaleInvoicesSimple::open(LoginContext& ctx, qint64 tranNo)
{
    return OpenDocumentWindow(ctx, Name, ViewRight, tranNo);
}

// The order of the steps matters: every box and button must exist before buildLayout places it,
// and startWindow comes last, when the lists are filled and the signals are connected.
SaleInvoicesSimple::SaleInvoicesSimple(LoginContext& ctx, QWidget* parent)
    : SaleInvoiceForm(ctx, documentKind(), setup(), parent)
{
    setObjectName(Name);
    setWindowTitle(QStringLiteral("Sale Invoices"));
    SaleOrderReference::follow(ctx, D1, D1Dt);
    // This also fires while a stored invoice is being shown; refreshBalance leaves at once in that
    // case because m_loading is set.
    connect(PartyBox, &CodeLookupBox::codeChanged, this, &SaleInvoicesSimple::refreshBalance);
    PartyBal = makeAmountBox(QStringLiteral("PartyBal"), this);
    lblTRN = new QLabel(this);
    lblTRN->setObjectName(QStringLiteral("lblTRN"));

    // Hidden but in use: showDocument puts the stored debit account here and invoice() reads it
    // back, so without the box a saved invoice would lose that account when it is saved again.
    ACodeTxt = makeBox(QStringLiteral("ACodeTxt"), this, 8);
    ACodeTxt->hide();
    PayMode->hide();
    cmbPrint = makeDropDownList(QStringLiteral("cmbPrint"), this);
    cmbPrint->hide();
    ConvLbl = caption(this, QStringLiteral("Converted To:"));
    ConvLbl->setObjectName(QStringLiteral("ConvLbl"));
    ConvLbl2 = new QLabel(this);
    ConvLbl2->setObjectName(QStringLiteral("ConvLbl2"));
    // The grid gets functions instead of texts, so it reads the customer that stands in the boxes
    // at the moment it asks, not the one present when the window was built.
    Grid->partyCode = [this] { return PartyCodeTxt->text(); };
    Grid->partyName = [this] { return PartyNameTxt->text(); };

    CA = makeButton(QStringLiteral("CA"), QStringLiteral("New Customer"), this);
    SetBttn = makeButton(QStringLiteral("SetBttn"), QStringLiteral("Print Settings"), this);
    ConvertBttn2 = makeButton(QStringLiteral("ConvertBttn2"), QStringLiteral("Convert D.C."), this);
    ConvertBttn3 = makeButton(QStringLiteral("ConvertBttn3"), QStringLiteral("Convert O.G.P."), this);
    for (QPushButton* b : {CA, SetBttn, ConvertBttn2, ConvertBttn3}) addCommandButton(b);
    // The customers window reloads the account cache when it closes.
    connect(CA, &QPushButton::clicked, this, [this] {
        // With no window registry in the session the click does nothing. The same guard stands on
        // the print settings button.
        if (this->ctx().hasWindows())
            this->ctx().windows().open(WindowNames::ModifyCustomers, OpenMode::Modal, RightChartOfAccounts);
    });
    connect(SetBttn, &QPushButton::clicked, this, [this] {
        if (this->ctx().hasWindows()) this->ctx().windows().open(QStringLiteral("InvoiceSettings"), OpenMode::Modal);
    });
    // One pass per conversion command. The timers are passed by address, so addConversion works on
    // the window's own members and not on copies.
    for (const auto& [button, timer, route] :
         {std::tuple{ConvertBttn2, &ConvertTimerDC, SaleInvoiceConversion::Route::DeliveryChallan},
          std::tuple{ConvertBttn3, &ConvertTimerOGP, SaleInvoiceConversion::Route::OutwardGatePass}}) {
        ConversionRoute r;
        // Two outcomes only: the challan route gets its own after-save action and every other
        // route gets the gate pass one. A third route added to the table would need its own case
        // here.
        r.afterSave = route == SaleInvoiceConversion::Route::DeliveryChallan ? AfterSaveConvertChallan : AfterSaveConvertGatePass;
        r.targetRight = SaleInvoiceConversion::targetRight(route);
        r.cancelledMessage = SaleInvoiceConversion::CancelledMessage;
        r.targetWindow = SaleInvoiceConversion::targetWindow(route);
        r.sourceName = QStringLiteral("sale invoice");
        // The stored document handed in is ignored, as conversionPlan works from the window. The
        // route is captured by an initialiser because a plain capture of a structured binding is
        // not allowed in C++17.
        r.plan = [this, route = route](const StoredDocument&) { return conversionPlan(route); };
        addConversion(button, timer, r);
    }

    SelectAllOnFocus({D1, D1Dt, D2, D2Dt, Desc, PartyAddress, PartyNameTxt, PartyTel, Terms});

    buildLayout();
    // Comes after buildLayout so that the frames, captions and heading created there already exist
    // when the theme is applied.
    ApplyFormTheme(this);
    // The print templates of sale invoices, when custom printing is on; the
    // first is the one every print uses.
    TemplateReports::offerTemplates(ctx, cmbPrint, TemplateReports::SalesInvoice);
    fillLists();
    // Starts with no customer's limit; from here on partyRecognised and partyCleared keep the
    // value in step with the customer.
    PartyCreditLimit = Amount();
    startWindow();
}

// Places boxes that the base class and the constructor have already made, and creates only
// captions, frames and the heading. It also fills m_commandRows, which tabOrder depends on.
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
    // The stretch factors 3 here and 2 on the customer frame share the width: of 1000 pixels the
    // header gets about 600 and the customer about 400, as far as minimum sizes allow.
    top->addLayout(header, 3);

    auto* customer = makeFrame(QStringLiteral("CustomerFrame"), QStringLiteral("Customer"), this);
    auto* cl = new QGridLayout(customer);
    // These boxes were made outside the frame, PartyBal and lblTRN as children of the window
    // itself. They move into the frame because its own grid lays them out.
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

    // Each line total under its caption: side by side, caption and box
    // would need more than a 1024-pixel screen leaves beside the totals
    // once each box holds room for the largest figure.
    auto* sums = new QGridLayout(Frame1);
    sums->setVerticalSpacing(1);
    int sum = 0;
    for (auto [text, box] : {std::pair{"Quantity", Qtotal}, {"Gross Amount", GrTot}, {"Discount", Disc}, {"Net Amount", TExc}}) {
        sums->addWidget(caption(Frame1, QString::fromLatin1(text)), 0, sum);
        sums->addWidget(box, 1, sum);
        ++sum;
    }

    // The line totals, the remarks and the words beside the document's
    // totals, so the lines get the height that is left.
    auto* bottom = new QHBoxLayout;
    auto* notes = new QGridLayout;
    notes->addWidget(Frame1, 0, 0, 1, 4);
    notes->addWidget(caption(this, QStringLiteral("Remarks")), 1, 0);
    notes->addWidget(Desc, 1, 1, 1, 3);
    Desc->setMaximumHeight(60);
    notes->addWidget(CancelOption, 2, 1);
    notes->addWidget(ConvLbl, 2, 2);
    notes->addWidget(ConvLbl2, 2, 3);
    notes->addWidget(caption(this, QStringLiteral("Amount in Words:")), 3, 0, Qt::AlignTop);
    notes->addWidget(AmtWords, 3, 1, 1, 3);
    // Row 4 is empty and takes the spare height, which keeps the rows above it together instead of
    // spreading them out.
    notes->setRowStretch(4, 1);
    bottom->addLayout(notes, 3);

    auto* totals = new QGridLayout(TtlFrame);
    int t = 0;
    // The first pair spells out its type and the others convert to it, so boxes of any class
    // derived from QLineEdit can stand in one list.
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
    // The order here is both the order on screen and the tab order of the commands.
    m_commandRows = {CA, CI, AddBttn, SaveBttn, CancelBttn, DelBttn, ConvertBttn2, ConvertBttn3, EditBttn, RetBttn,
                     SetBttn, PrintBill[0], PrintBill[1], PrevBttn, NextBttn};
    int column = 0;
    for (QPushButton* b : std::as_const(m_commandRows)) {
        // Eight buttons to a row: EditBttn, at index 8, goes to row 1, column 0, and NextBttn, at
        // index 14, to row 1, column 6. There is room for one more before a third row begins.
        buttons->addWidget(b, column / 8, column % 8);
        ++column;
    }
    root->addLayout(buttons);
}

// Relies on buildLayout having run, since m_commandRows is empty before it. The hidden boxes and
// the customer's balance are not stops.
QList<QWidget*> SaleInvoicesSimple::tabOrder() const
{
    // As the boxes stand: the header row by row, the customer's frame beside
    // it, the lines, the remarks and the cancel tick under them, the totals
    // beside those, then the commands row by row.
    QList<QWidget*> order{DocNo,        TrDate,       InvTypeList,  Terms,        D1,       D1Dt,     D2,       D2Dt,
                          IncomeCode,   IncomeAcc,    LocationList, EmpList,      JobList,  PartyCodeTxt, PartyNameTxt,
                          PartyAddress, PartyTel,     Grid,         Desc,         CancelOption, Discount, Carriage, Received};
    for (QPushButton* b : m_commandRows) order << b;
    return order;
}

// The conversion caption belongs to a stored invoice, so it is hidden again here; showDocument
// brings it back only when there is a mark to show.
void SaleInvoicesSimple::clearDocument()
{
    SaleInvoiceForm::clearDocument();
    ConvLbl->hide();
    ConvLbl2->clear();
}

// Reads the customer's balance before the window changes, and showDocument then displays it
// without a query of its own. It must therefore run first for the same document, or an earlier
// customer's balance would appear. A database error is not caught here and goes to the caller.
void SaleInvoicesSimple::prepareDocument(const StoredDocument& doc)
{
    const AccountBalance b = AccountBalanceText(ctx().ZELKconn, doc.header.text(Columns::Trade::Party), ctx().FYID);
    m_preparedBalanceText = b.text;
    m_preparedBalance = b.value;
}

void SaleInvoicesSimple::showDocument(const StoredDocument& doc)
{
    const RowValues& h = doc.header;
    // Filling the form can change the customer code. The flag keeps refreshBalance from querying
    // again for a balance that prepareDocument has already read.
    m_loading = true;
    SaleInvoiceForm::showDocument(doc);
    ACodeTxt->setText(h.text(Columns::SaleInvoice::DebitAccount));
    ConvLbl2->setText(h.text(Columns::Trade::SecondMark));
    ConvLbl->setVisible(!ConvLbl2->text().isEmpty());
    m_loading = false;
    PartyBal->setText(m_preparedBalanceText);
    if (m_preparedBalance) PartyBalanceValue = *m_preparedBalance;
}

// The kind is stored as text, so it is trimmed and compared with the number written out. Padding
// around the number does not matter, and an empty kind never matches.
bool SaleInvoicesSimple::writtenElsewhere(const StoredDocument& doc) const
{
    // The till's sales open here too ("<<", ">>", Find, the drill-downs).
    return doc.header.text(Columns::SaleInvoice::Kind).trimmed() == QString::number(SaleInvoice::PointOfSale);
}

// Both fields are looked up by name in the account's record. One that the record lacks gives an
// invalid value, so the tax number label would simply be empty.
void SaleInvoicesSimple::partyRecognised(const QSqlRecord& row)
{
    SaleInvoiceForm::partyRecognised(row);
    lblTRN->setText(row.value(QStringLiteral("SalesTaxRegnNo")).toString());
    PartyCreditLimit = Amount::fromVariant(row.value(QStringLiteral("CreditLimit")));
}

// Without this reset the previous customer's limit would still be applied in confirmDocument to a
// sale that has no recognised customer.
void SaleInvoicesSimple::partyCleared()
{
    SaleInvoiceForm::partyCleared();
    lblTRN->clear();
    PartyCreditLimit = Amount();
}

void SaleInvoicesSimple::refreshBalance()
{
    if (m_loading) return;
    // This runs from a signal, and an exception must not escape into Qt's event loop, so a
    // database error ends here as a message.
    try {
        const AccountBalance b = AccountBalanceText(ctx().ZELKconn, PartyCodeTxt->text(), ctx().FYID);
        PartyBal->setText(b.text);
        if (b.value) PartyBalanceValue = *b.value;
    } catch (const DbError& e) {
        ctx().messages().error(e);
    }
}

SaleInvoice SaleInvoicesSimple::invoice() const
{
    // The pay mode and the debit account are the window's hidden boxes: a
    // new invoice's are cash (the debit account empty: cash in hand), a
    // stored one keeps its own, a card sale of the till opened here too.
    SaleInvoice inv = SaleInvoiceForm::invoice();
    // Set after the base class has built the invoice, so the window's value is the one that
    // counts. Posting and conversion both call invoice() and so see the same account.
    inv.debitAccount = ACodeTxt->text();
    return inv;
}

// Copies what the boxes show into a plain structure, so the rules in SaleInvoiceChecks need no
// widgets. Each chosen text goes in with the entries its list offers, and a total that has no
// figure goes in as a default Amount.
std::optional<Refusal> SaleInvoicesSimple::checkDocument()
{
    SaleInvoiceChecks::Input in;
    in.incomeName = IncomeAcc->text();
    in.partyCode = PartyCodeTxt->text();
    in.partyName = PartyNameTxt->text();
    // The position in the list is itself the kind, so the entries must keep the order of the kind
    // numbers. Nothing selected gives -1.
    in.kind = InvTypeList->currentIndex();
    const ::DocumentTotals::Figures& totals = totalsBoxes().figures();
    in.netTotal = totals.net.value_or(Amount());
    in.received = totals.received.value_or(Amount());
    in.balance = totals.balance.value_or(Amount());
    in.location = LocationList->currentText();
    in.locations = entryTexts(LocationList);
    in.job = JobList->currentText();
    in.jobs = entryTexts(JobList);
    in.employee = EmpList->currentText();
    in.employees = entryTexts(EmpList);
    return SaleInvoiceChecks::validate(in);
}

// Asks the user only when the credit limit would be exceeded, and the answer decides whether the
// save goes on. With RecordMode 0 and a document open, the balance that invoice already carries is
// passed along, so the check can take it into account; otherwise it stays empty.
bool SaleInvoicesSimple::confirmDocument()
{
    std::optional<Amount> stored;
    if (RecordMode == 0 && openDocument()) stored = openDocument()->header.amount(Columns::Trade::Balance);
    if (!SaleInvoiceChecks::exceedsCreditLimit(totalsBoxes().figures().balance.value_or(Amount()), PartyCreditLimit, PartyBalanceValue, stored)) return true;
    return ctx().messages().question(SaleInvoiceChecks::CreditLimitQuestion, SaleInvoiceChecks::CreditLimitTitle);
}

DocumentPosting SaleInvoicesSimple::postDocument()
{
    // The references are taken from the lists before the posting context is built. JobRef has a
    // second reader: conversionPlan uses it after the save.
    JobRef = boundId(JobList);
    EmployeeRef = boundId(EmpList);
    return SaleInvoicePosting::post(invoice(), postingContext());
}

// Depends on the state a save leaves behind: LastSavedTranNo names the source, and JobRef comes
// from postDocument. It only builds the plan; carrying it out is left to the caller.
DocumentConversion::Plan SaleInvoicesSimple::conversionPlan(SaleInvoiceConversion::Route route)
{
    // The invoice exactly as saved: the window has kept it, untouched, since.
    SaleInvoiceConversion::Source source;
    source.tranNo = LastSavedTranNo;
    source.invoice = invoice();
    source.lineTotal = totalsBoxes().figures().lineTotal.value_or(Amount());
    source.job = JobRef;
    source.cancelState = CancelState;

    SaleInvoiceConversion::Context c;
    c.fyid = ctx().FYID;
    c.user = ctx().ZELKUser;
    // The clock is read once and the target date is derived from that reading, so the two cannot
    // fall on different days around midnight.
    c.now = QDateTime::currentDateTime();
    c.date = DocumentConversion::targetDate(ctx().FYStart, ctx().FYEnd, c.now.date());
    // Each route has its own inventory ledger setting in the session: InvDC for the challan,
    // InvOGP for the gate pass.
    c.invLedger = route == SaleInvoiceConversion::Route::DeliveryChallan ? ctx().InvDC : ctx().InvOGP;
    return SaleInvoiceConversion::plan(route, source, c);
}

// Reads the live totals, words and tax number label, so it has to be called while the invoice is
// still in the window.
InvoiceSnapshot::WindowValues SaleInvoicesSimple::printValues() const
{
    InvoiceSnapshot::WindowValues window = InvoiceSnapshot::WindowValues::of(totalsBoxes().figures(), totalsBoxes().rule());
    window.AmtWords = AmtWords->text();
    window.lblTRN = lblTRN->text();
    return window;
}

void SaleInvoicesSimple::printDocument()
{
    // The layouts read the saved invoice and what only the window shows of
    // it. However the print ends (a failure has been shown), the window goes
    // on with a new invoice.
    try {
        // The snapshot is complete before printing starts, and printing works from it, not from
        // the boxes. The window's values must be taken here, ahead of NewDocument below.
        const InvoiceSnapshot saved = InvoiceSnapshot::read(ctx().ZELKconn, VoucherTranNo, printValues());
        SaleInvoicePrint::print(ctx(), saved, cmbPrint, choosePrinter);
    } catch (const DbError& e) {
        ctx().messages().error(e);
    }
    NewDocument();
}

// Prints the accounting voucher of the same transaction. Unlike printDocument, it leaves the
// invoice in the window.
void SaleInvoicesSimple::printVoucher() { VoucherPrint::print(ctx(), VoucherTranNo, TranSaleInvoice); }
