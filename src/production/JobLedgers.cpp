#include "production/JobLedgers.h"

#include "common/controls/EnterRuns.h"
#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "common/controls/Twips.h"
#include "common/controls/WindowPlacement.h"
#include "common/documents/OpenDocumentByTranType.h"
#include "common/printing/ReportHandOver.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/session/WindowNames.h"
#include "data/DbError.h"
#include "production/JobLedger.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

const QString JobLedgers::Name = WindowNames::JobLedgers;

namespace {

QLabel* caption(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace

JobLedgers::JobLedgers(LoginContext& ctx, QWidget* parent)
    : QWidget(parent)
    , m_ctx(ctx)
{
    setObjectName(Name);
    setWindowTitle(QStringLiteral("Job Ledgers"));
    Label1 = makeHeading(QStringLiteral("Label1"), QStringLiteral("Job Ledgers"), this, 14);

    JobList = makeChoiceList(QStringLiteral("JobList"), this);
    JobList->setMinimumWidth(Twips::toPixels(4500, this));
    for (int i = 0; i < int(JobTxt.size()); ++i) JobTxt[i] = makeLockedBox(QStringLiteral("JobTxt%1").arg(i), this);
    for (QLineEdit* b : {JobTxt[0], JobTxt[1]}) b->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (QLineEdit* b : {JobTxt[2], JobTxt[3]}) b->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ViewBttn = makeButton(QStringLiteral("ViewBttn"), QStringLiteral("Display"), this);
    PrintBttn = makeButton(QStringLiteral("PrintBttn"), QStringLiteral("Print"), this);

    m_model = new JobLedgerModel(this);
    LedgerGrid = makeGrid(QStringLiteral("LedgerGrid"), m_model, this);
    const int widths[] = {1150, 1100, 1350, 2300, 3000, 1300, 1300, 1500};
    for (int i = 0; i < JobLedgerModel::ColumnCount; ++i) LedgerGrid->setColumnWidth(i, Twips::toPixels(widths[i], this));
    LTranNo = makeHiddenBox(QStringLiteral("LTranNo"), this);
    LTranType = makeHiddenBox(QStringLiteral("LTranType"), this);

    LedgerTotals = makeFrame(QStringLiteral("LedgerTotals"), QString(), this);
    TranType = new QLabel(LedgerTotals);
    TranType->setObjectName(QStringLiteral("TranType"));
    TotalDr = makeAmountBox(QStringLiteral("TotalDr"), LedgerTotals);
    TotalCr = makeAmountBox(QStringLiteral("TotalCr"), LedgerTotals);
    Balance = makeAmountBox(QStringLiteral("Balance"), LedgerTotals);

    auto* root = new QVBoxLayout(this);
    root->addWidget(Label1, 0, Qt::AlignHCenter);
    auto* top = new QGridLayout;
    top->addWidget(caption(QStringLiteral("Job No. & Description"), this), 0, 0);
    top->addWidget(JobList, 0, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ViewBttn);
    buttons->addWidget(PrintBttn);
    buttons->addStretch();
    top->addLayout(buttons, 0, 2, 1, 2);
    top->addWidget(caption(QStringLiteral("Customer Name"), this), 1, 0);
    top->addWidget(JobTxt[0], 1, 1);
    top->addWidget(caption(QStringLiteral("Estimated Cost of Job"), this), 1, 2);
    top->addWidget(JobTxt[2], 1, 3);
    top->addWidget(caption(QStringLiteral("Job Incharge"), this), 2, 0);
    top->addWidget(JobTxt[1], 2, 1);
    top->addWidget(caption(QStringLiteral("Value of Job"), this), 2, 2);
    top->addWidget(JobTxt[3], 2, 3);
    top->setColumnStretch(1, 2);
    top->setColumnStretch(3, 1);
    root->addLayout(top);
    root->addWidget(LedgerGrid, 1);
    auto* totals = new QHBoxLayout(LedgerTotals);
    totals->setContentsMargins(4, 2, 4, 2);
    totals->addWidget(TranType, 1);
    totals->addWidget(caption(QStringLiteral("Totals"), LedgerTotals));
    for (QLineEdit* b : {TotalDr, TotalCr, Balance}) totals->addWidget(b);
    root->addWidget(LedgerTotals);

    connect(JobList, &QComboBox::currentIndexChanged, this, &JobLedgers::jobChanged);
    connect(ViewBttn, &QPushButton::clicked, this, &JobLedgers::onDisplay);
    // Enter in a selection box displays the report.
    EnterRuns(this, ViewBttn);
    connect(PrintBttn, &QPushButton::clicked, this, &JobLedgers::onPrint);
    connect(LedgerGrid->selectionModel(), &QItemSelectionModel::currentChanged, this, &JobLedgers::currentRowChanged);
    connect(LedgerGrid, &QTableView::doubleClicked, this, &JobLedgers::openDocument);

    ApplyFormTheme(this);

    // Every job, completed or not; none is chosen.
    try {
        m_jobs = JobStore::ledgerJobs(ctx.ZELKconn);
    } catch (const DbError& e) {
        ctx.messages().error(e);
    }
    {
        const QSignalBlocker block(JobList);
        for (const JobStore::LedgerJob& j : std::as_const(m_jobs)) JobList->addItem(j.job, QVariant::fromValue<qlonglong>(j.jobId));
        JobList->setCurrentIndex(-1);
        JobList->setEditText(QString());
    }
}

void JobLedgers::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    WindowPlacement::toTopLeft(this);
}

QSize JobLedgers::sizeHint() const { return QWidget::sizeHint().expandedTo(QSize(1000, 600)); }

void JobLedgers::jobChanged()
{
    const int i = JobList->currentIndex();
    const JobStore::LedgerJob* j = i >= 0 && i < m_jobs.size() ? &m_jobs[i] : nullptr;
    JobTxt[0]->setText(j ? j->customerName : QString());
    JobTxt[1]->setText(j ? j->inchargeName : QString());
    JobTxt[2]->setText(j ? j->estimatedCost : QString());
    JobTxt[3]->setText(j ? j->valueOfWork : QString());
    for (QLineEdit* b : JobTxt) b->setCursorPosition(0);
}

bool JobLedgers::jobChosen()
{
    const QString text = JobList->currentText();
    if (!text.isEmpty() && JobList->findText(text, Qt::MatchExactly) >= 0) return true;
    m_ctx.messages().information(QStringLiteral("Select a valid job to view ledger."), QStringLiteral("Select Job"));
    JobList->setFocus(Qt::OtherFocusReason);
    return false;
}

void JobLedgers::LoadJobLedger()
{
    const int i = JobList->findText(JobList->currentText(), Qt::MatchExactly);
    if (i < 0) return;
    JobLedger l;
    try {
        l = JobLedgerQuery::read(m_ctx.ZELKconn, m_ctx.FYID, JobList->itemData(i).toLongLong());
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
        return;
    }
    TotalDr->setText(l.TotalDr);
    TotalCr->setText(l.TotalCr);
    Balance->setText(l.Balance);
    m_model->setLedger(std::move(l));
    if (m_model->rowCount() > 0) LedgerGrid->setCurrentIndex(m_model->index(0, 0));
    currentRowChanged();
}

void JobLedgers::onDisplay()
{
    if (jobChosen()) LoadJobLedger();
}

void JobLedgers::onPrint()
{
    if (!jobChosen()) return;
    LoadJobLedger();
    const ReportLayout layout = JobLedgerLayout::prepared(m_ctx, JobList->currentText(), Balance->text());
    // The window keeps its ledger: the layout reads a copy.
    ReportData rows = JobLedgerLayout::data(JobLedgerQry());
    ReportHandOver::show(m_ctx, layout, rows, ReportHandOver::ByLine::PrintedBy);
}

void JobLedgers::currentRowChanged()
{
    const QModelIndex i = LedgerGrid->currentIndex();
    const JobLedgerRow* r = i.isValid() ? m_model->row(i.row()) : nullptr;
    LTranNo->setText(r ? QString::number(r->tranNo) : QString());
    LTranType->setText(r ? QString::number(r->tranType) : QString());
    TranType->setText(r ? r->tranRefLong : QString());
}

void JobLedgers::openDocument()
{
    OpenDocumentByTranType(m_ctx, DrillTargets::jobLedger(), LTranNo->text(), LTranType->text());
}
