#include "journal/AccLedgers.h"

#include "common/controls/EnterRuns.h"
#include "common/controls/CodeLookupBox.h"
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
#include "common/session/WindowRegistry.h"
#include "data/DbError.h"
#include "data/RightIds.h"
#include "journal/AccountTotalsQuery.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QStandardItemModel>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

QLabel* caption(QWidget* parent, const QString& text, const QString& name = {})
{
    auto* l = new QLabel(text, parent);
    if (!name.isEmpty()) l->setObjectName(name);
    return l;
}

QDateEdit* datePicker(const QString& name, QWidget* parent) { return makeDatePicker(name, parent, {.wide = true}); }

const QString SelectAccount = QStringLiteral("Select Account");

} // namespace

AccLedgers::AccLedgers(LoginContext& ctx, QWidget* parent, Kind kind)
    : QWidget(parent)
    , m_ctx(ctx)
    , m_kind(kind)
{
    const bool summary = kind == Kind::AllAccounts;
    setObjectName(summary ? WindowNames::frmAccLedgers : WindowNames::AccLedgers);
    setWindowTitle(summary ? QStringLiteral("Account Ledgers  All") : QStringLiteral("Accounts Ledgers"));
    Label1 = makeHeading(QStringLiteral("Label1"), QStringLiteral("Account Ledgers"), this, 14);

    CodeLookupBox::Config c;
    c.codeName = QStringLiteral("ACodeTxt");
    c.nameName = QStringLiteral("Acc");
    c.listName = QStringLiteral("AccCodeList");
    c.timerName = QStringLiteral("IListTimer");
    c.hideIntervalMs = 200;
    AccountBox = new CodeLookupBox(ctx, c, this);
    ACodeTxt = AccountBox->codeBox();
    Acc = AccountBox->nameBox();

    DateOpt = new QCheckBox(QStringLiteral("Period From"), this);
    DateOpt->setObjectName(QStringLiteral("DateOpt"));
    LedgerDt[0] = datePicker(QStringLiteral("LedgerDt0"), this);
    LedgerDt[1] = datePicker(QStringLiteral("LedgerDt1"), this);
    ViewBttn = makeButton(QStringLiteral("ViewBttn"), QStringLiteral("Display"), this);
    PrintBttn = makeButton(QStringLiteral("PrintBttn"), QStringLiteral("Print"), this);
    ExcelBttn = makeButton(QStringLiteral("ExcelBttn"), QStringLiteral("Excel"), this);
    MultiBttn = makeButton(QStringLiteral("MultiBttn"), QStringLiteral("Print Multiple Ledgers"), this);

    OBLbl1 = caption(this, QString(), QStringLiteral("OBLbl1"));
    OBLbl2 = caption(this, QString(), QStringLiteral("OBLbl2"));
    OBLbl3 = caption(this, QString(), QStringLiteral("OBLbl3"));
    OBLbl2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_model = new LedgerModel(this);
    if (summary) {
        m_totals = new QStandardItemModel(0, 5, this);
        m_totals->setHorizontalHeaderLabels({QStringLiteral("Account Code"), QStringLiteral("Account Name"), QStringLiteral("Debit"),
                                             QStringLiteral("Credit"), QStringLiteral("Balance")});
    }
    LedgerGrid = makeGrid(QStringLiteral("LedgerGrid"), summary ? static_cast<QAbstractItemModel*>(m_totals) : m_model, this);
    LedgerGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LedgerGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    LedgerGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    if (summary) {
        const int widths[] = {1400, 4400, 1700, 1700, 1700};
        for (int i = 0; i < 5; ++i) LedgerGrid->setColumnWidth(i, Twips::toPixels(widths[i], this));
    } else {
        const int widths[] = {1005, 1200, 1500, 5595, 1410, 1410, 1410, 795};
        for (int i = 0; i < LedgerModel::ColumnCount; ++i) LedgerGrid->setColumnWidth(i, Twips::toPixels(widths[i], this));
    }
    LTranNo = makeHiddenBox(QStringLiteral("LTranNo"), this);
    LTranType = makeHiddenBox(QStringLiteral("LTranType"), this);

    LedgerTotals = makeFrame(QStringLiteral("LedgerTotals"), QString(), this);
    TtlLbl = caption(LedgerTotals, QStringLiteral("Totals ") + ctx.CurrencySymbol, QStringLiteral("TtlLbl"));
    TotalDr = makeAmountBox(QStringLiteral("TotalDr"), LedgerTotals);
    TotalCr = makeAmountBox(QStringLiteral("TotalCr"), LedgerTotals);
    Balance = makeAmountBox(QStringLiteral("Balance"), LedgerTotals);
    Status = makeLockedBox(QStringLiteral("Status"), LedgerTotals);
    Status->setAlignment(Qt::AlignCenter);
    RefLbl = caption(LedgerTotals, QString(), QStringLiteral("RefLbl"));

    WaitPic = caption(this, QStringLiteral("Please wait, while data is being exported to Excel ......"), QStringLiteral("WaitPic"));
    WaitPic->setAlignment(Qt::AlignCenter);
    WaitPic->setFrameShape(QFrame::Box);
    WaitPic->setAutoFillBackground(true);
    WaitPic->hide();

    // Layout.
    auto* root = new QVBoxLayout(this);
    root->addWidget(Label1, 0, Qt::AlignHCenter);
    auto* top = new QGridLayout;
    top->addWidget(caption(this, QStringLiteral("Select Account"), QStringLiteral("Label2")), 0, 0);
    top->addWidget(ACodeTxt, 0, 1);
    top->addWidget(Acc, 0, 2, 1, 4);
    top->addWidget(DateOpt, 1, 0);
    top->addWidget(LedgerDt[0], 1, 1);
    top->addWidget(caption(this, QStringLiteral("To"), QStringLiteral("Label3")), 1, 2, Qt::AlignCenter);
    top->addWidget(LedgerDt[1], 1, 3);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {ViewBttn, PrintBttn, ExcelBttn, MultiBttn}) buttons->addWidget(b);
    top->addLayout(buttons, 1, 4, 1, 2);
    top->setColumnStretch(5, 1);
    root->addLayout(top);
    auto* bf = new QHBoxLayout;
    bf->addStretch(3);
    bf->addWidget(OBLbl1);
    bf->addWidget(OBLbl2);
    bf->addWidget(OBLbl3);
    root->addLayout(bf);
    root->addWidget(LedgerGrid, 1);
    auto* totals = new QHBoxLayout(LedgerTotals);
    totals->setContentsMargins(4, 2, 4, 2);
    totals->addWidget(RefLbl, 1);
    totals->addWidget(TtlLbl);
    for (QLineEdit* b : {TotalDr, TotalCr, Balance, Status}) totals->addWidget(b);
    root->addWidget(LedgerTotals);

    connect(DateOpt, &QCheckBox::toggled, this, [this](bool on) {
        LedgerDt[0]->setEnabled(on);
        LedgerDt[1]->setEnabled(on);
    });
    connect(ViewBttn, &QPushButton::clicked, this, &AccLedgers::onDisplay);
    // Enter in a selection box displays the report.
    EnterRuns(this, ViewBttn);
    connect(PrintBttn, &QPushButton::clicked, this, &AccLedgers::onPrint);
    connect(ExcelBttn, &QPushButton::clicked, this, &AccLedgers::onExcel);
    connect(MultiBttn, &QPushButton::clicked, this, [this] {
        if (m_ctx.hasWindows()) m_ctx.windows().open(WindowNames::PrintLedgers, OpenMode::Modal, RightAccountLedgers);
    });
    // The summary's rows carry no document: its row keys stay empty and a
    // double-click opens nothing.
    if (!summary) {
        connect(LedgerGrid->selectionModel(), &QItemSelectionModel::currentChanged, this, &AccLedgers::currentRowChanged);
        connect(LedgerGrid, &QTableView::doubleClicked, this, &AccLedgers::openDocument);
    }

    ApplyFormTheme(this);

    // The load: the default period (the pickers wait for the option). A
    // balance window's request for an account follows (showRequest).
    const DefaultReportPeriod::Period p = DefaultReportPeriod::period(ctx);
    LedgerDt[0]->setDate(p.from);
    LedgerDt[1]->setDate(p.to);
    LedgerDt[0]->setEnabled(false);
    LedgerDt[1]->setEnabled(false);
}

void AccLedgers::showRequest(const WindowRequest& request, bool opening)
{
    Q_UNUSED(opening);
    if (request.code.isEmpty()) return;
    AccountBox->setCode(request.code);
    DateOpt->setChecked(false);
    if (m_kind == Kind::AllAccounts) ShowAllAccountTotals();
    else LoadLedger();
}

void AccLedgers::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    WindowPlacement::toTopLeft(this);
}

QSize AccLedgers::sizeHint() const { return QWidget::sizeHint().expandedTo(QSize(1000, 600)); }

void AccLedgers::LoadLedger()
{
    try {
        std::optional<std::pair<QDate, QDate>> period;
        if (DateOpt->isChecked()) period = std::make_pair(LedgerDt[0]->date(), LedgerDt[1]->date());
        m_model->read(m_ctx.ZELKconn, m_ctx.FYID, ACodeTxt->text().trimmed().toLongLong(), period);
    } catch (const DbError& e) {
        // The model is left empty; the boxes below are emptied with it.
        m_ctx.messages().error(e);
    }
    const Ledger& l = m_model->ledger();
    OBLbl1->setText(l.OBLbl1);
    OBLbl2->setText(l.OBLbl2);
    OBLbl3->setText(l.OBLbl3);
    TotalDr->setText(l.TotalDr);
    TotalCr->setText(l.TotalCr);
    Balance->setText(l.Balance);
    Status->setText(l.Status);
    // The first line is current.
    if (m_model->rowCount() > 0) LedgerGrid->setCurrentIndex(m_model->index(0, 0));
    currentRowChanged();
}

void AccLedgers::currentRowChanged()
{
    const QModelIndex i = LedgerGrid->currentIndex();
    const LedgerRow* r = i.isValid() ? m_model->row(i.row()) : nullptr;
    LTranNo->setText(r ? QString::number(r->tranNo) : QString());
    LTranType->setText(r ? QString::number(r->tranType) : QString());
    RefLbl->setText(r ? r->tranRefLong : QString());
}

void AccLedgers::openDocument()
{
    OpenDocumentByTranType(m_ctx, DrillTargets::ledger(), LTranNo->text(), LTranType->text());
}

bool AccLedgers::accountChosen(const QString& refusal)
{
    if (!Acc->text().isEmpty()) return true;
    m_ctx.messages().information(refusal, SelectAccount);
    ACodeTxt->setFocus(Qt::OtherFocusReason);
    return false;
}

void AccLedgers::ShowAllAccountTotals()
{
    m_totals->removeRows(0, m_totals->rowCount());
    AccountTotalsQuery::Period period;
    if (DateOpt->isChecked()) period = std::make_pair(LedgerDt[0]->date(), LedgerDt[1]->date());
    // The clipboard holds the statement even when it then fails.
    if (QClipboard* clip = QGuiApplication::clipboard()) {
        clip->clear();
        clip->setText(AccountTotalsQuery::statementText(period));
    }
    QList<AccountTotalsQuery::Row> rows;
    try {
        rows = AccountTotalsQuery::read(m_ctx.ZELKconn, period);
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
        return;
    }
    // Every figure in the grids' amount form: two decimals, a credit
    // balance (below zero) in brackets.
    const auto amount = [](const Amount& a) { return makeCell(a.format(u"0.00;(0.00)"), Qt::AlignRight | Qt::AlignVCenter); };
    for (const AccountTotalsQuery::Row& r : rows) {
        m_totals->appendRow({makeCell(QString::number(r.accCode), Qt::AlignLeft | Qt::AlignVCenter),
                             makeCell(r.accName, Qt::AlignLeft | Qt::AlignVCenter), amount(r.debit), amount(r.credit),
                             amount(r.balance)});
    }
}

bool AccLedgers::readChosen()
{
    ShowAllAccountTotals();
    try {
        std::optional<std::pair<QDate, QDate>> period;
        if (DateOpt->isChecked()) period = std::make_pair(LedgerDt[0]->date(), LedgerDt[1]->date());
        m_chosen = LedgerQuery::read(m_ctx.ZELKconn, m_ctx.FYID, ACodeTxt->text().trimmed().toLongLong(), period);
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
        return false;
    }
    return true;
}

bool AccLedgers::periodAccepted()
{
    return !DateOpt->isChecked() || ReportPeriod::accepted(m_ctx, LedgerDt[0]->date(), LedgerDt[1]->date());
}

void AccLedgers::onDisplay()
{
    if (m_kind == Kind::AllAccounts) {
        if (!periodAccepted()) return;
        ShowAllAccountTotals();
        AccountBox->list()->hide();
        return;
    }
    if (!accountChosen(QStringLiteral("Select a valid account to view ledger."))) return;
    if (!periodAccepted()) return;
    LoadLedger();
    AccountBox->list()->hide();
}

AccLedger::Snapshot AccLedgers::snapshot() const
{
    AccLedger::Snapshot s;
    s.code = ACodeTxt->text();
    s.name = Acc->text();
    s.period = DateOpt->isChecked();
    s.from = LedgerDt[0]->date();
    s.to = LedgerDt[1]->date();
    // The brought-forward line and the closing balance as the window shows
    // them; the summary shows none and takes them from the chosen ledger.
    const Ledger& l = ledger();
    s.OBLbl1 = l.OBLbl1;
    s.OBLbl2 = l.OBLbl2;
    s.OBLbl3 = l.OBLbl3;
    s.Balance = l.Balance;
    s.Status = l.Status;
    return s;
}

void AccLedgers::onPrint()
{
    if (!accountChosen(QStringLiteral("Select a valid account to print ledger."))) return;
    if (!periodAccepted()) return;
    if (m_kind == Kind::AllAccounts) {
        if (!readChosen()) return;
    } else {
        LoadLedger();
    }
    AccountBox->list()->hide();
    const ReportLayout layout = AccLedger::prepared(m_ctx, snapshot(), QDate::currentDate());
    // The window keeps its ledger: the layout reads a copy.
    ReportData rows = AccLedger::data(ledger());
    ReportHandOver::show(m_ctx, layout, rows, ReportHandOver::ByLine::PrintedBy);
}

ExcelExport::Sheet AccLedgers::sheet(const QDate& today) const
{
    ExcelExport::Sheet s;
    const AccLedger::Snapshot shown = snapshot();
    s.title = shown.name;
    s.periodLine = AccLedger::periodLine(shown, today, QStringLiteral(" "));
    s.columns = {
        {12, QStringLiteral("Date"), QStringLiteral("trandate")},
        {10, QStringLiteral("Tran No"), QStringLiteral("tranrefshort")},
        {12, QStringLiteral("Reference No."), QStringLiteral("d1")},
        {50, QStringLiteral("Description"), QStringLiteral("desc")},
        {10, QStringLiteral("Debit"), QStringLiteral("debit")},
        {10, QStringLiteral("Credit"), QStringLiteral("credit")},
        {10, QStringLiteral("Balance"), QStringLiteral("balance")},
        {10, QStringLiteral("Status"), QStringLiteral("status")},
    };
    // The brought-forward line, empty in year mode; its amount is a number.
    ReportRow bf;
    bf.set(QStringLiteral("desc"), shown.OBLbl1);
    const std::optional<Amount> opening = shown.OBLbl2.isEmpty() ? std::nullopt : Amount::parse(shown.OBLbl2);
    bf.set(QStringLiteral("balance"), opening ? QVariant::fromValue(*opening) : QVariant(shown.OBLbl2));
    bf.set(QStringLiteral("status"), shown.OBLbl3);
    s.before = {bf};
    s.rows = AccLedger::data(ledger());
    const Ledger& l = ledger();
    s.totals = {
        {QStringLiteral("debit"), l.TotalDr},
        {QStringLiteral("credit"), l.TotalCr},
        {QStringLiteral("balance"), l.Balance},
        {QStringLiteral("status"), l.Status},
    };
    return s;
}

void AccLedgers::onExcel()
{
    if (!accountChosen(QStringLiteral("Select a valid account to view ledger."))) return;
    if (!periodAccepted()) return;
    if (m_kind == Kind::AllAccounts) {
        if (!readChosen()) return;
    } else {
        LoadLedger();
    }
    AccountBox->list()->hide();
    ExcelExport::run(m_ctx.messages(), sheet(QDate::currentDate()), QStringLiteral("Ledger"), WaitPic);
}
