#include "journal/DailyJournal.h"

#include "common/controls/EnterRuns.h"
#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "common/controls/Twips.h"
#include "common/controls/WindowPlacement.h"
#include "common/documents/DefaultReportPeriod.h"
#include "common/documents/OpenDocumentByTranType.h"
#include "common/printing/ReportHandOver.h"
#include "common/reporting/ReportPeriod.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/session/WindowNames.h"
#include "data/DbError.h"
#include "journal/JournalPrint.h"
#include "journal/JournalModel.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

QDateEdit* datePicker(const QString& name, QWidget* parent) { return makeDatePicker(name, parent, {.wide = true}); }

} // namespace

DailyJournal::DailyJournal(LoginContext& ctx, QWidget* parent)
    : QWidget(parent)
    , m_ctx(ctx)
{
    setObjectName(WindowNames::DailyJournal);
    setWindowTitle(QStringLiteral("Journal Report"));
    Label2 = makeHeading(QStringLiteral("Label2"), QStringLiteral("Journal Report"), this, 14);
    LedgerDt[0] = datePicker(QStringLiteral("LedgerDt0"), this);
    LedgerDt[1] = datePicker(QStringLiteral("LedgerDt1"), this);
    ViewBttn = makeButton(QStringLiteral("ViewBttn"), QStringLiteral("Display"), this);
    PrintBttn = makeButton(QStringLiteral("PrintBttn"), QStringLiteral("Print"), this);

    m_model = new JournalModel(this);
    GJGrid = makeGrid(QStringLiteral("GJGrid"), m_model, this);
    GJGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GJGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    GJGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    const int widths[] = {1095, 1005, 1300, 3000, 4000, 1395, 1395, 1200}; // room for the bold theme font
    for (int i = 0; i < JournalModel::ColumnCount; ++i) GJGrid->setColumnWidth(i, Twips::toPixels(widths[i], this));
    LTranNo = makeHiddenBox(QStringLiteral("LTranNo"), this);
    LTranType = makeHiddenBox(QStringLiteral("LTranType"), this);

    LedgerTotals = makeFrame(QStringLiteral("LedgerTotals"), QString(), this);
    TtlLbl = new QLabel(QStringLiteral("Totals ") + ctx.CurrencySymbol, LedgerTotals);
    TtlLbl->setObjectName(QStringLiteral("TtlLbl"));
    TotalDr = makeAmountBox(QStringLiteral("TotalDr"), LedgerTotals);
    TotalCr = makeAmountBox(QStringLiteral("TotalCr"), LedgerTotals);
    TranType = new QLabel(LedgerTotals);
    TranType->setObjectName(QStringLiteral("TranType"));

    auto* root = new QVBoxLayout(this);
    root->addWidget(Label2, 0, Qt::AlignHCenter);
    auto* top = new QHBoxLayout;
    auto* from = new QLabel(QStringLiteral("For Period From"), this);
    from->setObjectName(QStringLiteral("Label1"));
    auto* to = new QLabel(QStringLiteral("To"), this);
    to->setObjectName(QStringLiteral("Label4"));
    top->addWidget(from);
    top->addWidget(LedgerDt[0]);
    top->addWidget(to);
    top->addWidget(LedgerDt[1]);
    top->addWidget(ViewBttn);
    top->addWidget(PrintBttn);
    top->addStretch(1);
    root->addLayout(top);
    root->addWidget(GJGrid, 1);
    auto* totals = new QHBoxLayout(LedgerTotals);
    totals->setContentsMargins(4, 2, 4, 2);
    totals->addWidget(TranType, 1);
    totals->addWidget(TtlLbl);
    totals->addWidget(TotalDr);
    totals->addWidget(TotalCr);
    root->addWidget(LedgerTotals);

    connect(ViewBttn, &QPushButton::clicked, this, &DailyJournal::ShowJournal);
    // Enter in a selection box displays the report.
    EnterRuns(this, ViewBttn);
    connect(PrintBttn, &QPushButton::clicked, this, &DailyJournal::onPrint);
    connect(GJGrid->selectionModel(), &QItemSelectionModel::currentChanged, this, &DailyJournal::currentRowChanged);
    connect(GJGrid, &QTableView::doubleClicked, this,
            [this] { OpenDocumentByTranType(m_ctx, DrillTargets::ledger(), LTranNo->text(), LTranType->text()); });

    ApplyFormTheme(this);

    // The load: the default period; no query until Display or Print.
    const DefaultReportPeriod::Period p = DefaultReportPeriod::period(ctx);
    LedgerDt[0]->setDate(p.from);
    LedgerDt[1]->setDate(p.to);
}

void DailyJournal::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    WindowPlacement::toTopLeft(this);
}

QSize DailyJournal::sizeHint() const { return QWidget::sizeHint().expandedTo(QSize(1000, 600)); }

bool DailyJournal::ShowJournal()
{
    if (!ReportPeriod::accepted(m_ctx, LedgerDt[0]->date(), LedgerDt[1]->date())) return false;
    m_model->setJournal({});
    TotalDr->clear();
    TotalCr->clear();
    currentRowChanged();
    JournalQuery::Journal j;
    try {
        j = JournalQuery::read(m_ctx.ZELKconn, m_ctx.FYID, LedgerDt[0]->date(), LedgerDt[1]->date());
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
        return false;
    }
    TotalDr->setText(j.debits.format(u"0.00;(0.00)"));
    TotalCr->setText(j.credits.format(u"0.00;(0.00)"));
    m_model->setJournal(std::move(j));
    if (m_model->rowCount() > 0) GJGrid->setCurrentIndex(m_model->index(0, 0));
    currentRowChanged();
    return true;
}

void DailyJournal::currentRowChanged()
{
    const QModelIndex i = GJGrid->currentIndex();
    const JournalQuery::Row* r = i.isValid() ? m_model->row(i.row()) : nullptr;
    LTranNo->setText(r ? QString::number(r->tranNo) : QString());
    LTranType->setText(r ? QString::number(r->tranType) : QString());
    TranType->setText(r ? r->tranRefLong : QString());
}

void DailyJournal::onPrint()
{
    if (!ShowJournal()) return;
    const ReportLayout layout = JournalPrint::prepared(m_ctx, LedgerDt[0]->date(), LedgerDt[1]->date());
    GJQry = JournalPrint::data(m_model->journal());
    ReportHandOver::show(m_ctx, layout, GJQry, ReportHandOver::ByLine::PrintedBy);
}
