#include "production/Jobs.h"

#include "common/controls/BoundList.h"
#include "common/controls/CodeLookupBox.h"
#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "common/controls/MasterDataFrame.h"
#include "common/controls/SelectAllOnFocus.h"
#include "common/controls/Twips.h"
#include "common/printing/ReportHandOver.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/Dates.h"
#include "data/DbError.h"
#include "production/JobCardRpt.h"
#include "production/JobStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QStandardItem>
#include <QTableView>
#include <QVBoxLayout>

const QString Jobs::Name = WindowNames::Jobs;

namespace {

namespace J = JobStore;

QLineEdit* rightAligned(QLineEdit* box)
{
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return box;
}

QLabel* caption(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace

Jobs::Jobs(LoginContext& ctx, QWidget* parent)
    : SystemDialog(parent)
    , m_ctx(ctx)
{
    setObjectName(Name);
    setWindowTitle(QStringLiteral("Job Card"));
    buildControls();
    ApplyFormTheme(this);
    try {
        fillBoundList(EmpList, ctx.ZELKconn, BoundListQueries::ActiveEmployees);
    } catch (const DbError& e) {
        ctx.messages().error(e);
    }
    setUpFrame();
    // The first job by number becomes current.
    m_frame->reload();
}

void Jobs::buildControls()
{
    auto* heading = makeTitle(QStringLiteral("JOBS"), this);

    JobID = makeHiddenBox(QStringLiteral("JobID"), this);
    DocNo = makeBox(QStringLiteral("DocNo"), this, 8);
    DocNo->setAlignment(Qt::AlignCenter);
    DocNo->setMaximumWidth(120);
    TrDate = new QDateEdit(this);
    TrDate->setObjectName(QStringLiteral("TrDate"));
    TrDate->setCalendarPopup(true);
    TrDate->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    TrDate->setDateRange(QDate(2000, 1, 1), QDate(2030, 12, 31));
    TrDate->setDate(QDate::currentDate());
    Desc = makeNotesBox(QStringLiteral("Desc"), this, 250);
    OrderNo = makeBox(QStringLiteral("OrderNo"), this, 250);
    DelDate = makeBox(QStringLiteral("DelDate"), this, 250);

    CustomerFrame = makeFrame(QStringLiteral("CustomerFrame"), QStringLiteral("Customer"), this);
    CodeLookupBox::Config c;
    c.kind = CodeLookupBox::Kind::Account;
    c.accountTypes = {AccTypeCustomers};
    c.codeName = QStringLiteral("PartyCodeTxt");
    c.nameName = QStringLiteral("PartyNameTxt");
    c.listName = QStringLiteral("PartyList");
    c.timerName = QStringLiteral("PListTimer");
    c.hideIntervalMs = 200;
    CustomerBox = new CodeLookupBox(m_ctx, c, this);
    PartyCodeTxt = CustomerBox->codeBox();
    PartyCodeTxt->setMaximumWidth(120);
    PartyNameTxt = CustomerBox->nameBox();
    PartyAddress = makeNotesBox(QStringLiteral("PartyAddress"), CustomerFrame, 250);
    PartyTel = makeBox(QStringLiteral("PartyTel"), CustomerFrame, 100);
    PartyContact = makeBox(QStringLiteral("PartyContact"), CustomerFrame, 100);

    EstCost = rightAligned(makeBox(QStringLiteral("EstCost"), this, 250));
    JobValue = rightAligned(makeBox(QStringLiteral("JobValue"), this, 250));
    EmpList = makeChoiceList(QStringLiteral("EmpList"), this);
    CompDate = makeBox(QStringLiteral("CompDate"), this, 250);
    CompleteOpt = new QCheckBox(QStringLiteral("Job Completed "), this);
    CompleteOpt->setObjectName(QStringLiteral("CompleteOpt"));
    DelRef = makeBox(QStringLiteral("DelRef"), this, 250);
    Remarks = makeNotesBox(QStringLiteral("Remarks"), this, 250);
    for (QPlainTextEdit* box : {Desc, PartyAddress, Remarks}) box->setFixedHeight(box->fontMetrics().lineSpacing() * 3 + 12);

    Grid = new QTableView(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    AddBttn = makeButton(QStringLiteral("AddBttn"), QStringLiteral("Add"), this);
    SaveBttn = makeButton(QStringLiteral("SaveBttn"), QStringLiteral("Save"), this);
    CancelBttn = makeButton(QStringLiteral("CancelBttn"), QStringLiteral("Cancel"), this);
    JobCard = makeButton(QStringLiteral("JobCard"), QStringLiteral("Job Card"), this);

    SelectAllOnFocus({DocNo, Desc, OrderNo, DelDate, PartyNameTxt, PartyAddress, PartyTel, PartyContact, EstCost, JobValue, CompDate,
                      DelRef, Remarks});

    // The job on the left, its customer on the right.
    auto* job = new QGridLayout;
    int r = 0;
    job->addWidget(caption(QStringLiteral("Job No"), this), r, 0);
    auto* noAndDate = new QHBoxLayout;
    noAndDate->addWidget(DocNo);
    noAndDate->addStretch();
    noAndDate->addWidget(caption(QStringLiteral("Date"), this));
    noAndDate->addWidget(TrDate);
    job->addLayout(noAndDate, r++, 1);
    job->addWidget(caption(QStringLiteral("Job Description"), this), r, 0, Qt::AlignTop);
    job->addWidget(Desc, r++, 1);
    job->addWidget(caption(QStringLiteral("Order No. & Date"), this), r, 0);
    job->addWidget(OrderNo, r++, 1);
    job->addWidget(caption(QStringLiteral("Exp. Delivery Date"), this), r, 0);
    job->addWidget(DelDate, r++, 1);

    auto* customer = new QGridLayout(CustomerFrame);
    customer->addWidget(caption(QStringLiteral("Code"), CustomerFrame), 0, 0);
    auto* codeAndName = new QHBoxLayout;
    codeAndName->addWidget(PartyCodeTxt);
    codeAndName->addWidget(caption(QStringLiteral("Name"), CustomerFrame));
    codeAndName->addWidget(PartyNameTxt, 1);
    customer->addLayout(codeAndName, 0, 1);
    customer->addWidget(caption(QStringLiteral("Address"), CustomerFrame), 1, 0, Qt::AlignTop);
    customer->addWidget(PartyAddress, 1, 1);
    customer->addWidget(caption(QStringLiteral("Telephone"), CustomerFrame), 2, 0);
    customer->addWidget(PartyTel, 2, 1);
    customer->addWidget(caption(QStringLiteral("Contact"), CustomerFrame), 3, 0);
    customer->addWidget(PartyContact, 3, 1);

    auto* top = new QHBoxLayout;
    top->addLayout(job, 1);
    top->addWidget(CustomerFrame, 1);

    // The job's figures and progress.
    auto* progress = new QGridLayout;
    progress->addWidget(caption(QStringLiteral("Estimated Cost"), this), 0, 0);
    progress->addWidget(EstCost, 0, 1);
    progress->addWidget(caption(QStringLiteral("Value of Job"), this), 0, 2);
    progress->addWidget(JobValue, 0, 3);
    progress->addWidget(caption(QStringLiteral("Job Incharge"), this), 0, 4);
    progress->addWidget(EmpList, 0, 5);
    progress->addWidget(caption(QStringLiteral("Completion Date"), this), 1, 0);
    progress->addWidget(CompDate, 1, 1);
    progress->addWidget(CompleteOpt, 1, 2, 1, 2);
    progress->addWidget(caption(QStringLiteral("Delivery Ref. & Dt"), this), 1, 4);
    progress->addWidget(DelRef, 1, 5);
    progress->addWidget(caption(QStringLiteral("Remarks"), this), 2, 0, Qt::AlignTop);
    progress->addWidget(Remarks, 2, 1, 1, 5);
    progress->setColumnStretch(1, 1);
    progress->setColumnStretch(3, 1);
    progress->setColumnStretch(5, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {AddBttn, SaveBttn, CancelBttn, JobCard}) buttons->addWidget(b);
    buttons->addStretch();

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(heading);
    outer->addLayout(top);
    outer->addLayout(progress);
    outer->addLayout(buttons);
    outer->addWidget(Grid, 1);
    resize(960, 640);

    connect(JobCard, &QPushButton::clicked, this, &Jobs::printJobCard);

    // A recognised customer fills the job's copy of its details; a code
    // that names none empties them.
    connect(CustomerBox, &CodeLookupBox::recognised, this, [this](const QSqlRecord& row) {
        PartyAddress->setPlainText(row.value(QStringLiteral("Address")).toString());
        PartyTel->setText(row.value(QStringLiteral("Phone")).toString());
        PartyContact->setText(row.value(QStringLiteral("Contact")).toString());
    });
    connect(CustomerBox, &CodeLookupBox::cleared, this, [this] {
        PartyAddress->clear();
        PartyTel->clear();
        PartyContact->clear();
    });
}

void Jobs::setUpFrame()
{
    m_frame = new MasterDataFrame(m_ctx, Grid, J::JobNo, J::JobID, this);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->verticalHeader()->hide();
    m_frame->setSaveWithoutRowAdds(true);
    m_frame->bind(JobID, J::JobID);
    m_frame->bind(DocNo, J::JobNo);
    m_frame->bind(TrDate, J::JobDate);
    m_frame->bind(Desc, J::JobDesc);
    m_frame->bind(OrderNo, J::OrderRefDate);
    m_frame->bind(DelDate, J::ExpDeliveryDate);
    // The code first: its lookup fills the customer boxes from the account,
    // then the job's own copy takes their place.
    m_frame->bind(PartyCodeTxt, J::CustomerCode);
    m_frame->bind(PartyNameTxt, J::CustomerName);
    m_frame->bind(PartyAddress, J::Address);
    m_frame->bind(PartyTel, J::Telephone);
    m_frame->bind(PartyContact, J::Contact);
    m_frame->bind(EstCost, J::EstimatedCost);
    m_frame->bind(JobValue, J::ValueofWork);
    m_frame->bind(EmpList, J::InchargeID);
    m_frame->bind(CompDate, J::CompletionDate);
    m_frame->bind(CompleteOpt, J::Status);
    m_frame->bind(DelRef, J::DeliveryRefDate);
    m_frame->bind(Remarks, J::Remarks);
    m_frame->setButtons(AddBttn, SaveBttn, nullptr, nullptr);
    m_frame->setFocusAfter(DocNo, nullptr, nullptr);
    // Cancel reads the jobs again and starts from the first one.
    connect(CancelBttn, &QPushButton::clicked, this, [this] { m_frame->reload(); });
    connect(m_frame, &MasterDataFrame::stateChanged, this,
            [this](MasterDataFrame::State s) { JobCard->setEnabled(s != MasterDataFrame::State::Adding); });

    m_frame->listHeadings = {QStringLiteral("  Job No."),       QStringLiteral(" Job Date"),       QStringLiteral("Description"),
                             QStringLiteral("Customer"),        QStringLiteral("   Value of Job"), QStringLiteral("Completion Date"),
                             QStringLiteral("     Status"),     QStringLiteral("Remarks")};
    m_frame->listCells = [](const MasterRow& row) {
        const auto text = [&](const QString& column) { return MasterData::textOf(row, column); };
        const Amount value = Amount::parse(text(J::ValueofWork)).value_or(Amount());
        return QList<QStandardItem*>{
            makeCell(text(J::JobNo), Qt::AlignCenter),
            makeCell(Dates::format(row.value(J::JobDate).toDate(), QStringLiteral("dd-MM-yyyy")), Qt::AlignCenter),
            makeCell(text(J::JobDesc), Qt::AlignLeft | Qt::AlignVCenter),
            makeCell(text(J::CustomerName), Qt::AlignLeft | Qt::AlignVCenter),
            makeCell(value.format(u"#,##0.00;(#,##0.00)"), Qt::AlignRight | Qt::AlignVCenter),
            makeCell(J::completionShown(text(J::CompletionDate)), Qt::AlignCenter),
            makeCell(MasterData::codeOf(row, J::Status) != 0 ? QStringLiteral("Completed") : QString(), Qt::AlignCenter),
            makeCell(text(J::Remarks), Qt::AlignLeft | Qt::AlignVCenter),
        };
    };

    // The list's columns keep their widths each time the jobs are read.
    connect(m_frame, &MasterDataFrame::rowsChanged, this, [this] {
        const int widths[] = {900, 1400, 2500, 2200, 1500, 1700, 1300};
        for (int i = 0; i < int(std::size(widths)); ++i) Grid->setColumnWidth(i, Twips::toPixels(widths[i], this));
    });
    Grid->horizontalHeader()->setStretchLastSection(true);

    MasterDataFrame* f = m_frame;
    f->readRows = [this] { return J::jobs(m_ctx.ZELKconn); };
    f->newRow = [] {
        MasterRow row;
        for (const QString& column : {J::JobNo, J::JobDesc, J::OrderRefDate, J::ExpDeliveryDate, J::CustomerCode, J::CustomerName,
                                      J::Address, J::Telephone, J::Contact, J::EstimatedCost, J::ValueofWork, J::CompletionDate,
                                      J::DeliveryRefDate, J::Remarks})
            row.insert(column, QString());
        row.insert(J::JobID, QVariant());
        row.insert(J::JobDate, QDate::currentDate());
        row.insert(J::InchargeID, QVariant());
        row.insert(J::Status, 0);
        return row;
    };
    const auto input = [this](const MasterRow& row) {
        J::JobInput in;
        const auto text = [&](const QString& column) { return MasterData::textOf(row, column); };
        in.jobNo = text(J::JobNo);
        in.date = row.value(J::JobDate).toDate();
        in.desc = text(J::JobDesc);
        in.orderRef = text(J::OrderRefDate);
        in.expDelivery = text(J::ExpDeliveryDate);
        in.customerCode = text(J::CustomerCode);
        in.customerName = text(J::CustomerName);
        in.address = text(J::Address);
        in.telephone = text(J::Telephone);
        in.contact = text(J::Contact);
        in.estimatedCost = text(J::EstimatedCost);
        in.valueOfWork = text(J::ValueofWork);
        in.inchargeText = EmpList->currentText();
        in.employees = entryTexts(EmpList);
        in.inchargeId = boundId(EmpList);
        in.completionDate = text(J::CompletionDate);
        in.completed = MasterData::codeOf(row, J::Status) != 0;
        in.deliveryRef = text(J::DeliveryRefDate);
        in.remarks = text(J::Remarks);
        return in;
    };
    f->checkSave = [input](const MasterRow& row) { return J::check(input(row)); };
    f->storeRow = [this, input](MasterRow& row) -> std::optional<Refusal> {
        const std::optional<qint64> id = MasterData::number(row.value(J::JobID));
        if (id) J::update(m_ctx.ZELKconn, *id, input(row));
        else row.insert(J::JobID, J::add(m_ctx.ZELKconn, input(row)));
        return std::nullopt;
    };
}

void Jobs::printJobCard()
{
    // Only a stored job, and not while a new one is entered.
    if (JobID->text().isEmpty() || !AddBttn->isEnabled()) return;
    JobCardRst.clear();
    try {
        JobCardRst = J::jobCard(m_ctx.ZELKconn, JobID->text().toLongLong());
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
        return;
    }
    const ReportLayout layout = JobCardRpt::prepared(m_ctx, EmpList->currentText());
    ReportHandOver::show(m_ctx, layout, JobCardRst, ReportHandOver::ByLine::PreparedBy);
}
