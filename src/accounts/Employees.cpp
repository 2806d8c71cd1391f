#include "accounts/Employees.h"

#include "accounts/EmployeeRules.h"
#include "accounts/EmployeeStore.h"
#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "common/session/LoginContext.h"
#include "common/controls/MasterDataFrame.h"
#include "common/session/Messages.h"
#include "common/controls/SelectAllOnFocus.h"
#include "common/session/WindowNames.h"
#include "data/Dates.h"
#include "data/DbError.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

const QString Employees::Caption = QStringLiteral("Employees");

namespace {

const QString EmpIDColumn = QStringLiteral("EmpID");
const QString EmpName = QStringLiteral("EmpName");
const QString DateofBirth = QStringLiteral("DateofBirth");
const QString DateJoin = QStringLiteral("DateJoin");
const QString DateLeft = QStringLiteral("DateLeft");
const QString Department = QStringLiteral("Department");
const QString Status = QStringLiteral("Status");

// The column each text box shows, by the box's index.
const std::array<const char*, 11> TextColumns = {"EmpName",   "FatherName", "Address",     "Telephone", "EMail",    "NICNo",
                                                 "Salary",    "Designation", nullptr,      "Remarks",   "Reference"};

QDateEdit* datePicker(const QString& name, QWidget* parent)
{
    auto* d = new QDateEdit(parent);
    d->setObjectName(name);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    d->setDate(QDate::currentDate());
    return d;
}

} // namespace

Employees::Employees(LoginContext& ctx, QWidget* parent)
    : SystemDialog(parent)
    , m_ctx(ctx)
{
    setObjectName(WindowNames::Employees);
    setWindowTitle(Caption);
    buildControls();
    setUpFrame();
    for (QLineEdit* box : EmpTxt) {
        if (box) SelectAllOnFocus(box);
    }
    ApplyFormTheme(this);
    fillDepartments();
    // The first employee by name becomes current.
    m_frame->reload();
    LDt->setEnabled(StatusOpt->isChecked());
}

Employees::~Employees() = default;

void Employees::buildControls()
{
    auto* heading = makeTitle(QStringLiteral("EMPLOYEES"), this);

    EmpList = makeList(QStringLiteral("EmpList"), this, 220);
    EmpID = makeHiddenBox(QStringLiteral("EmpID"), this);
    for (int i = 0; i < int(EmpTxt.size()); ++i) {
        if (TextColumns.at(i)) EmpTxt[i] = makeBox(QStringLiteral("EmpTxt%1").arg(i), this, 200);
    }
    DoB = datePicker(QStringLiteral("DoB"), this);
    JDt = datePicker(QStringLiteral("JDt"), this);
    LDt = datePicker(QStringLiteral("LDt"), this);
    // A department typed in is offered once it is stored with an employee,
    // not when Enter is pressed in the box.
    EmpDeptt = makeChoiceList(QStringLiteral("EmpDeptt"), this);
    StatusOpt = new QCheckBox(QStringLiteral("Job Left"), this);
    StatusOpt->setObjectName(QStringLiteral("StatusOpt"));
    std::tie(AddBttn, SaveBttn, CancelBttn, DelBttn) = makeLevelButtons(QString(), this);

    auto* body = listBesideFields(this, EmpList,
                                  {
                                      {QStringLiteral("Name"), EmpTxt[0]},
                                      {QStringLiteral("Father Name"), EmpTxt[1]},
                                      {QStringLiteral("Address"), EmpTxt[2]},
                                      {QStringLiteral("Telephone"), EmpTxt[3]},
                                      {QStringLiteral("E-Mail"), EmpTxt[4]},
                                      {QStringLiteral("Date of Birth"), DoB},
                                      {QStringLiteral("N.I.C. No."), EmpTxt[5]},
                                      {QStringLiteral("Department"), EmpDeptt},
                                      {QStringLiteral("Designation"), EmpTxt[7]},
                                      {QStringLiteral("Salary"), EmpTxt[6]},
                                      {QStringLiteral("Joining Date"), JDt},
                                      {QString(), StatusOpt},
                                      {QStringLiteral("Leaving Date"), LDt},
                                      {QStringLiteral("Remarks"), EmpTxt[9]},
                                      {QStringLiteral("Reference"), EmpTxt[10]},
                                  },
                                  {AddBttn, SaveBttn, CancelBttn, DelBttn});
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(heading);
    outer->addLayout(body);

    // A leaving date only for an employee who has left.
    connect(StatusOpt, &QCheckBox::toggled, LDt, &QWidget::setEnabled);
    // The department list is read again whenever the box is entered, so
    // departments stored meanwhile are offered.
    EmpDeptt->installEventFilter(this);
}

void Employees::setUpFrame()
{
    m_frame = new MasterDataFrame(m_ctx, EmpList, EmpName, EmpIDColumn, this);
    m_frame->setLockOnEdit(true);
    m_frame->bind(EmpID, EmpIDColumn);
    for (int i = 0; i < int(EmpTxt.size()); ++i) {
        if (EmpTxt.at(i)) m_frame->bind(EmpTxt.at(i), QString::fromLatin1(TextColumns.at(i)));
    }
    m_frame->bind(DoB, DateofBirth);
    m_frame->bind(JDt, DateJoin);
    m_frame->bind(LDt, DateLeft);
    m_frame->bind(StatusOpt, Status);
    // Choosing a department alone does not lock the list.
    m_frame->bind(EmpDeptt, Department, MasterDataFrame::EditLock::Free);
    // Cancel reads the employees again and starts from the first one.
    m_frame->setButtons(AddBttn, SaveBttn, nullptr, DelBttn);
    connect(CancelBttn, &QPushButton::clicked, this, [this] { m_frame->reload(); });
    MasterDataFrame* f = m_frame;

    f->readRows = [this] { return EmployeeStore::employees(m_ctx.ZELKconn); };
    f->newRow = [] {
        const QDate today = QDate::currentDate();
        MasterRow row;
        for (const QString& column : EmployeeStore::Columns) row.insert(column, QString());
        row.insert(EmpIDColumn, QVariant());
        row.insert(DateofBirth, today);
        row.insert(DateJoin, today);
        row.insert(DateLeft, today);
        row.insert(Status, 0);
        return row;
    };
    f->checkSave = [](const MasterRow& row) { return EmployeeRules::save(MasterData::text(row.value(EmpName))); };
    f->storeRow = [this, f](MasterRow& row) -> std::optional<Refusal> {
        if (f->isAdding()) row.insert(EmpIDColumn, EmployeeStore::addEmployee(m_ctx.ZELKconn, row));
        else EmployeeStore::updateEmployee(m_ctx.ZELKconn, MasterData::number(row.value(EmpIDColumn)).value_or(0), row);
        return std::nullopt;
    };
    f->checkDelete = [this](const MasterRow& row) -> std::optional<Refusal> {
        const auto id = MasterData::number(row.value(EmpIDColumn));
        if (!id) return std::nullopt; // no employee shown: nothing to delete
        return EmployeeRules::remove(EmployeeStore::deleteBlock(m_ctx.ZELKconn, *id));
    };
    f->deleteQuestion = [](const MasterRow&) { return EmployeeRules::question(); };
    f->removeRow = [this](const MasterRow& row) {
        return EmployeeRules::remove(EmployeeStore::deleteEmployee(m_ctx.ZELKconn, MasterData::number(row.value(EmpIDColumn)).value_or(0)));
    };

    m_frame->setFocusAfter(EmpTxt[0], nullptr, nullptr);
    connect(f, &MasterDataFrame::currentChanged, this, &Employees::showMissingDates);
    connect(f, &MasterDataFrame::rowsChanged, this, &Employees::showMissingDates);
}

void Employees::fillDepartments()
{
    QStringList departments;
    try {
        departments = EmployeeStore::departments(m_ctx.ZELKconn);
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
        return;
    }
    // Not an edit of the user's: the frame must not take it for one.
    const QString shown = EmpDeptt->currentText();
    const QSignalBlocker block(EmpDeptt);
    EmpDeptt->clear();
    EmpDeptt->addItems(departments);
    EmpDeptt->setEditText(shown);
}

void Employees::showMissingDates()
{
    const MasterRow row = m_frame->current();
    if (row.isEmpty()) return;
    for (const auto& [column, picker] : {std::pair{DateofBirth, DoB}, std::pair{DateJoin, JDt}, std::pair{DateLeft, LDt}}) {
        if (Dates::fromSql(row.value(column)).isValid()) continue;
        const QSignalBlocker block(picker);
        picker->setDate(QDate::currentDate());
    }
}

bool Employees::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == EmpDeptt && event->type() == QEvent::FocusIn) fillDepartments();
    return SystemDialog::eventFilter(watched, event);
}
