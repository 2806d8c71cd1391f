#include "accounts/PartyWindow.h"

#include "accounts/AccList.h"
#include "accounts/AccountChartStore.h"
#include "accounts/AccountCodes.h"
#include "accounts/AccountFrames.h"
#include "accounts/ChartofAccounts.h"
#include "accounts/PartyRefusals.h"
#include "accounts/PartyRules.h"
#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "common/controls/InputRefusal.h"
#include "common/controls/InsertedText.h"
#include "common/session/LoginContext.h"
#include "common/controls/MasterDataFrame.h"
#include "common/session/Messages.h"
#include "common/controls/SelectAllOnFocus.h"
#include "common/session/WindowNames.h"
#include "common/session/WindowRegistry.h"
#include "data/DbError.h"
#include "data/RightIds.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

// The boxes the user types into hold at most this many characters.
constexpr int BoxLength = 255;

// The columns of AccBox, by index.
const QString& column(int box) { return AccountChartStore::PartyColumns.at(box); }

constexpr int AddressBox = 1;
constexpr int AccountNoBox = 4;
constexpr int CreditLimitBox = 12;
constexpr int BankNameBox = 13;
constexpr int RemarksBox = 14;

// A box of several lines that takes at most BoxLength characters typed.
QPlainTextEdit* linesBox(const QString& name, QWidget* parent)
{
    auto* p = new QPlainTextEdit(parent);
    p->setObjectName(name);
    p->setTabChangesFocus(true);
    p->setMaximumHeight(60);
    QObject::connect(p, &QPlainTextEdit::textChanged, p, [p] {
        if (!p->hasFocus() || p->toPlainText().size() <= BoxLength) return;
        const QSignalBlocker block(p);
        p->setPlainText(p->toPlainText().left(BoxLength));
        p->moveCursor(QTextCursor::End);
    });
    return p;
}

qint64 codeIn(const QLineEdit* box) { return MasterData::number(box->text()).value_or(0); }

using MasterData::textOf;

} // namespace

PartyWindow::PartyWindow(const PartyKind& kind, LoginContext& ctx, QWidget* parent)
    : SystemDialog(parent)
    , m_kind(kind)
    , m_ctx(ctx)
{
    setObjectName(kind.windowName);
    setWindowTitle(kind.caption);
    // The chart of accounts window edits the same rows: it closes first.
    if (m_ctx.hasWindows()) m_ctx.windows().close(WindowNames::ModifyAccounts);

    buildControls();
    setUpSubTypes();
    setUpAccounts();
    setUpChoiceLists();
    // Moving to another sub-type first settles the edits of the account.
    m_subTypes->addDependent(m_accounts);

    m_accounts->takeKeys(this, {.area = L3Frame, .firstBox = firstBox(), .escapeWithModifiers = true});
    // Ctrl+S saves the type being typed in.
    m_subTypes->takeKeys(this, {.area = L2Frame, .saveOnlyInside = true});
    SelectAllOnFocus(AccCodeTxt);
    SelectAllOnFocus(SubCatCodeTxt);
    for (QWidget* box : AccBox) SelectAllOnFocus(box);
    ApplyFormTheme(this);
    load();
}

PartyWindow::~PartyWindow() = default;

bool PartyWindow::AddingSubType() const { return m_subTypes->isAdding(); }
bool PartyWindow::AddingAccount() const { return m_accounts->isAdding(); }

void PartyWindow::buildControls()
{
    Label2 = makeTitle(m_kind.heading, this, QStringLiteral("Label2"));

    // --- sub-types ---------------------------------------------------------
    L2Frame = makeFrame(QStringLiteral("L2Frame"), m_kind.subTypeFrame, this);
    L2List = makeList(QStringLiteral("L2List"), L2Frame, 240);
    L2List->setMaximumHeight(120);
    SubCatCodeTxt = makeBox(QStringLiteral("SubCatCodeTxt"), L2Frame, BoxLength);
    SubCatCodeTxt->setAlignment(Qt::AlignCenter);
    SubCode = makeLockedBox(QStringLiteral("SubCode"), L2Frame);
    std::tie(AddBttn2, SaveBttn2, CancelBttn2, DelBttn2) = makeLevelButtons(QStringLiteral("2"), L2Frame);
    PrintBttn[1] = makeButton(QStringLiteral("PrintBttn1"), QStringLiteral("Chart"), L2Frame);
    auto* label9 = new QLabel(m_kind.subTypeLabel, L2Frame);
    label9->setObjectName(QStringLiteral("Label9"));
    auto* label3 = new QLabel(QStringLiteral("Sub Type Code"), L2Frame);
    label3->setObjectName(QStringLiteral("Label3"));
    layOutFrame(L2Frame, L2List, {{label9, SubCatCodeTxt}, {label3, SubCode}}, {AddBttn2, SaveBttn2, CancelBttn2, DelBttn2, PrintBttn[1]});

    // --- accounts ----------------------------------------------------------
    L3Frame = makeFrame(QStringLiteral("L3Frame"), m_kind.accountFrame, this);
    L3List = makeList(QStringLiteral("L3List"), L3Frame, 240);
    AccCode = makeLockedBox(QStringLiteral("AccCode"), L3Frame);
    AccCode->setMaxLength(100);
    // A bank account's name is built by the window from its bank name and
    // account number.
    AccCodeTxt = m_kind.bankDetails ? makeLockedBox(QStringLiteral("AccCodeTxt"), L3Frame) : makeBox(QStringLiteral("AccCodeTxt"), L3Frame);
    AccCodeTxt->setMaxLength(BoxLength);
    AccCodeTxt->setAlignment(Qt::AlignCenter);
    for (int i = 0; i < int(AccBox.size()); ++i) {
        const QString name = QStringLiteral("AccBox%1").arg(i);
        if (i == AddressBox || i == RemarksBox) {
            AccBox[i] = linesBox(name, L3Frame);
        } else {
            // A bank's branch, account title and account number set no
            // limit of their own.
            AccBox[i] = makeBox(name, L3Frame, i < 2 || i > AccountNoBox ? BoxLength : 0);
        }
    }
    auto* creditLimit = static_cast<QLineEdit*>(AccBox[CreditLimitBox]);
    creditLimit->setMaxLength(PartyRules::CreditLimitLength);
    creditLimit->setAlignment(Qt::AlignRight);
    creditLimit->installEventFilter(this);
    // Pasted text goes in whole by the same rule or not at all, so that a
    // pasted "-5000" is refused with its reason, never stored as 5000.
    filterInsertedText(creditLimit, PartyRules::creditLimitRefusal, amountPastedForm);
    if (m_kind.bankDetails) {
        AccBox[AccountNoBox]->installEventFilter(this);
        AccBox[BankNameBox]->installEventFilter(this);
    }

    RegionList1 = makeChoiceList(QStringLiteral("RegionList1"), L3Frame);
    RegionList2 = makeChoiceList(QStringLiteral("RegionList2"), L3Frame);
    SectorList = makeChoiceList(QStringLiteral("SectorList"), L3Frame);
    EmpList = makeChoiceList(QStringLiteral("EmpList"), L3Frame);
    for (QComboBox* c : {RegionList1, RegionList2, SectorList, EmpList}) c->setMinimumWidth(160);
    RegionBttn = makeButton(QStringLiteral("RegionBttn"), QStringLiteral(".."), L3Frame);
    SectorBttn = makeButton(QStringLiteral("SectorBttn"), QStringLiteral(".."), L3Frame);
    EmpBttn = makeButton(QStringLiteral("EmpBttn"), QStringLiteral(".."), L3Frame);
    for (QPushButton* b : {RegionBttn, SectorBttn, EmpBttn}) b->setFixedWidth(28);
    AccDefault = new QCheckBox(L3Frame);
    AccDefault->setObjectName(QStringLiteral("AccDefault"));
    AccDefault->hide();

    std::tie(AddBttn3, SaveBttn3, CancelBttn3, DelBttn3) = makeLevelButtons(QStringLiteral("3"), L3Frame);
    FindBttn = makeButton(QStringLiteral("FindBttn"), QStringLiteral("Find"), L3Frame);
    PrintBttn[2] = makeButton(QStringLiteral("PrintBttn2"), QStringLiteral("Chart"), L3Frame);
    SCFrame = new QLabel(m_kind.shortcutHint, L3Frame);
    SCFrame->setObjectName(QStringLiteral("SCFrame"));
    SCFrame->setWordWrap(true);

    buildAccountFields();

    auto* buttons = new QHBoxLayout;
    for (QWidget* b : {AddBttn3, SaveBttn3, CancelBttn3, DelBttn3, FindBttn, PrintBttn[2]}) buttons->addWidget(b);
    buttons->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(m_fieldsArea);
    right->addLayout(buttons);
    right->addWidget(SCFrame);
    right->addStretch();
    auto* outer = new QHBoxLayout(L3Frame);
    outer->addWidget(L3List, 2);
    outer->addLayout(right, 5);

    auto* window = new QVBoxLayout(this);
    window->addWidget(Label2);
    window->addWidget(L2Frame);
    window->addWidget(L3Frame, 1);

    // Tab order: the list, Add, the boxes as the kind shows them, the
    // remaining buttons.
    QList<QWidget*> order{L3List, AddBttn3};
    order += m_tabOrder;
    order += {SaveBttn3, CancelBttn3, DelBttn3, FindBttn, PrintBttn[2]};
    for (int i = 1; i < order.size(); ++i) setTabOrder(order.at(i - 1), order.at(i));

    connect(PrintBttn[1], &QPushButton::clicked, this, [this] { print(1); });
    connect(PrintBttn[2], &QPushButton::clicked, this, [this] { print(2); });
    connect(FindBttn, &QPushButton::clicked, this, &PartyWindow::find);
    // The ".." buttons open the regions, sectors and employees windows after
    // those windows' own rights, as their menu entries do: an operator who is
    // refused one of them must not reach it through this window.
    connect(RegionBttn, &QPushButton::clicked, this, [this] { openListWindow(WindowNames::Regions, RightRegions); });
    connect(SectorBttn, &QPushButton::clicked, this, [this] { openListWindow(WindowNames::Sectors, RightBusinessSectors); });
    connect(EmpBttn, &QPushButton::clicked, this, [this] { openListWindow(WindowNames::Employees, RightEmployees); });
}

void PartyWindow::buildAccountFields()
{
    // A field of the account frame: its label and its control (with the
    // ".." button beside a choice list); wide fields take a whole row.
    struct Field {
        QString label;
        QWidget* control;
        QPushButton* more = nullptr;
        bool wide = false;
    };
    const auto box = [this](int i, const QString& label) { return Field{label, AccBox[i], nullptr, i == AddressBox || i == RemarksBox}; };
    const Field code{QStringLiteral("Account Code"), AccCode};
    const Field name{QStringLiteral("Account Name"), AccCodeTxt};

    // The contact person and address, and the telephone-to-website run,
    // stand alike on every kind (the bank's website caption has a blank).
    const QList<Field> person{box(0, QStringLiteral("Contact Person")), box(1, QStringLiteral("Address"))};
    const auto phones = [&box](const QString& website) {
        return QList<Field>{box(5, QStringLiteral("Telephone")), box(6, QStringLiteral("Mobile")),
                            box(7, QStringLiteral("Fax ")),      box(8, QStringLiteral("E-Mail")),
                            box(9, website)};
    };
    const QList<Field> tax{box(10, m_kind.taxLabel), box(11, QStringLiteral("N.T.N. "))};

    QList<Field> fields;
    switch (m_kind.type) {
    case PartyKind::Type::Customers:
        fields = QList<Field>{code, name} + person
                 + QList<Field>{{QStringLiteral("Region"), RegionList1, RegionBttn}, {QStringLiteral("Sub-Region"), RegionList2}}
                 + phones(QStringLiteral("Website")) + tax
                 + QList<Field>{{QStringLiteral("Business Sector"), SectorList, SectorBttn},
                                {QStringLiteral("Acc. Manager"), EmpList, EmpBttn},
                                box(12, QStringLiteral("Credit Limit")),
                                box(13, QStringLiteral("Credit Terms ")),
                                box(14, QStringLiteral("Remarks"))};
        break;
    case PartyKind::Type::Suppliers:
        fields = QList<Field>{code, name} + person + phones(QStringLiteral("Website")) + tax
                 + QList<Field>{box(13, QStringLiteral("Credit Terms ")), box(14, QStringLiteral("Remarks"))};
        break;
    case PartyKind::Type::Banks:
        fields = QList<Field>{code,
                              name,
                              box(13, QStringLiteral("Bank Name")),
                              box(2, QStringLiteral("Branch")),
                              box(3, QStringLiteral("Account Title")),
                              box(4, QStringLiteral("Account No."))}
                 + person + phones(QStringLiteral("Website ")) + QList<Field>{box(14, QStringLiteral("Remarks"))};
        break;
    }

    m_fieldsArea = new QWidget(L3Frame);
    m_fieldsArea->setObjectName(QStringLiteral("CodeLbl"));
    auto* grid = new QGridLayout(m_fieldsArea);
    grid->setContentsMargins(0, 0, 0, 0);
    QSet<QWidget*> shown;
    int row = 0;
    int col = 0;
    for (const Field& f : std::as_const(fields)) {
        if (f.wide && col == 1) {
            ++row;
            col = 0;
        }
        auto* label = new QLabel(f.label, m_fieldsArea);
        QWidget* control = f.control;
        if (f.more) {
            auto* pair = new QWidget(m_fieldsArea);
            auto* h = new QHBoxLayout(pair);
            h->setContentsMargins(0, 0, 0, 0);
            f.control->setParent(pair);
            f.more->setParent(pair);
            h->addWidget(f.control, 1);
            h->addWidget(f.more);
            control = pair;
        } else {
            f.control->setParent(m_fieldsArea);
        }
        grid->addWidget(label, row, col * 2);
        grid->addWidget(control, row, col * 2 + 1, 1, f.wide ? 3 : 1);
        shown.insert(f.control);
        if (f.control->focusPolicy() != Qt::NoFocus) m_tabOrder.append(f.control);
        if (f.more) m_tabOrder.append(f.more);
        if (f.wide || col == 1) {
            ++row;
            col = 0;
        } else {
            col = 1;
        }
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    // What the kind does not show stays hidden, holding the row's values.
    QList<QWidget*> all{RegionList1, RegionList2, SectorList, EmpList, RegionBttn, SectorBttn, EmpBttn};
    for (QWidget* b : AccBox) all.append(b);
    for (QWidget* w : std::as_const(all)) {
        if (shown.contains(w) || w == RegionBttn || w == SectorBttn || w == EmpBttn) continue;
        w->setParent(L3Frame);
        w->hide();
    }
    if (!m_kind.choiceLists) {
        for (QWidget* b : {RegionBttn, SectorBttn, EmpBttn}) {
            b->setParent(L3Frame);
            b->hide();
        }
    }
}

void PartyWindow::setUpSubTypes()
{
    m_subTypes = new MasterDataFrame(m_ctx, L2List, QStringLiteral("L2AccName"), QStringLiteral("Level2ID"), this);
    m_subTypes->bind(SubCode, QStringLiteral("Level2ID"));
    m_subTypes->bind(SubCatCodeTxt, QStringLiteral("L2AccName"));
    m_subTypes->setButtons(AddBttn2, SaveBttn2, CancelBttn2, DelBttn2);
    MasterDataFrame* f = m_subTypes;

    AccountFrames::setUpSubTypes(f, m_ctx, [type = m_kind.typeId] { return std::optional<qint64>(type); },
                                 {[this](const ChartRefusals::SaveInput& in) { return PartyRefusals::subTypeSave(m_kind, in); },
                                  [this] { return PartyRefusals::subTypeFull(m_kind); },
                                  [this](bool hasRows, AccountCodes::DeleteBlock block) { return PartyRefusals::subTypeDelete(m_kind, hasRows, block); },
                                  &PartyRefusals::subTypeQuestion});

    // A new current sub-type shows its accounts.
    connect(f, &MasterDataFrame::currentChanged, this, [this] { m_accounts->reload(); });
    f->setFocusAfter(SubCatCodeTxt, L2List, L2List);
}

void PartyWindow::setUpAccounts()
{
    m_accounts = new MasterDataFrame(m_ctx, L3List, QStringLiteral("AccName"), QStringLiteral("AccCode"), this);
    m_accounts->bind(AccCode, QStringLiteral("AccCode"));
    m_accounts->bind(AccCodeTxt, QStringLiteral("AccName"));
    for (int i = 0; i < int(AccBox.size()); ++i) m_accounts->bind(AccBox[i], column(i));
    m_accounts->bind(AccDefault, QStringLiteral("Default"));
    m_accounts->setButtons(AddBttn3, SaveBttn3, CancelBttn3, DelBttn3);
    MasterDataFrame* f = m_accounts;

    f->readRows = [this] {
        const auto sub = MasterData::number(SubCode->text());
        return sub ? PartyStore::accounts(m_ctx.ZELKconn, *sub) : QList<MasterRow>();
    };
    f->checkSave = [this, f](const MasterRow& row) -> std::optional<Refusal> {
        PartyRefusals::AccountInput in;
        in.hasRows = f->hasRows();
        in.adding = f->isAdding();
        in.code = textOf(row, QStringLiteral("AccCode"));
        in.name = textOf(row, QStringLiteral("AccName"));
        in.isDefault = MasterData::number(row.value(QStringLiteral("Default"))).value_or(0) != 0;
        in.regionChosen = isChosen(Region);
        in.subRegionChosen = isChosen(SubRegion);
        in.sectorChosen = isChosen(Sector);
        in.managerChosen = isChosen(Manager);
        in.creditLimit = textOf(row, QStringLiteral("CreditLimit"));
        const auto refusal = PartyRefusals::accountSave(m_kind, in);
        // A hidden credit limit that holds no number (a row written
        // elsewhere) is refused once and set to 0, so that the next Save
        // passes.
        if (refusal && !m_kind.creditLimitShown && *refusal == PartyRefusals::creditLimitNotNumeric(m_kind)) {
            f->show(QStringLiteral("CreditLimit"), QStringLiteral("0"));
        }
        return refusal;
    };
    AccountFrames::setUpAccounts(
        f, m_ctx, [type = m_kind.typeId] { return type; }, [this] { return codeIn(SubCode); },
        [this](const MasterRow& row) { return PartyStore::entry(m_kind, row, codeIn(SubCode)); },
        {[this] { return PartyRefusals::accountFull(m_kind); },
         [this](bool hasRows, AccountCodes::DeleteBlock block, const QString& name) { return PartyRefusals::accountDelete(m_kind, hasRows, block, name); },
         [this](const QString& name) { return PartyRefusals::accountQuestion(m_kind, name); }});
    // A new account starts with empty boxes, no entry in the choice lists
    // and a credit limit of 0.
    f->newRow = [numbered = f->newRow] {
        MasterRow row = numbered();
        for (const QString& c : AccountChartStore::PartyColumns) row.insert(c, QString());
        row.insert(QStringLiteral("CreditLimit"), QStringLiteral("0"));
        return row;
    };

    f->setFocusAfter(firstBox(), AddBttn3, L3List);

    for (MasterDataFrame* frame : {m_subTypes, m_accounts}) {
        connect(frame, &MasterDataFrame::stateChanged, this, &PartyWindow::updateFrames);
        connect(frame, &MasterDataFrame::rowsChanged, this, &PartyWindow::updateFrames);
    }
}

void PartyWindow::setUpChoiceLists()
{
    const QStringList columns{QStringLiteral("Region1ID"), QStringLiteral("Region2ID"), QStringLiteral("SectorID"), QStringLiteral("EmpID")};
    const std::array<QComboBox*, 4> combos{RegionList1, RegionList2, SectorList, EmpList};
    for (int i = 0; i < 4; ++i) {
        ChoiceList& c = m_choices[i];
        c.combo = combos[i];
        c.id = new QLineEdit(L3Frame);
        c.id->setObjectName(columns.at(i));
        c.id->hide();
        if (!m_kind.choiceLists) continue;
        m_accounts->bind(c.id, columns.at(i));
        connect(c.combo, &QComboBox::currentIndexChanged, this, [this, i] { choiceEdited(m_choices[i]); });
        connect(c.combo, &QComboBox::editTextChanged, this, [this, i] { choiceEdited(m_choices[i]); });
    }
    if (!m_kind.choiceLists) return;

    const QSqlDatabase& db = m_ctx.ZELKconn;
    m_choices[Region].read = [db] { return PartyStore::regions(db); };
    m_choices[SubRegion].read = [this, db] {
        return m_subRegionsOf ? PartyStore::subRegions(db, *m_subRegionsOf) : PartyStore::allSubRegions(db);
    };
    connect(RegionList1, &QComboBox::activated, this, &PartyWindow::regionPicked);
    m_choices[Sector].read = [db] { return PartyStore::sectors(db); };
    m_choices[Manager].read = [db] { return PartyStore::managers(db); };

    // The lists show the entries of each row the frame shows.
    connect(m_accounts, &MasterDataFrame::currentChanged, this, &PartyWindow::showRowChoices);
    connect(m_accounts, &MasterDataFrame::rowsChanged, this, &PartyWindow::showRowChoices);

    // A list is read again each time the user enters it, so that entries
    // added meanwhile (through the ".." buttons) can be chosen.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        for (ChoiceList& c : m_choices) {
            // The list's own drop-down counts as inside it: the focus coming
            // back from a pick made with the mouse must not read the rows
            // again under the pick.
            const auto inside = [&c](QWidget* w) {
                if (!w) return false;
                if (w == c.combo || c.combo->isAncestorOf(w)) return true;
                const QWidget* popup = c.combo->view() ? c.combo->view()->window() : nullptr;
                return popup && popup != c.combo->window() && w->window() == popup;
            };
            if (inside(now) && !inside(old)) fillChoices(c, true);
        }
    });
}

void PartyWindow::load()
{
    if (m_kind.choiceLists) {
        fillChoices(m_choices[Region], false);
        fillChoices(m_choices[SubRegion], false);
        fillChoices(m_choices[Sector], false);
        fillChoices(m_choices[Manager], false);
    }
    // The lowest sub-type becomes current, and its accounts are listed.
    m_subTypes->reload();
    updateFrames();
}

int PartyWindow::matchIndex(const ChoiceList& c)
{
    const QString text = c.combo->currentText();
    if (text.isEmpty()) return -1;
    return c.combo->findText(text, Qt::MatchFixedString);
}

void PartyWindow::fillChoices(ChoiceList& c, bool keepTyped)
{
    if (!c.read) return;
    QList<PartyStore::Choice> rows;
    try {
        rows = c.read();
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
        return;
    }
    ++m_choosing;
    const QString typed = c.combo->currentText();
    const bool matched = matchIndex(c) >= 0;
    c.combo->clear();
    for (const PartyStore::Choice& r : std::as_const(rows)) c.combo->addItem(r.name, QVariant::fromValue<qlonglong>(r.id));
    --m_choosing;
    if (keepTyped && !matched) {
        ++m_choosing;
        c.combo->setCurrentIndex(-1);
        c.combo->setEditText(typed);
        --m_choosing;
    } else {
        showChoice(c);
    }
}

void PartyWindow::showChoice(ChoiceList& c)
{
    ++m_choosing;
    const auto id = MasterData::number(c.id->text());
    const int index = id ? c.combo->findData(QVariant::fromValue<qlonglong>(*id)) : -1;
    c.combo->setCurrentIndex(index);
    if (index < 0) c.combo->setEditText(QString());
    --m_choosing;
}

void PartyWindow::choiceEdited(ChoiceList& c)
{
    if (m_choosing > 0) return;
    const int index = matchIndex(c);
    const QString id = index >= 0 ? QString::number(c.combo->itemData(index).toLongLong()) : QString();
    if (c.id->text() == id) return;
    c.id->setText(id);
}

void PartyWindow::regionPicked()
{
    const int index = matchIndex(m_choices[Region]);
    m_subRegionsOf = index >= 0 ? RegionList1->itemData(index).toLongLong() : 0;
    fillChoices(m_choices[SubRegion], false);
}

void PartyWindow::showRowChoices()
{
    if (!m_kind.choiceLists) return;
    showChoice(m_choices[Region]);
    showChoice(m_choices[SubRegion]);
    showChoice(m_choices[Sector]);
    showChoice(m_choices[Manager]);
}

void PartyWindow::updateFrames()
{
    if (!m_accounts) return;
    const bool sub = AddingSubType();
    const bool acc = AddingAccount();
    L2Frame->setEnabled(!acc);
    L3Frame->setEnabled(m_subTypes->hasRows() && !sub);
    SCFrame->setVisible(m_subTypes->hasRows() || sub);
}

QWidget* PartyWindow::firstBox() const { return m_kind.bankDetails ? AccBox[BankNameBox] : AccCodeTxt; }

void PartyWindow::showAccount(qint64, qint64 level2Id, qint64 accCode)
{
    if (AddingSubType()) return;
    // Edits of the account shown (a new one too) are stored, or the move
    // refused, first.
    if (!m_subTypes->leaveRow()) return;
    m_subTypes->reload(level2Id);
    m_accounts->reload(accCode);
    L3List->setFocus();
}

void PartyWindow::find()
{
    m_ctx.CAType = m_kind.typeId;
    if (m_ctx.hasWindows()) m_ctx.windows().open(ChartofAccounts::WindowName, OpenMode::Modal);
}

void PartyWindow::print(int index)
{
    if (index == 1) AccList::printChart(m_ctx, AccList::Scope::Type, m_kind.typeId);
    else AccList::printChart(m_ctx, AccList::Scope::SubType, m_kind.typeId, codeIn(SubCode));
}

void PartyWindow::openListWindow(const QString& window, int rightId)
{
    if (m_ctx.hasWindows()) m_ctx.windows().open(window, OpenMode::Modal, rightId);
}

bool PartyWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == AccBox[CreditLimitBox] && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return false;
        auto* box = static_cast<QLineEdit*>(AccBox[CreditLimitBox]);
        // Backspace types "\b"; Delete and the keys that type nothing are
        // not filtered. A dropped key says why beside the box.
        QString typed = key->text();
        if (key->key() == Qt::Key_Backspace) typed = QStringLiteral("\b");
        else if (key->key() == Qt::Key_Delete) typed.clear();
        if (isStandardEditingKey(key)) return false;
        if (pasteKey(box, key, PartyRules::creditLimitRefusal, amountPastedForm)) return true;
        if (!PartyRules::creditLimitKeyPasses(box->text(), typed)) {
            // Control characters (Enter, the copy keys) are dropped without a word.
            if (typed.size() == 1 && typed.at(0).isPrint())
                showInputRefusal(box, PartyRules::creditLimitRefusal(box->text(), typed.at(0)));
            return true;
        }
        // The box's own length refuses a digit it has no room for.
        if (typed.size() == 1 && typed != u"\b") {
            const QString why = typedRefusal(box, typed.at(0), PartyRules::creditLimitRefusal);
            if (!why.isEmpty()) {
                showInputRefusal(box, why);
                return true;
            }
        }
        return false;
    }
    if (m_kind.bankDetails && event->type() == QEvent::KeyRelease
        && (watched == AccBox[AccountNoBox] || watched == AccBox[BankNameBox])) {
        // Any key released in the bank name or the account number rebuilds
        // the account name from the two.
        const auto text = [this](int i) { return static_cast<QLineEdit*>(AccBox[i])->text(); };
        AccCodeTxt->setText(PartyRules::bankAccountName(text(BankNameBox), text(AccountNoBox)));
        AccCodeTxt->setCursorPosition(0);
    }
    return SystemDialog::eventFilter(watched, event);
}

void PartyWindow::done(int result)
{
    // Nothing unsaved is stored; the account list is read again a second
    // later so that new and renamed parties reach every lookup.
    m_ctx.AccTimer.start();
    SystemDialog::done(result);
}
