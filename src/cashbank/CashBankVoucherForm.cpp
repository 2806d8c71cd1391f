#include "cashbank/CashBankVoucherForm.h"

#include "common/controls/AccountBalanceText.h"
#include "common/controls/BoundList.h"
#include "common/controls/CodeLookupBox.h"
#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "common/controls/SelectAllOnFocus.h"
#include "common/documents/AmountInWords.h"
#include "common/documents/PettyLineGrid.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/session/RightsCheck.h"
#include "common/session/WindowNames.h"
#include "common/session/WindowRegistry.h"
#include "data/DbError.h"
#include "data/RightIds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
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

QString wordsOf(const QString& currency, Amount amount) { return currency + u' ' + AmountInWords(amount) + QStringLiteral(" only."); }

} // namespace

CashBankVoucherForm::CashBankVoucherForm(LoginContext& ctx, CashBankKind kind, QWidget* parent)
    : DocumentEntryForm(ctx, kind.document, parent)
    , m_kind(std::move(kind))
{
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
    AmtWords = new QLabel(this);
    AmtWords->setObjectName(QStringLiteral("AmtWords"));
    AmtWords->setWordWrap(true);

    // The cash or bank account.
    Frame1 = makeFrame(QStringLiteral("Frame1"), QString(), this);
    BankBox = accountBox(ctx, QStringLiteral("Bank"), m_kind.cashBankType, Frame1);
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
    PartyBox = accountBox(ctx, QStringLiteral("Party"), m_kind.partyType, PartyFrame);
    PartyCode = PartyBox->codeBox();
    PartyAcc = PartyBox->nameBox();
    PartyBal = balanceBox(QStringLiteral("PartyBal"), PartyFrame);
    BalLbl0 = caption(PartyFrame, QStringLiteral("Balance "), QStringLiteral("BalLbl0"));
    connect(PartyBox, &CodeLookupBox::recognised, this, &CashBankVoucherForm::partyRecognised);
    connect(PartyBox, &CodeLookupBox::cleared, this, &CashBankVoucherForm::partyCleared);
    connect(PartyBox, &CodeLookupBox::codeChanged, this, [this] { ShowPartyBalance(); });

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
    root->addWidget(Label2, 0, Qt::AlignHCenter);

    auto* header = new QGridLayout;
    header->addWidget(caption(this, QStringLiteral("Serial No"), QStringLiteral("TrLbl0")), 0, 0);
    header->addWidget(DocNo, 0, 1);
    header->addWidget(caption(this, QStringLiteral("Date"), QStringLiteral("TrLbl1")), 0, 2);
    header->addWidget(TrDate, 0, 3);
    header->addWidget(caption(this, QStringLiteral("Job No & Description"), QStringLiteral("TrLbl9")), 0, 4);
    header->addWidget(JobList, 0, 5);
    header->addWidget(caption(this, QStringLiteral("Employee Reference"), QStringLiteral("TrLbl3")), 1, 4);
    header->addWidget(EmpList, 1, 5);
    auto* modes = new QHBoxLayout(Picture1);
    modes->setContentsMargins(0, 0, 0, 0);
    modes->addWidget(RecOpt[0]);
    modes->addWidget(RecOpt[1]);
    modes->addStretch();
    header->addWidget(Picture1, 1, 0, 1, 4);
    header->setColumnStretch(5, 1);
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
    partyLayout->addStretch(1);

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
    bottom->addWidget(CancelOption, 0, 2);
    bottom->addWidget(caption(this, QStringLiteral("Amount in Words:"), QStringLiteral("TrLbl6")), 1, 0);
    bottom->addWidget(AmtWords, 1, 1, 1, 2);
    bottom->setColumnStretch(1, 1);
    root->addLayout(bottom);

    auto* buttons = new QGridLayout;
    const QList<QPushButton*> order = {PrevBttn,   NextBttn, CA,     AddBttn,      SaveBttn,    CancelBttn,
                                       DelBttn,    EditBttn, RetBttn, PrintBill[0], PrintBill[1]};
    for (int i = 0; i < order.size(); ++i) buttons->addWidget(order[i], 0, i);
    root->addLayout(buttons);

    // The order Tab follows.
    QList<QWidget*> tabs = {TrDate, JobList, EmpList, RecOpt[0], RecOpt[1], BankCode, BankAcc};
    for (QLineEdit* b : {ChqNo, ChqBank, ChqDt})
        if (b) tabs << b;
    tabs << PartyCode << PartyAcc << Grid << Desc << CancelOption;
    for (QPushButton* b : order) tabs << b;
    for (int i = 1; i < tabs.size(); ++i) setTabOrder(tabs[i - 1], tabs[i]);
}

void CashBankVoucherForm::fillLists()
{
    try {
        fillBoundList(JobList, ctx().ZELKconn, BoundListQueries::ActiveJobs);
        fillBoundList(EmpList, ctx().ZELKconn, BoundListQueries::ActiveEmployees);
    } catch (const DbError& e) {
        ctx().messages().error(e);
    }
}

void CashBankVoucherForm::showEvent(QShowEvent* event)
{
    DocumentEntryForm::showEvent(event);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->move(0, 0);
}

QSize CashBankVoucherForm::sizeHint() const { return DocumentEntryForm::sizeHint().expandedTo(QSize(1000, 640)); }

CodeLookupBox* CashBankVoucherForm::accountBox(LoginContext& ctx, const QString& prefix, int accountType, QWidget* frame)
{
    CodeLookupBox::Config c;
    c.accountTypes = {accountType};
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

void CashBankVoucherForm::TotalValue2() { AmtWords->setText(wordsOf(ctx().CurrencyName, Amount())); }

void CashBankVoucherForm::PettyTotal()
{
    const Amount total = Grid->lines()->total();
    TAmt->setText(total.format(u"0.00"));
    AmtWords->setText(wordsOf(ctx().CurrencyName, total));
}

void CashBankVoucherForm::clearDocument()
{
    Grid->clear();
    PartyBox->setCode(QString());
    BankBox->setCode(QString());
    for (QLineEdit* b : {ChqNo, ChqDt, ChqBank})
        if (b) b->clear();
    for (QComboBox* c : {JobList, EmpList}) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    Desc->clear();
    PettyTotal();
    TotalValue2();
    // The words follow the mode shown.
    if (pettyMode()) PettyTotal();
}

void CashBankVoucherForm::showDocument(const StoredDocument& doc)
{
    const RowValues& h = doc.header;
    const QString nature = h.text(QStringLiteral("Nature"));
    if (nature == m_kind.partyNature) {
        RecOpt[0]->setChecked(true);
        PartyBox->setCode(h.text(QStringLiteral("PartyCode")));
    } else if (nature == m_kind.pettyNature) {
        RecOpt[1]->setChecked(true);
        PartyBox->setCode(QString());
    }
    BankBox->setCode(h.text(QStringLiteral("PartyCode2")));
    if (ChqNo) ChqNo->setText(h.text(QStringLiteral("D1")));
    if (ChqDt) ChqDt->setText(h.text(QStringLiteral("D1Date")));
    if (ChqBank) ChqBank->setText(h.text(QStringLiteral("Text4")));
    selectById(JobList, h.integer(QStringLiteral("JobIDFrom")));
    selectById(EmpList, h.integer(QStringLiteral("EmpID")));
    Desc->setText(h.text(QStringLiteral("Desc")));
    Grid->setStored(doc.ledger);
    ShowCashBankBalance();
    ShowPartyBalance();
    if (pettyMode()) {
        TotalValue2();
        PettyTotal();
    } else {
        PettyTotal();
        TotalValue2();
    }
}

void CashBankVoucherForm::finishEntry() { Grid->finishEditing(); }

DocumentPosting CashBankVoucherForm::postDocument()
{
    throw DbError(DbError::Kind::Other, QStringLiteral("Vouchers of this kind cannot be saved yet. Nothing was saved."));
}
