#include "journal/PrintLedgers.h"

#include "common/controls/BoundList.h"
#include "common/controls/CodeLookupBox.h"
#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "common/documents/DefaultReportPeriod.h"
#include "common/printing/ReportHandOver.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/session/WindowNames.h"
#include "data/DbError.h"
#include "journal/AccLedgerMulti.h"
#include "journal/MultiLedgerQuery.h"
#include "journal/RunningBalances.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QDateEdit* datePicker(const QString& name, QWidget* parent)
{
    auto* d = new QDateEdit(parent);
    d->setObjectName(name);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return d;
}

const QString AccountTypeTitle = QStringLiteral("Select Account Type");
const QString AccountCodeTitle = QStringLiteral("Select Account Code");

} // namespace

PrintLedgers::PrintLedgers(LoginContext& ctx, QWidget* parent)
    : QWidget(parent)
    , m_ctx(ctx)
{
    setObjectName(WindowNames::PrintLedgers);
    setWindowTitle(QStringLiteral("Print Accounts Ledgers"));

    WaitLbl = new QLabel(QStringLiteral("Updating Ledgers, Please Wait ......"), this);
    WaitLbl->setObjectName(QStringLiteral("WaitLbl"));
    WaitLbl2 = new QLabel(QStringLiteral("(This may take a few minutes.)"), this);
    WaitLbl2->setObjectName(QStringLiteral("WaitLbl2"));
    for (QLabel* l : {WaitLbl, WaitLbl2}) l->setAlignment(Qt::AlignCenter);
    QFont big = WaitLbl->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    WaitLbl->setFont(big);

    LFrame = new QFrame(this);
    LFrame->setObjectName(QStringLiteral("LFrame"));
    LFrame->setFrameShape(QFrame::StyledPanel);
    const char* options[] = {"All Accounts", "Main Account Type", "Range"};
    for (int i = 0; i < 3; ++i) {
        LedgerOpt[i] = new QRadioButton(QString::fromLatin1(options[i]), LFrame);
        LedgerOpt[i]->setObjectName(QStringLiteral("LedgerOpt%1").arg(i));
    }
    MainList = makeChoiceList(QStringLiteral("MainList"), LFrame);
    SubTypeOpt = new QCheckBox(QStringLiteral("Sub Type"), LFrame);
    SubTypeOpt->setObjectName(QStringLiteral("SubTypeOpt"));
    SubList = makeChoiceList(QStringLiteral("SubList"), LFrame);

    CodeLookupBox::Config c;
    c.codeName = QStringLiteral("CodeFrom");
    c.nameName = QStringLiteral("AccFrom");
    c.listName = QStringLiteral("AccCodeList");
    c.timerName = QStringLiteral("IListTimer");
    c.hideIntervalMs = 200;
    // Narrow enough to sit under the code boxes of this small window.
    c.listWidthTwips = 4320;
    c.listHeightTwips = 1800;
    FromBox = new CodeLookupBox(ctx, c, this);
    c.codeName = QStringLiteral("CodeTo");
    c.nameName = QStringLiteral("AccTo");
    c.timerName = QStringLiteral("IListTimerTo");
    c.sharedList = FromBox->list();
    ToBox = new CodeLookupBox(ctx, c, this);
    CodeFrom = FromBox->codeBox();
    AccFrom = FromBox->nameBox();
    CodeTo = ToBox->codeBox();
    AccTo = ToBox->nameBox();

    PeriodOpt = new QCheckBox(QStringLiteral("For Period From"), LFrame);
    PeriodOpt->setObjectName(QStringLiteral("PeriodOpt"));
    LedgerDt[0] = datePicker(QStringLiteral("LedgerDt0"), LFrame);
    LedgerDt[1] = datePicker(QStringLiteral("LedgerDt1"), LFrame);
    NewPageOpt = new QCheckBox(QStringLiteral("Start Printing of Every Ledger on New Page"), LFrame);
    NewPageOpt->setObjectName(QStringLiteral("NewPageOpt"));
    PrintBttn = makeButton(QStringLiteral("PrintBttn"), QStringLiteral("Print"), LFrame);

    // The panel: the three choices with their boxes, then the period, the
    // page option and the button.
    auto* g = new QGridLayout(LFrame);
    g->addWidget(LedgerOpt[0], 0, 0, 1, 2);
    g->addWidget(LedgerOpt[1], 1, 0, 1, 2);
    g->addWidget(MainList, 1, 2, 1, 3);
    g->addWidget(SubTypeOpt, 2, 1);
    g->addWidget(SubList, 2, 2, 1, 3);
    g->addWidget(LedgerOpt[2], 3, 0, 1, 2);
    auto* fromLbl = new QLabel(QStringLiteral("From"), LFrame);
    auto* toLbl = new QLabel(QStringLiteral("To"), LFrame);
    g->addWidget(fromLbl, 4, 1, Qt::AlignRight);
    CodeFrom->setParent(LFrame);
    AccFrom->setParent(LFrame);
    CodeTo->setParent(LFrame);
    AccTo->setParent(LFrame);
    g->addWidget(CodeFrom, 4, 2);
    g->addWidget(AccFrom, 4, 3, 1, 2);
    g->addWidget(toLbl, 5, 1, Qt::AlignRight);
    g->addWidget(CodeTo, 5, 2);
    g->addWidget(AccTo, 5, 3, 1, 2);
    g->addWidget(PeriodOpt, 6, 0, 1, 2);
    g->addWidget(LedgerDt[0], 6, 2);
    auto* toDate = new QHBoxLayout;
    toDate->addWidget(new QLabel(QStringLiteral("To"), LFrame));
    toDate->addWidget(LedgerDt[1]);
    toDate->addStretch(1);
    g->addLayout(toDate, 6, 3, 1, 2);
    g->addWidget(NewPageOpt, 7, 0, 1, 5);
    g->addWidget(PrintBttn, 8, 4);
    g->setColumnMinimumWidth(0, 24);
    g->setColumnStretch(3, 1);

    auto* root = new QVBoxLayout(this);
    root->addStretch(1);
    root->addWidget(WaitLbl);
    root->addWidget(WaitLbl2);
    root->addWidget(LFrame);
    root->addStretch(1);
    setMinimumWidth(560);
    // The pick list floats over the panel, above its boxes.
    FromBox->list()->raise();

    for (QRadioButton* o : LedgerOpt) connect(o, &QRadioButton::clicked, this, &PrintLedgers::optionChosen);
    connect(MainList, &QComboBox::currentTextChanged, this, &PrintLedgers::mainTypeChanged);
    connect(SubTypeOpt, &QCheckBox::toggled, SubList, &QWidget::setEnabled);
    connect(PeriodOpt, &QCheckBox::toggled, this, [this](bool on) {
        LedgerDt[0]->setEnabled(on);
        LedgerDt[1]->setEnabled(on);
    });
    connect(PrintBttn, &QPushButton::clicked, this, &PrintLedgers::onPrint);

    ApplyFormTheme(this);

    // The load: the lists, the default period, the opening state.
    try {
        fillBoundList(MainList, ctx.ZELKconn,
                      QStringLiteral("SELECT a.TypeID, a.Type || ' (' || COALESCE(n.AccNatureTop, '') || ')' AS MainType "
                                     "FROM FSNature n INNER JOIN AccLevel1 a ON n.NatureID = a.NatureID ORDER BY MainType"));
    } catch (const DbError& e) {
        ctx.messages().error(e);
    }
    const DefaultReportPeriod::Period p = DefaultReportPeriod::period(ctx);
    LedgerDt[0]->setDate(p.from);
    LedgerDt[1]->setDate(p.to);
    LedgerOpt[0]->setChecked(true);
    for (QWidget* w : std::initializer_list<QWidget*>{MainList, SubTypeOpt, SubList, CodeFrom, CodeTo, AccFrom, AccTo, LedgerDt[0],
                                                      LedgerDt[1]})
        w->setEnabled(false);
    LFrame->hide();

    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setInterval(200);
    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, &PrintLedgers::rebuildBalances);
    Timer1.start();
}

bool PrintLedgers::ListForFrom() const { return FromBox->servesList(); }

void PrintLedgers::rebuildBalances()
{
    Timer1.stop();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        RunningBalances::rebuild(m_ctx.ZELKconn, m_ctx.FYID);
    } catch (const DbError& e) {
        QApplication::restoreOverrideCursor();
        // Nothing was stored; the lines keep the balances of the last
        // rebuild, and the user may still print or close.
        m_ctx.messages().error(e);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    QApplication::restoreOverrideCursor();
    WaitLbl->hide();
    WaitLbl2->hide();
    LFrame->show();
    LedgerOpt[0]->setFocus(Qt::OtherFocusReason);
}

void PrintLedgers::optionChosen()
{
    const bool main = LedgerOpt[1]->isChecked();
    const bool range = LedgerOpt[2]->isChecked();
    MainList->setEnabled(main);
    SubTypeOpt->setEnabled(main);
    SubList->setEnabled(false);
    if (!main) {
        MainList->setCurrentIndex(-1);
        MainList->setEditText(QString());
        SubTypeOpt->setChecked(false);
        SubList->setCurrentIndex(-1);
        SubList->setEditText(QString());
    }
    for (QWidget* w : std::initializer_list<QWidget*>{CodeFrom, CodeTo, AccFrom, AccTo}) w->setEnabled(range);
}

void PrintLedgers::mainTypeChanged()
{
    // A type that matches a row lists its sub-types; every change empties
    // the sub-type's text.
    const qint64 type = boundId(MainList);
    if (type != 0) {
        try {
            fillBoundList(SubList, m_ctx.ZELKconn,
                          QStringLiteral("SELECT Level2ID, L2AccName FROM AccLevel2 WHERE TypeID = :type ORDER BY L2AccName"),
                          {{QStringLiteral(":type"), QVariant::fromValue<qlonglong>(type)}});
        } catch (const DbError& e) {
            m_ctx.messages().error(e);
        }
    }
    SubList->setCurrentIndex(-1);
    SubList->setEditText(QString());
}

void PrintLedgers::onPrint()
{
    MultiLedgerQuery::Selection sel;
    if (LedgerOpt[1]->isChecked()) {
        if (SubTypeOpt->isChecked()) {
            sel.kind = MultiLedgerQuery::Selection::Kind::SubType;
            sel.level2Id = boundId(SubList);
            if (sel.level2Id == 0) {
                m_ctx.messages().information(QStringLiteral("Select correct sub account type to print ledgers."), AccountTypeTitle);
                return;
            }
        } else {
            sel.kind = MultiLedgerQuery::Selection::Kind::MainType;
            sel.typeId = boundId(MainList);
            if (sel.typeId == 0) {
                m_ctx.messages().information(QStringLiteral("Select correct main account type to print ledgers."), AccountTypeTitle);
                return;
            }
        }
    } else if (LedgerOpt[2]->isChecked()) {
        if (AccFrom->text().isEmpty()) {
            m_ctx.messages().information(QStringLiteral("Select account code to start from."), AccountCodeTitle);
            CodeFrom->setFocus(Qt::OtherFocusReason);
            return;
        }
        if (AccTo->text().isEmpty()) {
            m_ctx.messages().information(QStringLiteral("Select account code to end at."), AccountCodeTitle);
            CodeTo->setFocus(Qt::OtherFocusReason);
            return;
        }
        // A range whose first code is above its last selects no account.
        sel.kind = MultiLedgerQuery::Selection::Kind::Range;
        sel.from = CodeFrom->text().trimmed().toLongLong();
        sel.to = CodeTo->text().trimmed().toLongLong();
    }

    AccLedgerMulti::Options o;
    o.period = PeriodOpt->isChecked();
    o.from = LedgerDt[0]->date();
    o.to = LedgerDt[1]->date();
    o.newPage = NewPageOpt->isChecked();
    std::optional<std::pair<QDate, QDate>> period;
    if (o.period) period = std::make_pair(o.from, o.to);

    MultiLedgersQry.clear();
    QList<MultiLedgerQuery::Account> accounts;
    try {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        accounts = MultiLedgerQuery::read(m_ctx.ZELKconn, m_ctx.FYID, sel, period);
        QApplication::restoreOverrideCursor();
    } catch (const DbError& e) {
        QApplication::restoreOverrideCursor();
        m_ctx.messages().error(e);
        return;
    }
    if (accounts.isEmpty()) {
        m_ctx.messages().information(QStringLiteral("There is no account to print in this selection."),
                                     QStringLiteral("Print Accounts Ledgers"));
        return;
    }
    MultiLedgersQry = AccLedgerMulti::data(accounts);
    ReportLayout layout = AccLedgerMulti::layout();
    AccLedgerMulti::initialize(layout, m_ctx, o, QDate::currentDate());
    ReportHandOver::show(m_ctx, layout, MultiLedgersQry, ReportHandOver::ByLine::PrintedBy);
}
