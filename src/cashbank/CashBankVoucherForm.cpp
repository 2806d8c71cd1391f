#include "cashbank/CashBankVoucherForm.h"

#include "cashbank/AllocationGrid.h"
#include "cashbank/CashBankChecks.h"
#include "cashbank/CashBankNote.h"
#include "cashbank/CashBankPosting.h"
#include "core/documents/AccountBalanceText.h"
#include "common/controls/AmountEntryBox.h"
#include "common/controls/ColumnAlignment.h"
#include "common/controls/BoundList.h"
#include "common/controls/CodeLookupBox.h"
#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "common/controls/SelectAllOnFocus.h"
#include "core/documents/AmountInWords.h"
#include "core/documents/AmountLimits.h"
#include "common/documents/DocumentAccountBoxes.h"
#include "common/documents/DocumentFormLayout.h"
#include "common/documents/DocumentLists.h"
#include "common/documents/OpenItemChooser.h"
#include "common/documents/PettyLineGrid.h"
#include "common/printing/VoucherPrint.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/session/RightsCheck.h"
#include "common/session/WindowNames.h"
#include "common/session/WindowRegistry.h"
#include "data/Columns.h"
#include "data/DbError.h"
#include "data/RightIds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QSqlRecord>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

QLabel* caption(QWidget* parent, const QString& text, const QString& name = {})
{
    auto* l = new QLabel(text, parent);
    if (!name.isEmpty()) l->setObjectName(name);
    return l;
}

// A balance beside an account box: read only, passed over by Tab, red.
QLineEdit* balanceBox(const QString& name, QWidget* parent)
{
    QLineEdit* b = makeAmountBox(name, parent);
    QPalette p = b->palette();
    p.setColor(QPalette::Text, QColor(255, 0, 0));
    b->setPalette(p);
    return b;
}

QComboBox* referenceList(const QString& name, QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

// The words of an amount's size, after the currency name.
QString wordsOf(const QString& currency, Amount amount)
{
    return currency + u' ' + AmountInWords(amount) + QStringLiteral(" only.");
}

} // namespace

CashBankVoucherForm::CashBankVoucherForm(LoginContext& ctx, CashBankKind kind, QWidget* parent)
    : DocumentEntryForm(ctx, kind.document, parent)
    , m_kind(std::move(kind))
{
    // Each show puts the window back at the work area's top-left corner.
    backToTopLeft = true;
    setObjectName(m_kind.name);
    setWindowTitle(m_kind.caption);
    Label2 = makeHeading(QStringLiteral("Label2"), m_kind.heading, this, 14);

    // The serial is typed, never tabbed into; the date stays in the years
    // the window offers.
    DocNo->setFocusPolicy(Qt::ClickFocus);
    DocNo->setAlignment(Qt::AlignCenter);
    QFont bold = DocNo->font();
    bold.setBold(true);
    DocNo->setFont(bold);
    TrDate->setDateRange(QDate(2000, 1, 1), QDate(2030, 12, 31));

    JobList = referenceList(QStringLiteral("JobList"), this);
    EmpList = referenceList(QStringLiteral("EmpList"), this);

    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    RecOpt[0] = new QRadioButton(m_kind.partyMode, Picture1);
    RecOpt[0]->setObjectName(QStringLiteral("RecOpt0"));
    RecOpt[1] = new QRadioButton(m_kind.pettyMode, Picture1);
    RecOpt[1]->setObjectName(QStringLiteral("RecOpt1"));

    Desc = makeBox(QStringLiteral("Desc"), this, 250);
    // Three lines kept for the words: the boxes above stay where they are
    // however far the words wrap.
    AmtWords = makeWordsLabel(QStringLiteral("AmtWords"), this);

    // The cash or bank account.
    Frame1 = makeFrame(QStringLiteral("Frame1"), QString(), this);
    BankBox = accountBox(ctx, QStringLiteral("Bank"), Columns::CashBank::Account, m_kind.cashBankType, Frame1);
    BankCode = BankBox->codeBox();
    BankAcc = BankBox->nameBox();
    CBBalance = balanceBox(QStringLiteral("CBBalance"), Frame1);
    BalLbl1 = caption(Frame1, QStringLiteral("Balance "), QStringLiteral("BalLbl1"));
    connect(BankBox, &CodeLookupBox::codeChanged, this, [this] { ShowCashBankBalance(); });
    if (m_kind.isBank()) {
        ChqNo = makeBox(QStringLiteral("ChqNo"), Frame1, 20);
        ChqDt = makeBox(QStringLiteral("ChqDt"), Frame1, 20);
        SelectAllOnFocus({ChqNo, ChqDt});
        if (m_kind.cheque == CashBankKind::Cheque::NumberDateBank) {
            ChqBank = makeBox(QStringLiteral("ChqBank"), Frame1, 100);
            SelectAllOnFocus(ChqBank);
        }
    }

    // The party mode.
    PartyFrame = new QWidget(this);
    PartyFrame->setObjectName(QStringLiteral("PartyFrame"));
    PartyBox = accountBox(ctx, QStringLiteral("Party"), Columns::CashBank::PartyAccount, m_kind.partyType, PartyFrame);
    PartyCode = PartyBox->codeBox();
    PartyAcc = PartyBox->nameBox();
    PartyBal = balanceBox(QStringLiteral("PartyBal"), PartyFrame);
    BalLbl0 = caption(PartyFrame, QStringLiteral("Balance "), QStringLiteral("BalLbl0"));
    connect(PartyBox, &CodeLookupBox::recognised, this, &CashBankVoucherForm::partyRecognised);
    connect(PartyBox, &CodeLookupBox::cleared, this, &CashBankVoucherForm::partyCleared);
    connect(PartyBox, &CodeLookupBox::codeChanged, this, [this] { ShowPartyBalance(); });

    // The invoices the money settles and their totals.
    TrLbl2 = caption(PartyFrame, m_kind.allocationCaption, QStringLiteral("TrLbl2"));
    F4Lbl = caption(PartyFrame, QStringLiteral("Press F4 to view pending invoices."), QStringLiteral("F4Lbl"));
    AllocationModel::Config allocation;
    allocation.side = m_kind.side();
    allocation.rowSlots = m_kind.allocationSlots;
    allocation.paymentCaption = m_kind.paymentCaption;
    AgingGrid = new AllocationGrid(ctx.messages(), allocation, F4Lbl, PartyFrame);
    connect(AgingGrid, &EditableLineGrid::cellCommitted, this, [this] { TotalValue2(); });
    connect(AgingGrid, &EditableLineGrid::rowsRemoved, this, [this] { TotalValue2(); });
    connect(AgingGrid, &EditableLineGrid::escapePressed, this, [this] { TotalValue2(); });
    connect(AgingGrid, &AllocationGrid::pendingItemsRequested, this, [this] { showPendingItems(); });
    connect(AgingGrid, &AllocationGrid::invoiceEditStarting, this, [this] { readPartyInvoices(); });
    connect(AgingGrid->allocation(), &AllocationModel::severalItemsTyped, this, [this](int row) { offerItemsOfNumber(row); });
    Frame2 = new QWidget(PartyFrame);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    AmountEntryBox::Config advance;
    advance.maxLength = 14;
    AdvTxt = new AmountEntryBox(ctx.messages(), advance, Frame2);
    AdvTxt->setObjectName(QStringLiteral("AdvTxt"));
    AdvTxt->setAlignment(Qt::AlignRight);
    AdvTxt->onChange = [this] { TotalValue2(); };
    AdvTtl = makeAmountBox(QStringLiteral("AdvTtl"), Frame2);
    Amt = makeAmountBox(QStringLiteral("Amt"), Frame2);
    WHTax = makeAmountBox(QStringLiteral("WHTax"), Frame2);
    AdvAdj = makeAmountBox(QStringLiteral("AdvAdj"), Frame2);
    Disc = makeAmountBox(QStringLiteral("Disc"), Frame2);
    Amt2Party = makeAmountBox(QStringLiteral("Amt2Party"), Frame2);
    auto* underColumns = new ColumnAlignment(AgingGrid, Frame2);
    underColumns->add(caption(Frame2, QStringLiteral("Prepayment / Advance ")), AllocationModel::ColInvoice, 0, 2);
    underColumns->add(AdvTxt, AllocationModel::ColPayment, 0);
    underColumns->add(AdvTtl, AllocationModel::ColTotal, 0);
    underColumns->add(caption(Frame2, QStringLiteral("Totals ")), AllocationModel::ColInvoice, 1, 2);
    underColumns->add(Amt, AllocationModel::ColPayment, 1);
    underColumns->add(WHTax, AllocationModel::ColWHTax, 1);
    underColumns->add(AdvAdj, AllocationModel::ColAdvAdj, 1);
    underColumns->add(Disc, AllocationModel::ColDiscount, 1);
    underColumns->add(Amt2Party, AllocationModel::ColTotal, 1);

    // The petty mode.
    PettyFrame = new QWidget(this);
    PettyFrame->setObjectName(QStringLiteral("PettyFrame"));
    PettyLineConfig petty;
    petty.amountColumn = m_kind.pettyAmountColumn;
    petty.lineSlots = m_kind.pettySlots;
    Grid = new PettyLineGrid(ctx, petty, m_kind.listWidthTwips, m_kind.listHeightTwips, this);
    Grid->setParent(PettyFrame);
    connect(Grid, &EditableLineGrid::cellCommitted, this, [this](int, int column) {
        if (column == PettyLineModel::ColAmount) PettyTotal();
    });
    connect(Grid, &EditableLineGrid::rowsRemoved, this, [this] { PettyTotal(); });
    connect(Grid, &EditableLineGrid::escapePressed, this, [this] { PettyTotal(); });
    TFrame = makeFrame(QStringLiteral("TFrame"), QString(), PettyFrame);
    TAmt = makeAmountBox(QStringLiteral("TAmt"), TFrame);

    CA = makeButton(QStringLiteral("CA"), QStringLiteral("New Account"), this);
    addCommandButton(CA);
    // The chart of accounts window reloads the account cache when it closes.
    connect(CA, &QPushButton::clicked, this, [this] {
        if (this->ctx().hasWindows())
            this->ctx().windows().open(WindowNames::ModifyAccounts, OpenMode::Modal, RightChartOfAccounts);
    });

    SelectAllOnFocus(Desc);
    connect(RecOpt[0], &QRadioButton::toggled, this, [this](bool on) {
        if (on) selectMode(0);
    });
    connect(RecOpt[1], &QRadioButton::toggled, this, [this](bool on) {
        if (on) selectMode(1);
    });

    buildLayout();
    ApplyFormTheme(this);
    fillLists();

    // Operators refused the cash and bank balances never see them.
    if (!ctx.isAdministrator() && !RightsCheckSilent(ctx, RightCashBankBalances)) {
        CBBalance->hide();
        BalLbl1->hide();
    }
    RecOpt[0]->setChecked(true);
    startWindow();
}

void CashBankVoucherForm::buildLayout()
{
    auto* root = new QVBoxLayout(this);

    // The top row: the picture buttons, left to right, sharing the width
    // alike (a caption wider than its share keeps its room).
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(2);
    const QList<QPushButton*> order = {CA,      AddBttn, SaveBttn,     CancelBttn,  DelBttn,
                                       EditBttn, RetBttn, PrintBill[0], PrintBill[1]};
    for (QPushButton* b : order) {
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 12);
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        buttons->addWidget(b, 1);
    }
    root->addLayout(buttons);
    // "<<" and ">>" are small buttons beside the serial.
    for (QPushButton* b : {PrevBttn, NextBttn}) b->setFixedWidth(b->fontMetrics().horizontalAdvance(b->text()) + 24);

    // The header: on the left the title, the serial with "<<" and ">>"
    // beside it, the Cancel tick, the date, the job and the employee; on the
    // right the two modes.
    auto* header = new QHBoxLayout;
    auto* left = new QGridLayout;
    left->addWidget(Label2, 0, 0, 1, 8, Qt::AlignLeft);
    left->addWidget(caption(this, QStringLiteral("Serial No"), QStringLiteral("TrLbl0")), 1, 0);
    left->addWidget(DocNo, 1, 1);
    left->addWidget(PrevBttn, 1, 2);
    left->addWidget(NextBttn, 1, 3);
    left->addWidget(CancelOption, 1, 4);
    left->addWidget(caption(this, QStringLiteral("Date"), QStringLiteral("TrLbl1")), 1, 5);
    left->addWidget(TrDate, 1, 6);
    left->addWidget(caption(this, QStringLiteral("Job No & Description"), QStringLiteral("TrLbl9")), 2, 0);
    left->addWidget(JobList, 2, 1, 1, 4);
    left->addWidget(caption(this, QStringLiteral("Employee Reference"), QStringLiteral("TrLbl3")), 2, 5);
    left->addWidget(EmpList, 2, 6, 1, 2);
    left->setColumnStretch(7, 1);
    header->addLayout(left, 1);
    auto* modes = new QVBoxLayout(Picture1);
    modes->addWidget(RecOpt[0]);
    modes->addWidget(RecOpt[1]);
    header->addWidget(Picture1, 0, Qt::AlignTop);
    root->addLayout(header);

    auto* account = new QGridLayout(Frame1);
    account->addWidget(caption(Frame1, m_kind.cashBankLabel, QStringLiteral("TrLbl5")), 0, 0);
    account->addWidget(BankCode, 0, 1);
    account->addWidget(BankAcc, 0, 2, 1, 3);
    account->addWidget(BalLbl1, 0, 5);
    account->addWidget(CBBalance, 0, 6);
    if (ChqNo) {
        account->addWidget(caption(Frame1, QStringLiteral("Cheque No. ")), 1, 0);
        account->addWidget(ChqNo, 1, 1);
        account->addWidget(caption(Frame1, QStringLiteral("Cheque Date ")), 1, 3);
        account->addWidget(ChqDt, 1, 4);
        if (ChqBank) {
            account->addWidget(caption(Frame1, QStringLiteral("Drawn On Bank ")), 2, 0);
            account->addWidget(ChqBank, 2, 1, 1, 4);
        }
    }
    account->setColumnStretch(2, 1);
    root->addWidget(Frame1);

    auto* partyLayout = new QVBoxLayout(PartyFrame);
    partyLayout->setContentsMargins(0, 0, 0, 0);
    auto* partyRow = new QHBoxLayout;
    partyRow->addWidget(caption(PartyFrame, m_kind.partyLabel, QStringLiteral("Label3")));
    partyRow->addWidget(PartyCode);
    partyRow->addWidget(PartyAcc, 1);
    partyRow->addWidget(BalLbl0);
    partyRow->addWidget(PartyBal);
    partyLayout->addLayout(partyRow);
    auto* gridCaption = new QHBoxLayout;
    gridCaption->addWidget(TrLbl2);
    gridCaption->addStretch(1);
    gridCaption->addWidget(F4Lbl);
    partyLayout->addLayout(gridCaption);
    partyLayout->addWidget(AgingGrid, 1);
    partyLayout->addWidget(Frame2);

    auto* pettyLayout = new QVBoxLayout(PettyFrame);
    pettyLayout->setContentsMargins(0, 0, 0, 0);
    pettyLayout->addWidget(Grid, 1);
    auto* total = new QHBoxLayout(TFrame);
    total->addStretch(1);
    total->addWidget(caption(TFrame, QStringLiteral("Totals")));
    total->addWidget(TAmt);
    pettyLayout->addWidget(TFrame);

    auto* modeArea = new QWidget(this);
    modeArea->setObjectName(QStringLiteral("ModeArea"));
    m_modes = new QStackedLayout(modeArea);
    m_modes->addWidget(PartyFrame);
    m_modes->addWidget(PettyFrame);
    root->addWidget(modeArea, 1);

    auto* bottom = new QGridLayout;
    bottom->addWidget(caption(this, QStringLiteral("Remarks"), QStringLiteral("TrLbl4")), 0, 0);
    bottom->addWidget(Desc, 0, 1);
    bottom->addWidget(caption(this, QStringLiteral("Amount in Words:"), QStringLiteral("TrLbl6")), 1, 0, Qt::AlignTop);
    bottom->addWidget(AmtWords, 1, 1);
    bottom->setColumnStretch(1, 1);
    root->addLayout(bottom);

    // The order Tab follows.
    QList<QWidget*> tabs = {TrDate, JobList, EmpList, RecOpt[0], RecOpt[1], BankCode, BankAcc};
    for (QLineEdit* b : {ChqNo, ChqBank, ChqDt})
        if (b) tabs << b;
    tabs << PartyCode << PartyAcc << AgingGrid << Grid << Desc << CancelOption;
    for (QPushButton* b : {PrevBttn, NextBttn}) tabs << b;
    for (QPushButton* b : order) tabs << b;
    tabs << AdvTxt;
    chainTabOrder(tabs);
}

void CashBankVoucherForm::fillLists()
{
    fillHeaderLists(JobList, EmpList);
}

QSize CashBankVoucherForm::sizeHint() const { return DocumentEntryForm::sizeHint().expandedTo(QSize(1000, 640)); }

CodeLookupBox* CashBankVoucherForm::accountBox(LoginContext& ctx, const QString& prefix, Columns::Name column, int accountType,
                                               QWidget* frame)
{
    CodeLookupBox::Config c = documentAccountConfig(m_kind.document.tranType, column, {accountType});
    c.codeName = prefix + QStringLiteral("Code");
    c.nameName = prefix + QStringLiteral("Acc");
    c.listName = prefix + QStringLiteral("CodeList");
    c.timerName = prefix + QStringLiteral("ListTimer");
    c.hideIntervalMs = 500;
    c.listWidthTwips = m_kind.listWidthTwips;
    c.listHeightTwips = m_kind.listHeightTwips;
    auto* box = new CodeLookupBox(ctx, c, this);
    box->codeBox()->setParent(frame);
    box->nameBox()->setParent(frame);
    return box;
}

bool CashBankVoucherForm::pettyMode() const { return RecOpt[1]->isChecked(); }

void CashBankVoucherForm::selectMode(int mode)
{
    // Switching clears nothing: the allocation, the advance and the petty
    // lines all stay, and the words follow the mode shown.
    m_modes->setCurrentIndex(mode);
    if (mode == 0) TotalValue2();
    else PettyTotal();
}

void CashBankVoucherForm::partyRecognised(const QSqlRecord& row)
{
    if (m_kind.partySelectsEmployee) selectById(EmpList, row.value(QStringLiteral("EmpID")).toLongLong());
    // The party's open items, which a typed invoice number is looked up in;
    // emptying the box later keeps them.
    m_invoicesParty = row.value(QStringLiteral("AccCode")).toLongLong();
    readPartyInvoices();
}

void CashBankVoucherForm::readPartyInvoices()
{
    // Read as they stand now (another login may have renumbered an invoice
    // or made a new one under a number since): a number typed into the grid
    // names the invoice that holds it now.
    if (m_invoicesParty == 0) return;
    try {
        AgingGrid->allocation()->setOpenItems(openItemsFor(m_invoicesParty));
    } catch (const DbError& e) {
        ctx().messages().error(e);
    }
}

const QList<OpenItem>& CashBankVoucherForm::partyInvoices() const { return AgingGrid->allocation()->openItems(); }

QList<OpenItem> CashBankVoucherForm::openItemsFor(qint64 party) const
{
    const qint64 own = RecordMode == 0 ? TranNo->text().toLongLong() : 0;
    return OpenItems::read(ctx().ZELKconn, m_kind.side(), party, ctx().FYID, own);
}

void CashBankVoucherForm::showPendingItems()
{
    if (PartyAcc->text().isEmpty()) {
        ctx().messages().information(m_kind.noPartyMessage, m_kind.noPartyTitle);
        return;
    }
    // The picker serves the voucher window of this kind.
    if (ctx().hasWindows()) ctx().windows().openOn(m_kind.pendingPicker, OpenMode::Modal, {.tranType = m_kind.document.tranType});
}

void CashBankVoucherForm::takePendingItem(const OpenItem& item)
{
    const QModelIndex current = AgingGrid->currentIndex();
    AgingGrid->allocation()->fillFromOpenItem(current.isValid() ? current.row() : 0, item);
    TotalValue2();
}

void CashBankVoucherForm::offerItemsOfNumber(int row)
{
    if (m_finishing) return;
    AllocationModel* model = AgingGrid->allocation();
    const QString typed = model->rows().value(row).invoice;
    // Listed once the cell's editing has ended.
    QTimer::singleShot(0, this, [this, model, row, typed] {
        const auto stillOpen = [model, row, typed] {
            const AllocationRow a = model->rows().value(row);
            return a.undecided && a.invoice == typed;
        };
        if (!stillOpen()) return;
        QList<ItemChoice::Candidate> items;
        QHash<qint64, OpenItem> byItem;
        for (const OpenItem& i : model->numbered(typed)) {
            items << OpenItems::candidate(i);
            byItem.insert(i.serial, i);
        }
        const QString prompt = m_kind.foreignInvoiceOpening + typed
                               + QStringLiteral(" names more than one open item of %1: choose the one this row settles.").arg(PartyAcc->text());
        OpenItemChooser::offer(ctx(), m_kind.side() == OpenItemTable::Payable, prompt, items,
                               [this, model, row, byItem, stillOpen](const ItemChoice::Candidate& c) {
                                   if (!stillOpen()) return;
                                   model->fillFromOpenItem(row, byItem.value(c.named.item));
                                   TotalValue2();
                               });
    });
}

void CashBankVoucherForm::partyCleared()
{
    if (m_kind.partySelectsEmployee) selectById(EmpList, 0);
}

void CashBankVoucherForm::ShowCashBankBalance()
{
    try {
        CBBalance->setText(BankAcc->text().isEmpty() ? QStringLiteral("0.00")
                                                     : AccountBalanceText(ctx().ZELKconn, BankCode->text(), ctx().FYID).text);
    } catch (const DbError& e) {
        ctx().messages().error(e);
    }
}

void CashBankVoucherForm::ShowPartyBalance()
{
    try {
        PartyBal->setText(PartyAcc->text().isEmpty() ? QStringLiteral("0.00")
                                                     : AccountBalanceText(ctx().ZELKconn, PartyCode->text(), ctx().FYID).text);
    } catch (const DbError& e) {
        ctx().messages().error(e);
    }
}

void CashBankVoucherForm::TotalValue2()
{
    if (m_inTotals) return;
    m_inTotals = true;
    // An advance that is no number (emptied, a lone point) is 0.00 at once.
    const QString typed = AdvTxt->text();
    std::optional<Amount> advance = typed.trimmed().isEmpty() ? std::nullopt : Amount::parse(typed);
    if (!advance) {
        AdvTxt->setText(QStringLiteral("0.00"));
        AdvTtl->setText(QStringLiteral("0.00"));
        advance = Amount();
    } else {
        AdvTtl->setText(typed);
    }
    // The figures are kept for the checks and the posting; the boxes show them.
    m_totals = CashBankTotals::of(AgingGrid->allocation()->sums(), *advance);
    Amt->setText(CashBankTotals::shown(m_totals.payment));
    WHTax->setText(CashBankTotals::shown(m_totals.whTax));
    AdvAdj->setText(CashBankTotals::shown(m_totals.advAdj));
    Disc->setText(CashBankTotals::shown(m_totals.discount));
    Amt2Party->setText(CashBankTotals::shown(m_totals.toParty));
    // The words of the total as shown, to the cent.
    AmtWords->setText(wordsOf(ctx().CurrencyName, m_totals.toParty.roundedToCents()));
    m_inTotals = false;
}

void CashBankVoucherForm::PettyTotal()
{
    // A total beyond what the program holds is shown as such; the save
    // refuses its lines.
    m_pettyTotal = Amount::checked([this] { return Grid->lines()->total(); });
    TAmt->setText(m_pettyTotal ? m_pettyTotal->format(u"0.00") : AmountLimits::TooLargeText);
    AmtWords->setText(m_pettyTotal ? wordsOf(ctx().CurrencyName, *m_pettyTotal) : QString());
}

void CashBankVoucherForm::clearDocument()
{
    Grid->clear();
    AgingGrid->allocation()->clear();
    m_inTotals = true;
    AdvTxt->setText(QStringLiteral("0.00"));
    m_inTotals = false;
    PartyBox->setCode(QString());
    BankBox->setCode(QString());
    for (QLineEdit* b : {ChqNo, ChqDt, ChqBank})
        if (b) b->clear();
    for (QComboBox* c : {JobList, EmpList}) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    Desc->clear();
    recomputeTotals();
}

void CashBankVoucherForm::recomputeTotals()
{
    // The words follow the mode shown: its total comes last.
    if (pettyMode()) {
        TotalValue2();
        PettyTotal();
    } else {
        PettyTotal();
        TotalValue2();
    }
}

void CashBankVoucherForm::showDocument(const StoredDocument& doc)
{
    const RowValues& h = doc.header;
    const QString nature = h.text(Columns::CashBank::Nature);
    if (nature == m_kind.partyNature) {
        RecOpt[0]->setChecked(true);
        PartyBox->setCode(h.text(Columns::CashBank::PartyAccount));
    } else if (nature == m_kind.pettyNature) {
        RecOpt[1]->setChecked(true);
        PartyBox->setCode(QString());
    }
    BankBox->setCode(h.text(Columns::CashBank::Account));
    if (ChqNo) ChqNo->setText(h.text(Columns::CashBank::ChequeNo));
    if (ChqDt) ChqDt->setText(h.text(Columns::CashBank::ChequeDate));
    if (ChqBank) ChqBank->setText(h.text(Columns::CashBank::ChequeBank));
    selectById(JobList, h.integer(Columns::JobFrom));
    selectById(EmpList, h.integer(Columns::Employee));
    Desc->setText(h.text(Columns::Remarks));
    Grid->setStored(doc.ledger);
    AgingGrid->allocation()->setStored(doc.settlements);
    m_inTotals = true;
    AdvTxt->setText(h.amount(Columns::CashBank::Advance).format(u"0.00; (0.00)"));
    m_inTotals = false;
    ShowCashBankBalance();
    ShowPartyBalance();
    recomputeTotals();
}

void CashBankVoucherForm::finishEntry()
{
    // A cell being edited is taken (or dropped when refused) before the
    // checks read the voucher, and the totals follow it.
    m_finishing = true;
    Grid->finishEditing();
    AgingGrid->finishEditing();
    m_finishing = false;
    recomputeTotals();
}

CashBankVoucher CashBankVoucherForm::voucher() const
{
    CashBankVoucher v;
    v.docNo = DocNo->text();
    v.date = TrDate->date();
    v.petty = pettyMode();
    v.employee = EmpList->currentText().isEmpty() ? 0 : boundId(EmpList);
    v.job = JobList->currentText().isEmpty() ? 0 : boundId(JobList);
    v.remarks = Desc->text();
    v.cancelled = CancelOption->isChecked();
    if (ChqNo) v.chequeNo = ChqNo->text();
    if (ChqDt) v.chequeDate = ChqDt->text();
    if (ChqBank) v.chequeBank = ChqBank->text();
    v.partyCode = PartyCode->text();
    v.partyName = PartyAcc->text();
    v.cashBankCode = BankCode->text();
    v.cashBankName = BankAcc->text();
    v.allocations = AgingGrid->allocation()->rows();
    v.totals = m_totals;
    v.pettyLines = Grid->lines()->lines();
    v.pettyTotal = m_pettyTotal;
    return v;
}

std::optional<Refusal> CashBankVoucherForm::checkDocument()
{
    CashBankChecks::Input in;
    in.petty = pettyMode();
    in.partyCode = PartyCode->text();
    in.partyName = PartyAcc->text();
    in.cashBankName = BankAcc->text();
    in.job = {JobList->currentText(), entryTexts(JobList)};
    in.employee = {EmpList->currentText(), entryTexts(EmpList)};
    in.allocations = AgingGrid->allocation()->rows();
    in.pettyTotal = m_pettyTotal;
    in.cancelled = CancelOption->isChecked();
    if (!in.petty && !in.partyName.isEmpty()) {
        // The balances as they stand without what this voucher settled when
        // it was saved before.
        in.openItems = openItemsFor(PartyCode->text().trimmed().toLongLong());
        if (RecordMode == 0 && openDocument()) {
            for (const RowValues& r : openDocument()->settlements)
                in.stored << AllocationModel::storedRow(r, m_kind.side() == OpenItemTable::Payable);
        }
    }
    const std::optional<CashBankChecks::Result> r = CashBankChecks::check(m_kind, in);
    if (!r) return std::nullopt;
    if (r->row >= 0) {
        const int column = AgingGrid->currentIndex().isValid() ? AgingGrid->currentIndex().column() : 0;
        AgingGrid->setCurrentIndex(AgingGrid->model()->index(r->row, column));
    }
    return r->refusal;
}

DocumentPosting CashBankVoucherForm::postDocument()
{
    PostingContext pc;
    pc.fyid = ctx().FYID;
    pc.user = ctx().ZELKUser;
    pc.now = QDateTime::currentDateTime();
    pc.currencySymbol = ctx().CurrencySymbol;
    return CashBankPosting::post(m_kind, voucher(), pc);
}

void CashBankVoucherForm::printDocument()
{
    // The note prints what was stored; however it ends (a failure has been
    // shown), the window goes on with a new voucher and never prints the
    // same save twice.
    try {
        CashBankNote::print(ctx(), VoucherTranNo, m_kind.document.tranType, m_kind.pettyNature);
    } catch (const DbError& e) {
        ctx().messages().error(e);
    }
    NewDocument();
}

void CashBankVoucherForm::printVoucher() { VoucherPrint::print(ctx(), VoucherTranNo, m_kind.document.tranType); }
