#include "accounts/ModifyAccounts.h"

#include "accounts/AccList.h"
#include "accounts/AccountChartStore.h"
#include "accounts/AccountCodes.h"
#include "accounts/AccountFrames.h"
#include "accounts/ChartRefusals.h"
#include "accounts/ChartofAccounts.h"
#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "common/session/LoginContext.h"
#include "common/controls/MasterDataFrame.h"
#include "common/session/Messages.h"
#include "common/session/RightsCheck.h"
#include "common/controls/SelectAllOnFocus.h"
#include "common/session/WindowNames.h"
#include "common/session/WindowRegistry.h"
#include "data/Codes.h"
#include "data/DbError.h"
#include "data/RightIds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

const QString ModifyAccounts::Caption = QStringLiteral("Chart of Accounts");

namespace {

qint64 codeIn(const QLineEdit* box) { return MasterData::number(box->text()).value_or(0); }

} // namespace

ModifyAccounts::ModifyAccounts(LoginContext& ctx, QWidget* parent)
    : QDialog(parent)
    , m_ctx(ctx)
{
    setObjectName(WindowNames::ModifyAccounts);
    setWindowTitle(Caption);
    buildControls();
    setUpMainTypes();
    setUpSubTypes();
    setUpAccounts();
    // Moving to another main type or sub-type first settles the edits below.
    m_mainTypes->addDependent(m_subTypes);
    m_subTypes->addDependent(m_accounts);

    m_accounts->takeKeys(this, {.area = L3Frame, .firstBox = AccCodeTxt, .escapeWithModifiers = true});
    SelectAllOnFocus({CatCodeTxt, SubCatCodeTxt, AccCodeTxt});
    ApplyFormTheme(this);
    load();
}

ModifyAccounts::~ModifyAccounts() = default;

bool ModifyAccounts::AddingType() const { return m_mainTypes->isAdding(); }
bool ModifyAccounts::AddingSubType() const { return m_subTypes->isAdding(); }
bool ModifyAccounts::AddingAccount() const { return m_accounts->isAdding(); }

void ModifyAccounts::buildControls()
{
    auto* heading = makeTitle(QStringLiteral("CHART OF ACCOUNTS"), this);

    L1Frame = makeFrame(QStringLiteral("L1Frame"), QStringLiteral("Main Account Types"), this);
    L1List = makeList(QStringLiteral("L1List"), L1Frame, 260);
    MainCode = makeLockedBox(QStringLiteral("MainCode"), L1Frame);
    FSList = new QComboBox(L1Frame);
    FSList->setObjectName(QStringLiteral("FSList"));
    CatCodeTxt = makeBox(QStringLiteral("CatCodeTxt"), L1Frame, 255);
    std::tie(AddBttn, SaveBttn, CancelBttn, DelBttn) = makeLevelButtons(QString(), L1Frame);
    PrintBttn[0] = makeButton(QStringLiteral("PrintBttn0"), QStringLiteral("Chart"), L1Frame);
    layOutFrame(L1Frame, L1List,
           {{QStringLiteral("Main Type Code"), MainCode},
            {QStringLiteral("Financial Statements Component"), FSList},
            {QStringLiteral("Main Account Type"), CatCodeTxt}},
           {AddBttn, SaveBttn, CancelBttn, DelBttn, PrintBttn[0]});

    L2Frame = makeFrame(QStringLiteral("L2Frame"), QStringLiteral("Sub Account Types"), this);
    L2List = makeList(QStringLiteral("L2List"), L2Frame, 260);
    SubCode = makeLockedBox(QStringLiteral("SubCode"), L2Frame);
    SubCatCodeTxt = makeBox(QStringLiteral("SubCatCodeTxt"), L2Frame, 255);
    std::tie(AddBttn2, SaveBttn2, CancelBttn2, DelBttn2) = makeLevelButtons(QStringLiteral("2"), L2Frame);
    PrintBttn[1] = makeButton(QStringLiteral("PrintBttn1"), QStringLiteral("Chart"), L2Frame);
    layOutFrame(L2Frame, L2List, {{QStringLiteral("Sub Account Code"), SubCode}, {QStringLiteral("Sub Account Type"), SubCatCodeTxt}},
           {AddBttn2, SaveBttn2, CancelBttn2, DelBttn2, PrintBttn[1]});

    L3Frame = makeFrame(QStringLiteral("L3Frame"), QStringLiteral("List of Accounts"), this);
    L3List = makeList(QStringLiteral("L3List"), L3Frame, 260);
    AccCode = makeLockedBox(QStringLiteral("AccCode"), L3Frame);
    AccCodeTxt = makeBox(QStringLiteral("AccCodeTxt"), L3Frame, 255);
    AccDefault = new QCheckBox(L3Frame);
    AccDefault->setObjectName(QStringLiteral("AccDefault"));
    AccDefault->hide();
    std::tie(AddBttn3, SaveBttn3, CancelBttn3, DelBttn3) = makeLevelButtons(QStringLiteral("3"), L3Frame);
    FindBttn = makeButton(QStringLiteral("FindBttn"), QStringLiteral("Find"), L3Frame);
    PrintBttn[2] = makeButton(QStringLiteral("PrintBttn2"), QStringLiteral("Chart"), L3Frame);
    SCFrame = new QLabel(QStringLiteral("Press:  Ctrl+N to add new account, Ctrl+S to save changes and ESC to cancel changes"), L3Frame);
    SCFrame->setObjectName(QStringLiteral("SCFrame"));
    layOutFrame(L3Frame, L3List, {{QStringLiteral("Account Code"), AccCode}, {QStringLiteral("Account Name"), AccCodeTxt}},
           {AddBttn3, SaveBttn3, CancelBttn3, DelBttn3, FindBttn, PrintBttn[2]}, {}, SCFrame);

    // The link to the party windows stands below the frames, so that it can
    // be followed while the main type has no sub-type yet.
    DetailLbl = new QLabel(this);
    DetailLbl->setObjectName(QStringLiteral("DetailLbl"));
    DetailLbl->setStyleSheet(QStringLiteral("color: blue;"));
    DetailLbl->setCursor(Qt::PointingHandCursor);
    DetailLbl->installEventFilter(this);
    DetailLbl->hide();

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(heading);
    outer->addWidget(L1Frame);
    outer->addWidget(L2Frame);
    outer->addWidget(L3Frame);
    outer->addWidget(DetailLbl);

    for (int i = 0; i < 3; ++i) connect(PrintBttn[i], &QPushButton::clicked, this, [this, i] { print(i); });
    connect(FindBttn, &QPushButton::clicked, this, &ModifyAccounts::find);
}

void ModifyAccounts::setUpMainTypes()
{
    m_mainTypes = new MasterDataFrame(m_ctx, L1List, QStringLiteral("Type"), QStringLiteral("TypeID"), this);
    m_mainTypes->bind(MainCode, QStringLiteral("TypeID"));
    m_mainTypes->bind(FSList, QStringLiteral("NatureID"));
    m_mainTypes->bind(CatCodeTxt, QStringLiteral("Type"));
    m_mainTypes->setButtons(AddBttn, SaveBttn, CancelBttn, DelBttn);
    MasterDataFrame* f = m_mainTypes;

    f->readRows = [this] { return AccountChartStore::mainTypes(m_ctx.ZELKconn); };
    f->newRow = [] {
        return MasterRow{{QStringLiteral("TypeID"), QVariant()}, {QStringLiteral("Type"), QString()}, {QStringLiteral("NatureID"), QVariant()}};
    };
    f->checkSave = [f](const MasterRow& row) {
        return ChartRefusals::mainTypeSave({f->hasRows(), f->isAdding(), MasterData::text(row.value(QStringLiteral("TypeID"))),
                                            MasterData::text(row.value(QStringLiteral("Type"))), false});
    };
    f->storeRow = [this, f](MasterRow& row) -> std::optional<Refusal> {
        const QString name = MasterData::text(row.value(QStringLiteral("Type")));
        if (!f->isAdding()) {
            AccountChartStore::renameMainType(m_ctx.ZELKconn, MasterData::number(row.value(QStringLiteral("TypeID"))).value_or(0), name);
            return std::nullopt;
        }
        const auto nature = MasterData::number(row.value(QStringLiteral("NatureID")));
        const auto code = nature ? AccountChartStore::addMainType(m_ctx.ZELKconn, int(*nature), name) : std::nullopt;
        if (!code) return ChartRefusals::mainTypeFull();
        row.insert(QStringLiteral("TypeID"), *code);
        return std::nullopt;
    };
    f->checkDelete = [this, f](const MasterRow& row) {
        const qint64 code = MasterData::number(row.value(QStringLiteral("TypeID"))).value_or(0);
        const auto block = f->hasRows() ? AccountCodes::mainTypeDeleteBlock(m_ctx.ZELKconn, code) : AccountCodes::DeleteBlock::None;
        return ChartRefusals::mainTypeDelete(f->hasRows(), block);
    };
    f->deleteQuestion = [](const MasterRow&) { return ChartRefusals::mainTypeQuestion(); };
    f->removeRow = [this](const MasterRow& row) {
        const auto block = AccountChartStore::deleteMainType(m_ctx.ZELKconn, MasterData::number(row.value(QStringLiteral("TypeID"))).value_or(0));
        return ChartRefusals::mainTypeDelete(true, block);
    };

    connect(f, &MasterDataFrame::currentChanged, this, &ModifyAccounts::mainCodeChanged);
    // Only the user's choice numbers the new main type.
    connect(FSList, &QComboBox::activated, this, &ModifyAccounts::numberMainType);
    f->setFocusAfter(FSList, L1List, L1List);
}

void ModifyAccounts::setUpSubTypes()
{
    m_subTypes = new MasterDataFrame(m_ctx, L2List, QStringLiteral("L2AccName"), QStringLiteral("Level2ID"), this);
    m_subTypes->bind(SubCode, QStringLiteral("Level2ID"));
    m_subTypes->bind(SubCatCodeTxt, QStringLiteral("L2AccName"));
    m_subTypes->setButtons(AddBttn2, SaveBttn2, CancelBttn2, DelBttn2);
    MasterDataFrame* f = m_subTypes;

    AccountFrames::setUpSubTypes(f, m_ctx, [this] { return MasterData::number(MainCode->text()); },
                                 {&ChartRefusals::subTypeSave, &ChartRefusals::subTypeFull, &ChartRefusals::subTypeDelete,
                                  &ChartRefusals::subTypeQuestion});

    // A new current sub-type shows its accounts.
    connect(f, &MasterDataFrame::currentChanged, this, [this] { m_accounts->reload(); });
    f->setFocusAfter(SubCatCodeTxt, L2List, L2List);
}

void ModifyAccounts::setUpAccounts()
{
    m_accounts = new MasterDataFrame(m_ctx, L3List, QStringLiteral("AccName"), QStringLiteral("AccCode"), this);
    m_accounts->bind(AccCode, QStringLiteral("AccCode"));
    m_accounts->bind(AccCodeTxt, QStringLiteral("AccName"));
    m_accounts->bind(AccDefault, QStringLiteral("Default"));
    m_accounts->setButtons(AddBttn3, SaveBttn3, CancelBttn3, DelBttn3);
    MasterDataFrame* f = m_accounts;

    f->readRows = [this] {
        const auto sub = MasterData::number(SubCode->text());
        return sub ? AccountChartStore::accounts(m_ctx.ZELKconn, *sub) : QList<MasterRow>();
    };
    f->checkSave = [f](const MasterRow& row) {
        return ChartRefusals::accountSave({f->hasRows(), f->isAdding(), MasterData::text(row.value(QStringLiteral("AccCode"))),
                                           MasterData::text(row.value(QStringLiteral("AccName"))),
                                           MasterData::number(row.value(QStringLiteral("Default"))).value_or(0) != 0});
    };
    AccountFrames::setUpAccounts(
        f, m_ctx, [this] { return codeIn(MainCode); }, [this] { return codeIn(SubCode); },
        // The party columns the row was read with go back unchanged.
        [this](const MasterRow& row) {
            return AccountChartStore::AccountEntry{MasterData::text(row.value(QStringLiteral("AccName"))), codeIn(MainCode), codeIn(SubCode), row};
        },
        {&ChartRefusals::accountFull, &ChartRefusals::accountDelete, &ChartRefusals::accountQuestion});

    f->setFocusAfter(AccCodeTxt, AddBttn3, L3List);

    for (MasterDataFrame* frame : {m_mainTypes, m_subTypes, m_accounts}) {
        connect(frame, &MasterDataFrame::stateChanged, this, &ModifyAccounts::updateFrames);
        connect(frame, &MasterDataFrame::rowsChanged, this, &ModifyAccounts::updateFrames);
    }
}

void ModifyAccounts::load()
{
    try {
        for (const MasterRow& nature : AccountChartStore::natures(m_ctx.ZELKconn)) {
            FSList->addItem(MasterData::text(nature.value(QStringLiteral("AccNatureTop"))), nature.value(QStringLiteral("NatureID")));
        }
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
    }
    FSList->setCurrentIndex(-1);
    // The lowest main type becomes current; its first sub-type and that
    // sub-type's accounts follow.
    m_mainTypes->reload();
    updateFrames();
}

void ModifyAccounts::numberMainType()
{
    if (!AddingType()) return;
    QVariant code;
    if (FSList->currentIndex() >= 0) {
        try {
            if (const auto next = AccountCodes::nextMainType(m_ctx.ZELKconn, FSList->currentData().toInt())) code = *next;
        } catch (const DbError& e) {
            m_ctx.messages().error(e);
        }
    }
    m_mainTypes->show(QStringLiteral("TypeID"), code);
    mainCodeChanged();
}

void ModifyAccounts::mainCodeChanged()
{
    m_subTypes->reload();
    const QString code = MainCode->text().trimmed();
    if (!code.isEmpty()) {
        switch (code.toInt()) {
        case AccTypeBanks:
            DetailLbl->setText(QStringLiteral("Click Here to Record Details of Bank Accounts ...."));
            DetailLbl->show();
            break;
        case AccTypeCustomers:
            DetailLbl->setText(QStringLiteral("Click Here to Record Details of Customers ...."));
            DetailLbl->show();
            break;
        case AccTypeSuppliers:
            DetailLbl->setText(QStringLiteral("Click Here to Record Details of Suppliers / Vendors ...."));
            DetailLbl->show();
            break;
        default:
            DetailLbl->hide();
            break;
        }
    }
    updateFrames();
}

void ModifyAccounts::updateFrames()
{
    if (!m_accounts) return;
    const bool type = AddingType();
    const bool sub = AddingSubType();
    const bool acc = AddingAccount();
    L1Frame->setEnabled(!sub && !acc);
    L2Frame->setEnabled(m_mainTypes->hasRows() && !type && !acc);
    L3Frame->setEnabled(m_subTypes->hasRows() && !type && !sub);
    SCFrame->setVisible(m_subTypes->hasRows() || sub);
    FSList->setEnabled(type);
    FindBttn->setEnabled(!acc);
    DetailLbl->setEnabled(!type && !sub && !acc);
}

void ModifyAccounts::showAccount(qint64 typeId, qint64 level2Id, qint64 accCode)
{
    if (AddingType() || AddingSubType() || AddingAccount()) return;
    // Edits of the rows shown are stored (or the move refused) first.
    if (!m_mainTypes->leaveRow()) return;
    m_mainTypes->reload(typeId);
    m_subTypes->reload(level2Id);
    m_accounts->reload(accCode);
    L3List->setFocus();
}

void ModifyAccounts::showDetails()
{
    QString window;
    switch (MainCode->text().trimmed().toInt()) {
    case AccTypeBanks:
        window = WindowNames::ModifyBanks;
        break;
    case AccTypeCustomers:
        window = WindowNames::ModifyCustomers;
        break;
    case AccTypeSuppliers:
        window = WindowNames::ModifySuppliers;
        break;
    default:
        return;
    }
    if (!m_ctx.hasWindows() || !m_ctx.windows().isRegistered(window)) return;
    // The party windows are guarded by the chart's right: a user refused it
    // keeps this window.
    if (!RightsCheck(m_ctx, RightChartOfAccounts)) return;
    // The party window takes this window's place: this one closes (storing
    // nothing unsaved) and the party window opens once it has gone. The
    // timer lives as long as the login context.
    LoginContext& ctx = m_ctx;
    close();
    QTimer::singleShot(0, &ctx.AccTimer, [&ctx, window] { ctx.windows().open(window, OpenMode::Modal); });
}

void ModifyAccounts::find()
{
    m_ctx.CAType = 1;
    if (m_ctx.hasWindows()) m_ctx.windows().open(ChartofAccounts::WindowName, OpenMode::Modal);
}

void ModifyAccounts::print(int index)
{
    switch (index) {
    case 0:
        AccList::printChart(m_ctx, AccList::Scope::All);
        break;
    case 1:
        AccList::printChart(m_ctx, AccList::Scope::Type, codeIn(MainCode));
        break;
    default:
        AccList::printChart(m_ctx, AccList::Scope::SubType, codeIn(MainCode), codeIn(SubCode));
        break;
    }
}

bool ModifyAccounts::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DetailLbl && event->type() == QEvent::MouseButtonRelease && DetailLbl->isEnabled()) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            showDetails();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ModifyAccounts::keyPressEvent(QKeyEvent* event)
{
    // Esc does not close the window, and no button is pressed by Enter.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ModifyAccounts::done(int result)
{
    // Nothing unsaved is stored; the account list is read again a second
    // later so that new and renamed accounts reach every lookup.
    m_ctx.AccTimer.start();
    QDialog::done(result);
}
