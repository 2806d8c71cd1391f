#include "sales/SaleInvoicesPOS.h"

#include "common/controls/AmountEntryBox.h"
#include "common/documents/TotalsBoxes.h"
#include "common/documents/LineGridEditing.h"
#include "common/controls/BoundList.h"
#include "common/controls/CodeLookupBox.h"
#include "common/controls/Controls.h"
#include "common/controls/DocumentFieldBoxes.h"
#include "common/controls/FormTheme.h"
#include "common/documents/DocumentAccountBoxes.h"
#include "common/controls/SelectAllOnFocus.h"
#include "common/documents/ItemLineGrid.h"
#include "common/session/CompanySettings.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/session/WindowRegistry.h"
#include "data/Codes.h"
#include "data/Columns.h"
#include "data/DbError.h"
#include "common/printing/DocumentPrintDispatch.h"
#include "common/printing/ReportHandOver.h"
#include "sales/TillReceiptRoll.h"
#include "sales/InvoiceSnapshot.h"
#include "sales/POSInvoiceChecks.h"
#include "sales/POSInvoicePosting.h"
#include "sales/SaleInvoice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QKeyEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSqlRecord>
#include <QVBoxLayout>

namespace {

QLabel* caption(QWidget* parent, const QString& text) { return new QLabel(text, parent); }

} // namespace

DocumentKind SaleInvoicesPOS::documentKind()
{
    DocumentKind k;
    k.tranType = TranSaleInvoice;
    k.viewRight = ViewRight;
    k.entryRight = MenuRight;
    k.lineSlots = 300;
    k.duplicateMessage =
        QStringLiteral("This Serial No. already exists in Sale Invoices. Saving this would create duplicate values.");
    k.openItems = OpenItemTable::Receivable;
    // Numbered with every sale invoice of the year, but only the till's own
    // sales are listed, browsed and opened here.
    k.browseCondition = QStringLiteral("Text12 = '0'");
    k.findWindow = QStringLiteral("FindSalesPOS");
    return k;
}

SaleInvoiceForm::Setup SaleInvoicesPOS::setup()
{
    Setup s;
    s.newKind = SaleInvoice::PointOfSale;
    // The income account is fixed for new sales; a stored sale keeps its own.
    s.income = incomeAccountConfig(TranSaleInvoice, {AccTypeIncome});
    s.income.hasList = false;
    // The customer is typed, never picked: a code that names no account is
    // replaced by the walk-in customer's when the box is left.
    s.party = partyConfig(TranSaleInvoice, {}, AccWalkInCustomer);
    s.party.hasList = false;
    s.party.fallbackCode = AccWalkInCustomer;
    s.lines.captions[0] = QStringLiteral("            Item Code");
    s.lines.stockHistory = false;
    s.lines.chosenQuantity = Amount::fromUnits(1);
    s.lines.till = true;
    // The change is what is handed over beyond the net total.
    s.totals.balanceIsChange = true;
    // At the counter the shelf price is what the customer pays: the VAT is
    // part of the total, never added to it.
    s.vatPartOfTotal = true;
    return s;
}

SaleInvoicesPOS::SaleInvoicesPOS(LoginContext& ctx, QWidget* parent)
    : SaleInvoiceForm(ctx, documentKind(), setup(), parent)
{
    setObjectName(Name);
    setWindowTitle(QStringLiteral("Point of Sale Invoices"));

    FormPic = new QWidget(this);
    FormPic->setObjectName(QStringLiteral("FormPic"));
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    // The debit account: the list offers cash and bank accounts, and typed,
    // the box takes what a sale's debit account takes.
    CodeLookupBox::Config debit =
        documentAccountConfig(TranSaleInvoice, Columns::SaleInvoice::DebitAccount, {AccTypeCash, AccTypeBanks});
    debit.codeName = QStringLiteral("ACodeTxt");
    debit.nameName = QStringLiteral("Acc");
    debit.listName = QStringLiteral("AccCodeList");
    debit.timerName = QStringLiteral("AListTimer");
    debit.listWidthTwips = 6000;
    AccBox = new CodeLookupBox(ctx, debit, this);
    ACodeTxt = AccBox->codeBox();
    Acc = AccBox->nameBox();

    Grid->setColumnWidth(ItemLineModel::ColItemName, Grid->columnWidth(ItemLineModel::ColItemName) * 3615 / 4215);
    Grid->setColumnWidth(ItemLineModel::ColItemCode, Grid->columnWidth(ItemLineModel::ColItemCode) * 1995 / 1395);
    connect(Grid, &ItemLineGrid::printRequested, this, [this] {
        if (commandOn(PrintBill[0])) saveRequest(AfterSavePrint);
    });
    connect(PayMode, &QComboBox::currentIndexChanged, this, [this] { payModeChosen(); });

    // The tender panel: large type, the change in blue.
    BalPic = new QFrame(this);
    BalPic->setObjectName(QStringLiteral("BalPic"));
    BalPic->setFrameShape(QFrame::Box);
    BalPic->setLineWidth(2);
    BalPic->setAutoFillBackground(true);
    auto* tender = new QGridLayout(BalPic);
    Received->setParent(BalPic);
    Balance->setParent(BalPic);
    QFont big = Received->font();
    big.setPointSize(42);
    big.setBold(true);
    for (QLineEdit* box : {static_cast<QLineEdit*>(Received), Balance}) {
        box->setFont(big);
        box->setAlignment(Qt::AlignRight);
        box->setMinimumWidth(QFontMetrics(big).horizontalAdvance(QStringLiteral("0,000,000.00")));
    }
    QPalette blue = Balance->palette();
    blue.setColor(QPalette::Text, Qt::blue);
    Balance->setPalette(blue);
    QFont captionFont = font();
    captionFont.setPointSize(16);
    captionFont.setBold(true);
    const auto tenderCaption = [&](const QString& text) {
        auto* l = new QLabel(text, BalPic);
        l->setFont(captionFont);
        return l;
    };
    tender->addWidget(tenderCaption(QStringLiteral("Received")), 0, 0);
    tender->addWidget(Received, 0, 1);
    tender->addWidget(tenderCaption(QStringLiteral("Balance")), 1, 0);
    tender->addWidget(Balance, 1, 1);
    Received->installEventFilter(this);
    BalPic->hide();

    // Ctrl+P prints from any control, once per key press, as Ctrl+S saves.
    auto* print = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this);
    print->setContext(Qt::WidgetWithChildrenShortcut);
    print->setAutoRepeat(false);
    connect(print, &QShortcut::activated, this, [this] { commandKey(PrintBill[0], [this] { saveRequest(AfterSavePrint); }); });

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
    // The hint takes two lines where the sums, wide enough for the largest
    // total, leave it less room.
    Grid->f4Label()->setWordWrap(true);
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

void SaleInvoicesPOS::clearDocument()
{
    // A new sale follows every save: the tender panel closes with it.
    BalPic->hide();
    FormPic->setEnabled(true);
    SaleInvoiceForm::clearDocument();
    AccBox->setCode(QString::number(AccCashInHand));
    JobList->setCurrentIndex(-1);
    JobList->setEditText(QString());
    Grid->setFocus(Qt::OtherFocusReason);
}

void SaleInvoicesPOS::showDocument(const StoredDocument& doc)
{
    SaleInvoiceForm::showDocument(doc);
    AccBox->setCode(doc.header.text(Columns::SaleInvoice::DebitAccount));
}

void SaleInvoicesPOS::payModeChosen()
{
    // The card account for a card payment (empty when none is saved), with
    // remarks to say so; cash in hand for any other mode, the remarks left.
    if (PayMode->currentIndex() == SaleInvoice::PayModeCreditCard) {
        AccBox->setCode(UserSettings::cardPaymentAccount());
        Desc->setPlainText(CardSales);
    } else {
        AccBox->setCode(QString::number(AccCashInHand));
    }
}

void SaleInvoicesPOS::saveRequest(int action)
{
    // A refused value still in a cell of the lines stops the sale at once,
    // saying why, before the tender panel.
    if (refusedCellStopsSave(ctx().messages(), this)) return;
    AfterSaveAction = action;
    // A card sale goes to the checks at once; any other first shows the
    // tender panel.
    if (PayMode->currentIndex() == SaleInvoice::PayModeCreditCard) runChecks();
    else openTender();
}

void SaleInvoicesPOS::runChecks()
{
    Grid->finishEditing();
    ValidateDocument();
    // A refusal leaves the panel open for another try.
    if (BalPic->isVisible()) Received->setFocus(Qt::OtherFocusReason);
}

void SaleInvoicesPOS::openTender()
{
    Grid->finishEditing();
    FormPic->setEnabled(false);
    placeTender();
    BalPic->show();
    BalPic->raise();
    Received->setFocus(Qt::OtherFocusReason);
}

void SaleInvoicesPOS::closeTender()
{
    BalPic->hide();
    FormPic->setEnabled(true);
    Grid->setFocus(Qt::OtherFocusReason);
}

void SaleInvoicesPOS::placeTender()
{
    BalPic->adjustSize();
    const QSize size = BalPic->sizeHint();
    BalPic->setGeometry(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size));
}

void SaleInvoicesPOS::resizeEvent(QResizeEvent* event)
{
    SaleInvoiceForm::resizeEvent(event);
    if (BalPic->isVisible()) placeTender();
}

bool SaleInvoicesPOS::eventFilter(QObject* watched, QEvent* event)
{
    // Enter and Escape belong to the tender box before any shortcut of the
    // main window (whose Escape closes the report preview).
    if (watched == Received && event->type() == QEvent::ShortcutOverride) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
            event->accept();
            return true;
        }
    }
    if (watched == Received && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            runChecks();
            return true;
        }
        if (key == Qt::Key_Escape) {
            closeTender();
            return true;
        }
    }
    return SaleInvoiceForm::eventFilter(watched, event);
}

void SaleInvoicesPOS::partyCleared()
{
    SaleInvoiceForm::partyCleared();
    // A code of no account sells as to a cash customer.
    Terms->setText(QStringLiteral("CASH"));
}

SaleInvoice SaleInvoicesPOS::invoice() const
{
    SaleInvoice inv = SaleInvoiceForm::invoice();
    inv.debitAccount = ACodeTxt->text();
    inv.debitAccountName = Acc->text();
    // A till sale is paid in full when it is saved.
    inv.received = inv.netTotal;
    inv.balance = Amount();
    return inv;
}

std::optional<Refusal> SaleInvoicesPOS::checkDocument()
{
    POSInvoiceChecks::Input in;
    in.partyName = PartyNameTxt->text();
    in.location = {LocationList->currentText(), entryTexts(LocationList)};
    in.job = {JobList->currentText(), entryTexts(JobList)};
    in.employee = {EmpList->currentText(), entryTexts(EmpList)};
    in.debitAccount = ACodeTxt->text();
    in.netTotal = totalsBoxes().figures().net.value_or(Amount());
    in.payMode = PayMode->currentIndex();
    in.tendered = totalsBoxes().figures().received.value_or(Amount());
    if (auto r = POSInvoiceChecks::validate(in)) return r;
    // A card sale into the account the card-payment setting chose: that
    // account still under its code, and a cash or bank account.
    if (const auto card = cardSetting()) return POSInvoiceChecks::cardAccount(ctx().ZELKconn, *card);
    return std::nullopt;
}

bool SaleInvoicesPOS::checksAccountItself(const CodeLookupBox* box) const { return box == AccBox && cardSetting().has_value(); }

std::optional<POSInvoiceChecks::CardSetting> SaleInvoicesPOS::cardSetting() const
{
    if (PayMode->currentIndex() != SaleInvoice::PayModeCreditCard) return std::nullopt;
    POSInvoiceChecks::CardSetting card{UserSettings::cardPaymentAccount().trimmed(), UserSettings::cardPaymentAccountKey(),
                                       UserSettings::cardPaymentAccountName()};
    // A debit account typed over the setting's is the box's own.
    if (card.code.isEmpty() || card.code != ACodeTxt->text().trimmed()) return std::nullopt;
    return card;
}

DocumentPosting SaleInvoicesPOS::postDocument()
{
    DocumentPosting p = POSInvoicePosting::post(invoice(), postingContext());
    // The store refuses the sale, inside its write, when the setting's
    // account is no longer under its code by then.
    if (const auto card = cardSetting(); card && card->key != 0)
        p.chosen.append({MasterReferences::Master::Account, card->code, card->key, card->name, QStringLiteral("card account")});
    return p;
}

InvoiceSnapshot::WindowValues SaleInvoicesPOS::printValues() const
{
    InvoiceSnapshot::WindowValues window = InvoiceSnapshot::WindowValues::of(totalsBoxes().figures(), totalsBoxes().rule());
    window.AmtWords = AmtWords->text();
    window.tendered = totalsBoxes().figures().received.value_or(Amount());
    window.change = totalsBoxes().figures().balance.value_or(Amount());
    return window;
}

void SaleInvoicesPOS::printDocument()
{
    // The sale is saved: the tender panel closes. The receipt reads the saved
    // sale with the tender and change the panel showed; however the print
    // ends (a failure has been shown), a new sale follows.
    const InvoiceSnapshot::WindowValues window = printValues();
    BalPic->hide();
    FormPic->setEnabled(true);
    try {
        const InvoiceSnapshot saved = InvoiceSnapshot::read(ctx().ZELKconn, VoucherTranNo, window);
        const auto receipt = [&] {
            return ReportHandOver::compose(TillReceiptRoll::prepared(ctx(), saved), ctx(), saved.lines, ReportHandOver::ByLine::PreparedBy);
        };
        DocumentPrintDispatch::printReceipt(ctx(), VoucherTranNo, receipt, UserSettings::posPrinter(), choosePrinter);
    } catch (const DbError& e) {
        ctx().messages().error(e);
    }
    NewDocument();
}
