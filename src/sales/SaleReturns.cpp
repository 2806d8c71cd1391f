#include "sales/SaleReturns.h"

#include "common/controls/AmountEntryBox.h"
#include "common/controls/BoundList.h"
#include "common/controls/Controls.h"
#include "common/controls/DocumentFieldBoxes.h"
#include "common/controls/FormTheme.h"
#include "common/controls/SelectAllOnFocus.h"
#include "common/documents/DocumentAccountBoxes.h"
#include "common/documents/DocumentFormLayout.h"
#include "common/documents/ItemLineGrid.h"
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
#include "common/session/WindowRegistry.h"
#include "data/Codes.h"
#include "data/Columns.h"
#include "data/Dates.h"
#include "data/NamedDocuments.h"
#include "common/printing/VoucherPrint.h"
#include "sales/SaleReturnChecks.h"
#include "sales/SaleReturnLookup.h"
#include "sales/SaleReturnPrint.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel* caption(QWidget* parent, const QString& text) { return new QLabel(text, parent); }

} // namespace

DocumentKind SaleReturns::documentKind()
{
    DocumentKind k;
    k.tranType = TranSaleReturn;
    k.viewRight = ViewRight;
    k.entryRight = MenuRight;
    k.lineSlots = 100;
    k.openItems = OpenItemTable::Receivable;
    k.findWindow = QStringLiteral("FindSReturns");
    // A note takes back no more than its invoice sold, as its save writes it.
    k.writtenCheck = ReturnLimits::writtenCheck(OpenItemTable::Receivable);
    k.workedOutAgain = ReturnLimits::workedOutAgain(OpenItemTable::Receivable);
    k.heldBasis = ReturnLimits::heldBasis(OpenItemTable::Receivable);
    return k;
}

SaleInvoiceForm::Setup SaleReturns::setup()
{
    Setup s;
    s.income = incomeAccountConfig(TranSaleReturn, {AccTypeIncome});
    s.party = partyConfig(TranSaleReturn, {AccTypeCustomers}, AccWalkInCustomer);
    s.lines.quantityField = QStringLiteral("StockIn");
    s.lines.stockPanel = false;
    s.lines.listItemsAlone = true;
    s.lines.shortStockWarning = false;
    s.lines.stockHistory = false;
    s.lines.quantityNotBelowZero = true; // a credit note only takes goods back
    // The credit note credits what its lines charge, to the cent, as the
    // returned invoice did (no rounding to a whole amount); the walk-in
    // customer is always refunded the whole note.
    s.totals.walkInCode = AccWalkInCustomer;
    return s;
}

QWidget* SaleReturns::open(LoginContext& ctx, qint64 tranNo) { return OpenDocumentWindow(ctx, Name, ViewRight, tranNo); }

SaleReturns::SaleReturns(LoginContext& ctx, QWidget* parent)
    : SaleInvoiceForm(ctx, documentKind(), setup(), parent)
{
    // Each show puts the window back at the work area's top-left corner.
    backToTopLeft = true;
    setObjectName(Name);
    setWindowTitle(QStringLiteral("Sale Returns / Credit Notes"));
    Heading = makeHeading(QStringLiteral("Heading"), QStringLiteral("SALE RETURNS / CREDIT NOTES"), this, 14);

    // The returned invoice's date is a date picker here; the shared text box
    // stays hidden and only carries the stored text while a note is opened.
    D1Dt->setObjectName(QStringLiteral("D1DtText"));
    D1Dt->hide();
    D1Date = ReturnNoteParts::makeReturnedDateBox(QStringLiteral("D1Dt"), this);
    // The invoice found for the number typed is the one the note names,
    // whatever number it takes later.
    // What the note may credit follows the invoice it now names.
    ReferenceLookup::namingOnLeaving(
        ctx, D1, [this](std::optional<NamedDocuments::Target> named) { return invoiceLookup(named); }, [this] { DocumentTotals(); });

    NoteType = ReturnNoteParts::makeNatureBox(QStringLiteral("Sale Return (Increases Inventory)"), this);

    PartyBal = makeAmountBox(QStringLiteral("PartyBal"), this);
    m_balance = new PartyBalanceBox(ctx, PartyBox, PartyBal, this);
    cmbPrint = makeDropDownList(QStringLiteral("cmbPrint"), this);
    Grid->partyCode = [this] { return PartyCodeTxt->text(); };
    Grid->partyName = [this] { return PartyNameTxt->text(); };

    CA = makeButton(QStringLiteral("CA"), QStringLiteral("New Customer"), this);
    addCommandButton(CA);
    // The customers window reloads the account cache when it closes.
    connect(CA, &QPushButton::clicked, this, [this] {
        if (this->ctx().hasWindows())
            this->ctx().windows().open(WindowNames::ModifyCustomers, OpenMode::Modal, RightChartOfAccounts);
    });

    // What a credit note does not have of the sale invoice.
    for (QWidget* w : {static_cast<QWidget*>(D2), static_cast<QWidget*>(D2Dt), static_cast<QWidget*>(InvTypeList),
                       static_cast<QWidget*>(PayMode), static_cast<QWidget*>(Qtotal)})
        w->hide();

    SelectAllOnFocus({D1, Desc, Terms, PartyNameTxt, PartyAddress, PartyTel});
    buildLayout();
    ApplyFormTheme(this);
    // The print templates of sale returns, when custom printing is on.
    TemplateReports::offerTemplates(ctx, cmbPrint, TemplateReports::SalesReturn);
    fillLists();
    // The note credits no more than its invoice charged for what it takes
    // back: its totals follow the invoice it names and its nature.
    totalsBoxes().limit = [this](::DocumentTotals::Boxes& b) { limitCredit(b); };
    connect(D1Date, &QDateEdit::dateChanged, this, [this] { DocumentTotals(); });
    connect(NoteType, &QComboBox::currentIndexChanged, this, [this] { DocumentTotals(); });
    startWindow();
}

void SaleReturns::buildLayout()
{
    auto* root = new QVBoxLayout(this);
    root->addWidget(Heading);

    auto* top = new QHBoxLayout;
    DocumentHeaderGrid header(this);
    header.pair(QStringLiteral("Serial No"), DocNo, QStringLiteral("Date"), TrDate);
    header.pair(QStringLiteral("Sale Invoice No."), D1, QStringLiteral("Dated "), D1Date);
    header.whole(QStringLiteral("Nature of Credit Note"), NoteType);
    header.codeAndName(QStringLiteral("Income Account"), IncomeCode, IncomeAcc);
    header.pair(QStringLiteral("Inventory Location"), LocationList, QStringLiteral("Employee Reference"), EmpList);
    header.whole(QStringLiteral("Job No & Description"), JobList);
    top->addLayout(header.layout(), 3);

    top->addWidget(makePartyFrame(this, QStringLiteral("Customer"), {PartyCodeTxt, PartyBal, PartyNameTxt, PartyAddress, PartyTel},
                                  QStringLiteral("Telephone"), 44, {{QStringLiteral("Terms of Payment"), Terms}}),
                   2);
    root->addLayout(top);

    root->addWidget(Grid, 1);
    layOutLineSums(Frame1, {{QStringLiteral("Gross Amount"), GrTot},
                            {QStringLiteral("Discount"), Disc},
                            {QStringLiteral("Net Amount"), TExc}});
    auto* underGrid = new QHBoxLayout;
    underGrid->addStretch(1);
    underGrid->addWidget(Frame1);
    root->addLayout(underGrid);

    auto* bottom = new QHBoxLayout;
    auto* notes = new QGridLayout;
    notes->addWidget(caption(this, QStringLiteral("Remarks")), 0, 0, Qt::AlignTop);
    notes->addWidget(Desc, 0, 1, 1, 3);
    Desc->setMaximumHeight(44);
    notes->addWidget(caption(this, QStringLiteral("Amount in Words:")), 1, 0, Qt::AlignTop);
    notes->addWidget(AmtWords, 1, 1, 1, 3);
    notes->addWidget(CancelOption, 2, 1);
    notes->addWidget(caption(this, QStringLiteral("Print Template")), 2, 2);
    notes->addWidget(cmbPrint, 2, 3);
    bottom->addLayout(notes, 3);
    layOutTotalsTwoToARow(TtlFrame,
                          {{QStringLiteral("Gross Total "), GTotal},
                           {QStringLiteral("Additonal Discount "), Discount},
                           {QStringLiteral("VAT 5%"), Carriage},
                           {QStringLiteral("Net Total "), NetTotal},
                           {QStringLiteral("Amount Received "), Received},
                           {QStringLiteral("Balance "), Balance}},
                          1);
    bottom->addWidget(TtlFrame, 3);
    root->addLayout(bottom);

    root->addLayout(layOutCommandRows({CA, CI, AddBttn, SaveBttn, CancelBttn, DelBttn, EditBttn, RetBttn, PrintBill[0],
                                       PrintBill[1], PrevBttn, NextBttn}));

    chainTabOrder({DocNo, TrDate, D1, D1Date, NoteType, IncomeCode, IncomeAcc, LocationList, EmpList, JobList, PartyCodeTxt,
                   PartyNameTxt, PartyAddress, PartyTel, Terms, Grid, Desc, CancelOption, cmbPrint, Discount, Carriage,
                   Received});
}

void SaleReturns::clearDocument()
{
    SaleInvoiceForm::clearDocument();
    D1Date->setDate(QDate::currentDate());
    NoteType->setCurrentIndex(NoteKindReturn);
    IncomeBox->setCode(QString::number(AccSaleReturns));
    // No customer on a new note: the details are emptied and the balance
    // shows "0.00".
    PartyBox->setCode(QString());
    selectById(JobList, 0);
}

void SaleReturns::prepareDocument(const StoredDocument& doc)
{
    m_balance->prepare(doc);
}

void SaleReturns::showDocument(const StoredDocument& doc)
{
    m_balance->hold();
    SaleInvoiceForm::showDocument(doc);
    ReturnNoteParts::showReturnedDate(D1Date, doc.header.text(Columns::SaleReturn::ReturnedInvoiceDate));
    ReturnNoteParts::showNature(NoteType, doc.header);
    m_balance->showPrepared();
}

ReferenceLookup::Answer SaleReturns::invoiceLookup(std::optional<NamedDocuments::Target> named)
{
    // The returned invoice's date is proposed, and its VAT basis taken: the
    // note's lines credit what the invoice charged for them. Of several
    // invoices of the number, the note's customer and date tell which;
    // finding none changes nothing.
    const ReturnedItems::Shown shown{PartyCodeTxt->text().trimmed().toLongLong(), D1Date->date(), {}};
    const auto found = SaleReturnLookup::returnedInvoice(ctx().ZELKconn, ctx().FYID, D1->text(), shown, m_totals.basis, named);
    if (found.invoice) {
        D1Date->setDate(found.invoice->date);
        if (found.invoice->basis != m_totals.basis) {
            setVatBasis(found.invoice->basis);
            Grid->lines()->recomputeLines(Grid->pricesIncludeVat());
        }
    }
    if (!found.invoice) return {std::nullopt, found.undecided, found.choices, false};
    return {found.invoice->named, {}, {}, false};
}

void SaleReturns::limitCredit(::DocumentTotals::Boxes& boxes)
{
    const qint64 own = RecordMode == 0 && openDocument() ? openDocument()->tranNo() : 0;
    const StoredDocument* stored = own ? &*openDocument() : nullptr;
    m_heldBasis = ReturnHold::holdCredit(boxes, *Grid->lines(), ctx().ZELKconn, OpenItemTable::Receivable, [this] { return postDocument(); },
                                own, stored, m_totals, TrDate->date(), PartyCodeTxt->text(), ctx().CurrencyName);
}

SaleReturn SaleReturns::note() const
{
    SaleReturn n;
    static_cast<SaleInvoice&>(n) = invoice();
    n.d1Date.clear();
    n.invoiceDate = D1Date->date();
    n.nature = ReturnNoteParts::nature(NoteType) == NoteKindRateAdjustment ? SaleReturn::RateAdjustment : SaleReturn::GoodsReturned;
    return n;
}

std::optional<Refusal> SaleReturns::checkDocument()
{
    SaleReturnChecks::Input in{DocumentChecks::tradeEntry(*PartyBox, totalsBoxes(), LocationList, JobList, EmpList)};
    in.d1 = D1->text();
    in.incomeName = IncomeAcc->text();
    if (auto r = SaleReturnChecks::validate(in)) return r;
    // Not dated before the invoice it names: refused beside its date.
    if (const auto early = DocumentReferences::datedBefore(ctx().ZELKconn, TranSaleReturn, postDocument().header))
        return DocumentChecks::cannotSave(*early, TrDate->objectName());
    return std::nullopt;
}

DocumentPosting SaleReturns::postDocument()
{
    // Returns follow the stock setting of purchases.
    DocumentPosting p = SaleReturnPosting::post(note(), DocumentEntryForm::postingContext(ctx().InvPB));
    ReferenceLookup::stamp(D1, p.header);
    return p;
}

void SaleReturns::printDocument()
{
    printSaved([this](const StoredDocument& saved) { SaleReturnPrint::print(ctx(), saved, cmbPrint); });
}

void SaleReturns::printVoucher() { VoucherPrint::print(ctx(), VoucherTranNo, TranSaleReturn); }
