#include "sales/SaleInvoiceForm.h"

#include "common/controls/AmountEntryBox.h"
#include "common/controls/BoundList.h"
#include "common/controls/Controls.h"
#include "common/controls/DocumentFieldBoxes.h"
#include "common/documents/DocumentLists.h"
#include "common/documents/ItemLineGrid.h"
#include "common/documents/TradeDocumentBoxes.h"
#include "common/documents/TotalsBoxes.h"
#include "common/session/CompanySettings.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/session/WindowNames.h"
#include "common/session/WindowRegistry.h"
#include "data/Codes.h"
#include "data/Columns.h"
#include "data/DbError.h"
#include "data/RightIds.h"
#include "sales/SaleInvoice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlRecord>

namespace {

// The position a list keeps in a text column ("0", "2", ...); the fallback
// for anything else.
int storedIndex(const QString& text, int count, int fallback)
{
    bool ok = false;
    const int i = text.trimmed().toInt(&ok);
    return ok && i >= 0 && i < count ? i : fallback;
}

} // namespace

SaleInvoiceForm::SaleInvoiceForm(LoginContext& ctx, DocumentKind kind, Setup setup, QWidget* parent)
    : DocumentEntryForm(ctx, std::move(kind), parent)
    , m_totals(setup.totals)
    , m_newKind(setup.newKind)
    , m_vatPartOfTotal(setup.vatPartOfTotal)
{
    D1 = makeBox(QStringLiteral("D1"), this, 100);
    D1Dt = makeBox(QStringLiteral("D1Dt"), this, 100);
    D2 = makeBox(QStringLiteral("D2"), this, 100);
    D2Dt = makeBox(QStringLiteral("D2Dt"), this, 100);
    Terms = makeBox(QStringLiteral("Terms"), this, 250);
    InvTypeList = makeDropDownList(QStringLiteral("InvTypeList"), this);
    InvTypeList->addItems({QStringLiteral("P.O.S. Invoice"), QStringLiteral("Sale Invoice"), QStringLiteral("Service Invoice")});

    IncomeBox = new CodeLookupBox(ctx, setup.income, this);
    IncomeCode = IncomeBox->codeBox();
    IncomeAcc = IncomeBox->nameBox();

    PartyBox = new CodeLookupBox(ctx, setup.party, this);
    PartyCodeTxt = PartyBox->codeBox();
    PartyNameTxt = PartyBox->nameBox();
    connect(PartyBox, &CodeLookupBox::recognised, this, [this](const QSqlRecord& row) { partyRecognised(row); });
    connect(PartyBox, &CodeLookupBox::cleared, this, [this] { partyCleared(); });
    PartyAddress = makeNotesBox(QStringLiteral("PartyAddress"), this, 250);
    PartyTel = makeBox(QStringLiteral("PartyTel"), this, 100);

    PayMode = makeDropDownList(QStringLiteral("PayMode"), this);
    PayMode->addItems({QStringLiteral("Cash"), QStringLiteral("Cheque"), QStringLiteral("Credit Card"),
                       QStringLiteral("Demand Draft"), QStringLiteral("Pay Order"), QStringLiteral("Online Transfer")});
    LocationList = makeChoiceList(QStringLiteral("LocationList"), this);
    EmpList = makeChoiceList(QStringLiteral("EmpList"), this);
    JobList = makeChoiceList(QStringLiteral("JobList"), this);
    Desc = makeNotesBox(QStringLiteral("Desc"), this, 250);
    setup.lines.lineSlots = this->kind().lineSlots;
    Grid = new ItemLineGrid(ctx, setup.lines, this);
    // The sale takes its stock from the location chosen.
    Grid->stockLocation = [this] { return boundId(LocationList); };
    connect(Grid, &ItemLineGrid::totalsChanged, this, [this] { DocumentTotals(); });

    m_boxes = new TotalsBoxes(ctx.messages(), setup.totals, true, this);
    m_boxes->onChange = [this] { DocumentTotals(); };
    connect(TrDate, &QDateEdit::dateChanged, this, [this] { dateChanged(); });
    Frame1 = m_boxes->Frame1;
    Qtotal = m_boxes->Qtotal;
    GrTot = m_boxes->GrTot;
    Disc = m_boxes->Disc;
    TExc = m_boxes->TExc;
    TtlFrame = m_boxes->TtlFrame;
    GTotal = m_boxes->GTotal;
    Discount = m_boxes->Discount;
    Carriage = m_boxes->Carriage;
    NetTotal = m_boxes->NetTotal;
    Received = m_boxes->Received;
    Balance = m_boxes->Balance;
    AmtWords = m_boxes->AmtWords;

    CI = makeButton(QStringLiteral("CI"), QStringLiteral("New Item"), this);
    addCommandButton(CI);
    // The items window reloads the item cache when it closes.
    connect(CI, &QPushButton::clicked, this, [this] {
        if (this->ctx().hasWindows())
            this->ctx().windows().open(WindowNames::ModifyInventory, OpenMode::Modal, RightChartOfInventory);
    });
}

void SaleInvoiceForm::fillLists()
{
    fillHeaderLists(JobList, EmpList, LocationList);
}

void SaleInvoiceForm::setQuietly(AmountEntryBox* box, const QString& text) { m_boxes->setQuietly(box, text); }

void SaleInvoiceForm::setVatBasis(::DocumentTotals::VatBasis basis)
{
    m_totals.basis = basis;
    Grid->setPricesIncludeVat(::DocumentTotals::linesLeaveVatOut(basis, TrDate->date()));
}

void SaleInvoiceForm::dateChanged()
{
    // Where the VAT is part of the total, prices hold it from 2018 only: a
    // date moved across that day prices the lines again and the totals
    // follow.
    const bool vatOut = ::DocumentTotals::linesLeaveVatOut(m_totals.basis, TrDate->date());
    if (vatOut == Grid->pricesIncludeVat()) return;
    Grid->setPricesIncludeVat(vatOut);
    Grid->lines()->recomputeLines(vatOut);
    DocumentTotals();
}

::DocumentTotals::VatBasis SaleInvoiceForm::newVatBasis() const
{
    return ::DocumentTotals::basisFor(UserSettings::priceIncludesVat(), m_vatPartOfTotal);
}

void SaleInvoiceForm::clearDocument()
{
    Grid->clear();
    setVatBasis(newVatBasis());
    InvTypeList->setCurrentIndex(m_newKind);
    PayMode->setCurrentIndex(SaleInvoice::PayModeCash);
    for (QLineEdit* b : {D1, D1Dt, D2, D2Dt}) b->clear();
    IncomeBox->setCode(QString::number(AccSales));
    PartyBox->setCode(QString::number(AccWalkInCustomer));
    selectById(LocationList, ctx().SLocation);
    // The walk-in customer's salesman is not proposed for a new invoice.
    EmpList->setCurrentIndex(-1);
    EmpList->setEditText(QString());
    Desc->clear();
    m_boxes->clear();
}

void SaleInvoiceForm::showDocument(const StoredDocument& doc)
{
    const RowValues& h = doc.header;
    Grid->setStored(doc.lines);
    setVatBasis(::DocumentTotals::storedBasis(h, doc.lines, newVatBasis()));
    InvTypeList->setCurrentIndex(storedIndex(h.text(Columns::SaleInvoice::Kind), InvTypeList->count(), m_newKind));
    PayMode->setCurrentIndex(storedIndex(h.text(Columns::SaleInvoice::PayMode), PayMode->count(), SaleInvoice::PayModeCash));
    showTradeReferences(*this, h);
    showTradeParty(*this, h);
    m_boxes->showStored(h);
}

void SaleInvoiceForm::partyRecognised(const QSqlRecord& row)
{
    PartyAddress->setPlainText(row.value(QStringLiteral("Address")).toString());
    PartyTel->setText(row.value(QStringLiteral("Phone")).toString());
    Terms->setText(row.value(QStringLiteral("CreditTerms")).toString());
    selectById(EmpList, row.value(QStringLiteral("EmpID")).toLongLong());
}

void SaleInvoiceForm::partyCleared()
{
    PartyNameTxt->clear();
    PartyAddress->clear();
    PartyTel->clear();
    Terms->clear();
    selectById(EmpList, 0);
}

void SaleInvoiceForm::DocumentTotals()
{
    m_boxes->setRule(m_totals);
    m_boxes->compute(Grid->lines()->sums(), TrDate->date(), PartyCodeTxt->text(), ctx().CurrencyName);
}

void SaleInvoiceForm::finishEntry() { Grid->finishEditing(); }

SaleInvoice SaleInvoiceForm::invoice() const
{
    SaleInvoice inv;
    readTradeBoxes(*this, *m_boxes, inv);
    inv.kind = InvTypeList->currentIndex();
    inv.incomeCode = IncomeCode->text();
    inv.incomeName = IncomeAcc->text();
    inv.payMode = PayMode->currentIndex();
    return inv;
}

PostingContext SaleInvoiceForm::postingContext() const { return DocumentEntryForm::postingContext(ctx().InvSI); }
