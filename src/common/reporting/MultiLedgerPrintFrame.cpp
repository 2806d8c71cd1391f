#include "common/reporting/MultiLedgerPrintFrame.h"

#include "common/reporting/ReportPeriod.h"
#include "common/controls/Controls.h"
#include "common/controls/BoundList.h"
#include "common/controls/FormTheme.h"
#include "common/documents/DefaultReportPeriod.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "data/DbError.h"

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

QDateEdit* datePicker(const QString& name, QWidget* parent) { return makeDatePicker(name, parent, {}); }

} // namespace

std::optional<std::pair<QDate, QDate>> MultiLedgerPrintFrame::Choice::dates() const
{
    if (!period) return std::nullopt;
    return std::make_pair(from, to);
}

MultiLedgerPrintFrame::MultiLedgerPrintFrame(LoginContext& ctx, Description description, QWidget* parent)
    : QWidget(parent)
    , m_ctx(ctx)
    , m_description(std::move(description))
{
    const Description& d = m_description;
    setObjectName(d.name);
    setWindowTitle(d.caption);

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
    for (int i = 0; i < 3; ++i) {
        LedgerOpt[i] = new QRadioButton(d.options[i], LFrame);
        LedgerOpt[i]->setObjectName(QStringLiteral("LedgerOpt%1").arg(i));
    }
    MainList = makeChoiceList(QStringLiteral("MainList"), LFrame);
    SubTypeOpt = new QCheckBox(d.subOption, LFrame);
    SubTypeOpt->setObjectName(QStringLiteral("SubTypeOpt"));
    SubList = makeChoiceList(QStringLiteral("SubList"), LFrame);

    // The two ends of the range share one pick list, narrow enough to sit
    // under the code boxes of this small window.
    CodeLookupBox::Config c = d.lookup;
    c.codeName = QStringLiteral("CodeFrom");
    c.nameName = QStringLiteral("AccFrom");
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
    for (QWidget* w : std::initializer_list<QWidget*>{CodeFrom, AccFrom, CodeTo, AccTo}) w->setParent(LFrame);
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
    if (!d.heading.isEmpty()) root->addWidget(makeHeading(QStringLiteral("Heading"), d.heading, this, 14), 0, Qt::AlignHCenter);
    root->addStretch(1);
    root->addWidget(WaitLbl);
    root->addWidget(WaitLbl2);
    root->addWidget(LFrame);
    root->addStretch(1);
    setMinimumWidth(560);
    // The pick list floats over the panel, above its boxes.
    FromBox->list()->raise();

    for (QRadioButton* o : LedgerOpt) connect(o, &QRadioButton::clicked, this, &MultiLedgerPrintFrame::optionChosen);
    connect(MainList, &QComboBox::currentTextChanged, this, &MultiLedgerPrintFrame::mainChanged);
    connect(SubTypeOpt, &QCheckBox::toggled, SubList, &QWidget::setEnabled);
    connect(PeriodOpt, &QCheckBox::toggled, this, [this](bool on) {
        LedgerDt[0]->setEnabled(on);
        LedgerDt[1]->setEnabled(on);
    });
    connect(PrintBttn, &QPushButton::clicked, this, &MultiLedgerPrintFrame::onPrint);

    ApplyFormTheme(this);
}

void MultiLedgerPrintFrame::load()
{
    // The groups, the default period, the opening state; then the rebuild
    // starts. Filling MainList changes its text, which runs the window's
    // fillSubList: hence a step of its own, once the window is built.
    try {
        fillBoundList(MainList, m_ctx.ZELKconn, m_description.groupsSql, m_description.groupsValues);
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
    }
    const DefaultReportPeriod::Period p = DefaultReportPeriod::period(m_ctx);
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
    connect(&Timer1, &QTimer::timeout, this, &MultiLedgerPrintFrame::rebuild);
    Timer1.start();
}

bool MultiLedgerPrintFrame::ListForFrom() const { return FromBox->servesList(); }

void MultiLedgerPrintFrame::rebuild()
{
    Timer1.stop();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        rebuildStored();
    } catch (const DbError& e) {
        QApplication::restoreOverrideCursor();
        // Nothing was stored; the lines keep the balances of the last
        // rebuild.
        m_ctx.messages().error(e);
        if (m_description.closeWhenRebuildFails) {
            close();
            return;
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    QApplication::restoreOverrideCursor();
    WaitLbl->hide();
    WaitLbl2->hide();
    LFrame->show();
    LedgerOpt[0]->setFocus(Qt::OtherFocusReason);
}

void MultiLedgerPrintFrame::optionChosen()
{
    const bool group = LedgerOpt[1]->isChecked();
    const bool range = LedgerOpt[2]->isChecked();
    MainList->setEnabled(group);
    SubTypeOpt->setEnabled(group);
    SubList->setEnabled(false);
    if (!group) {
        MainList->setCurrentIndex(-1);
        MainList->setEditText(QString());
        SubTypeOpt->setChecked(false);
        SubList->setCurrentIndex(-1);
        SubList->setEditText(QString());
    }
    for (QWidget* w : std::initializer_list<QWidget*>{CodeFrom, CodeTo, AccFrom, AccTo}) w->setEnabled(range);
}

void MultiLedgerPrintFrame::mainChanged()
{
    // A group that matches an entry lists its sub-groups; every change
    // empties the sub-group's text.
    try {
        fillSubList();
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
    }
    SubList->setCurrentIndex(-1);
    SubList->setEditText(QString());
}

void MultiLedgerPrintFrame::onPrint()
{
    const Description& d = m_description;
    if (LedgerOpt[2]->isChecked()) {
        if (AccFrom->text().isEmpty()) {
            m_ctx.messages().information(d.rangeFromMessage, d.rangeTitle);
            CodeFrom->setFocus(Qt::OtherFocusReason);
            return;
        }
        if (AccTo->text().isEmpty()) {
            m_ctx.messages().information(d.rangeToMessage, d.rangeTitle);
            CodeTo->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    if (PeriodOpt->isChecked() && !ReportPeriod::accepted(m_ctx, LedgerDt[0]->date(), LedgerDt[1]->date())) return;
    Choice choice;
    choice.period = PeriodOpt->isChecked();
    choice.from = LedgerDt[0]->date();
    choice.to = LedgerDt[1]->date();
    choice.newPage = NewPageOpt->isChecked();
    print(choice);
}

bool MultiLedgerPrintFrame::readWaiting(const std::function<void()>& read)
{
    try {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        read();
        QApplication::restoreOverrideCursor();
    } catch (const DbError& e) {
        QApplication::restoreOverrideCursor();
        m_ctx.messages().error(e);
        return false;
    }
    return true;
}
