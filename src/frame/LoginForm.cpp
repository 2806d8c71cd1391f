#include "frame/LoginForm.h"

#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "common/session/Messages.h"
#include "data/CompanyDatabase.h"
#include "data/Database.h"
#include "data/DbError.h"
#include "data/StartupUpkeep.h"
#include "frame/LoginService.h"
#include "frame/Maker.h"
#include "frame/MainWindow.h"
#include "frame/WebLink.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

const QString LoginForm::Caption = QStringLiteral("Tesvane Financials");
const QString LoginForm::WrongPasswordText = QStringLiteral("The password provided is incorrect! Please try again!");
const QString LoginForm::WrongPasswordTitle = QStringLiteral("Wrong Password");

namespace {
constexpr int PasswordMaxLength = 20;
}

LoginForm::LoginForm(Messages& messages, const QString& workingFolder, QWidget* parent)
    : SystemDialog(parent)
    , m_messages(messages)
    , m_folder(workingFolder)
{
    setObjectName(QStringLiteral("LoginForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Caption);
    buildControls();

    ApplyFormTheme(this);
    QStringList kept;
    try {
        openDatabase();
        fillLists();
        kept = StartupUpkeep::run(m_db);
    } catch (...) {
        closeDatabase();
        throw;
    }
    // Rows the upkeep kept without their group are named before anyone logs in.
    if (!kept.isEmpty()) m_messages.information(StartupUpkeep::keptText(kept), StartupUpkeep::KeptTitle);
}

LoginForm::~LoginForm() { closeDatabase(); }

void LoginForm::buildControls()
{
    UserCombo = new QComboBox(this);
    UserCombo->setObjectName(QStringLiteral("UserCombo"));
    PWD = makeBox(QStringLiteral("PWD"), this);
    PWD->setEchoMode(QLineEdit::Password);
    PWD->setStyleSheet(QStringLiteral("lineedit-password-character: 120;")); // each character shows as x
    PWD->setMaxLength(PasswordMaxLength);
    FYear = new QComboBox(this);
    FYear->setObjectName(QStringLiteral("FYear"));

    OkBttn = makeButton(QStringLiteral("OkBttn"), QStringLiteral("Continue"), this);
    OkBttn->setDefault(true);
    SetDefault = makeButton(QStringLiteral("SetDefault"), QStringLiteral("Set as Default"), this);
    SetDefault->setToolTip(QStringLiteral("Set as Defualt Financial Year"));
    ExitBttn = makeButton(QStringLiteral("ExitBttn"), QStringLiteral("Exit"), this);

    auto* maker = new QLabel(Maker::Name, this);
    maker->setObjectName(QStringLiteral("MakerName"));
    QFont bold = maker->font();
    bold.setBold(true);
    maker->setFont(bold);
    weblink = new WebLink(Maker::WebAddress, this);
    weblink->setObjectName(QStringLiteral("weblink"));

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Login"), this), 0, 0);
    fields->addWidget(UserCombo, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("Password"), this), 1, 0);
    fields->addWidget(PWD, 1, 1);
    fields->addWidget(new QLabel(QStringLiteral("Financial Year"), this), 2, 0);
    fields->addWidget(FYear, 2, 1);
    fields->setColumnStretch(1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(OkBttn);
    buttons->addWidget(SetDefault);
    buttons->addStretch();
    buttons->addWidget(ExitBttn);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(maker);
    layout->addWidget(new QLabel(Maker::City, this));
    layout->addWidget(new QLabel(Maker::Telephones + QStringLiteral("   ") + Maker::EMail, this));
    layout->addWidget(weblink);
    layout->addSpacing(8);
    layout->addLayout(fields);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    setMinimumWidth(400);

    connect(OkBttn, &QPushButton::clicked, this, &LoginForm::onContinue);
    connect(SetDefault, &QPushButton::clicked, this, &LoginForm::onSetDefault);
    connect(ExitBttn, &QPushButton::clicked, this, &LoginForm::close);

    // A password typed at once goes into its box, and Enter checks it.
    PWD->setFocus(Qt::OtherFocusReason);
}

void LoginForm::openDatabase()
{
    m_connectionName = Database::uniqueConnectionName(QStringLiteral("LoginConn"));
    m_db = CompanyDatabase::open(m_folder, m_connectionName);
}

void LoginForm::closeDatabase()
{
    m_db = QSqlDatabase();
    if (!m_connectionName.isEmpty()) Database::close(m_connectionName);
    m_connectionName.clear();
}

void LoginForm::fillLists()
{
    const LoginService::Lists lists = LoginService::readLists(m_db);
    const auto fill = [](QComboBox* box, const QList<LoginService::Entry>& entries, int chosen) {
        box->clear();
        for (const auto& e : entries) box->addItem(e.text, e.id);
        // A saved default that no longer exists opens on the first entry.
        const int i = box->findData(chosen);
        box->setCurrentIndex(i >= 0 ? i : (box->count() > 0 ? 0 : -1));
    };
    fill(UserCombo, lists.users, lists.defaultUser);
    fill(FYear, lists.years, lists.defaultYear);
}

void LoginForm::onContinue()
{
    if (UserCombo->currentIndex() < 0) {
        m_messages.information(QStringLiteral("Please choose a login."), QStringLiteral("Login"));
        return;
    }
    if (FYear->currentIndex() < 0) {
        m_messages.information(QStringLiteral("Please choose a financial year."), QStringLiteral("Financial Year"));
        return;
    }
    const int userId = UserCombo->currentData().toInt();
    const int fyid = FYear->currentData().toInt();
    try {
        if (!LoginService::passwordMatches(m_db, userId, PWD->text())) {
            PWD->clear();
            PWD->setFocus();
            m_messages.information(WrongPasswordText, WrongPasswordTitle);
            return;
        }

        auto mainWindow = std::make_unique<MainWindow>(m_messages, m_folder);
        if (prepareMainWindow) prepareMainWindow(*mainWindow);
        LoginContext& ctx = mainWindow->context();
        const LoginService::Filled filled = LoginService::fillContext(ctx, m_db, userId, UserCombo->currentText(), fyid);
        if (!filled.yearFound) {
            fillLists();
            m_messages.information(QStringLiteral("Please choose a financial year."), QStringLiteral("Financial Year"));
            return;
        }
        mainWindow->load();
        mainWindow->setYearText(LoginService::yearStatusText(ctx.FYStart, ctx.FYEnd));
        mainWindow->showCompanyName();
        mainWindow->showFullScreenArea();
        if (!filled.stockMovementValid)
            m_messages.information(LoginService::InvalidStockMovementText, LoginService::InvalidStockMovementTitle);

        if (keepMainWindow) {
            keepMainWindow(std::move(mainWindow));
        } else {
            mainWindow->setAttribute(Qt::WA_DeleteOnClose);
            mainWindow.release();
        }
        close();
    } catch (const DbError& e) {
        m_messages.error(e);
    }
}

void LoginForm::onSetDefault()
{
    if (UserCombo->currentIndex() < 0 || FYear->currentIndex() < 0) return;
    try {
        LoginService::saveDefaults(m_db, UserCombo->currentData().toInt(), FYear->currentData().toInt());
    } catch (const DbError& e) {
        m_messages.error(e);
    }
}
