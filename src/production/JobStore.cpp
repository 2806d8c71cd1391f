#include "production/JobStore.h"

#include "core/documents/DocumentChecks.h"
#include "data/Dates.h"
#include "data/MasterReferences.h"
#include "data/Sql.h"

namespace JobStore {

namespace {

Refusal cannotSave(const QString& text, const QString& focus)
{
    return Refusal{MasterData::CannotSave, text, focus};
}

// An amount box: empty is 0, other text must read as an amount.
std::optional<Amount> amountOf(const QString& typed)
{
    return Amount::parse(typed.trimmed());
}

// The job number as stored: the number typed, without separators or
// trailing zeros ("12", "12.5").
QString jobNumber(const QString& typed) { return Amount::parse(typed.trimmed())->toPlain(); }

void bindColumns(Sql& q, const JobInput& job)
{
    q.bind(QStringLiteral(":no"), jobNumber(job.jobNo))
        .bind(QStringLiteral(":date"), job.date)
        .bind(QStringLiteral(":desc"), job.desc)
        .bind(QStringLiteral(":order"), job.orderRef)
        .bind(QStringLiteral(":delivery"), job.expDelivery)
        .bind(QStringLiteral(":code"), job.customerCode.trimmed().toLongLong())
        .bind(QStringLiteral(":name"), job.customerName)
        .bind(QStringLiteral(":address"), job.address)
        .bind(QStringLiteral(":tel"), job.telephone)
        .bind(QStringLiteral(":contact"), job.contact)
        .bind(QStringLiteral(":cost"), amountOf(job.estimatedCost).value_or(Amount()))
        .bind(QStringLiteral(":value"), amountOf(job.valueOfWork).value_or(Amount()))
        .bind(QStringLiteral(":incharge"), job.inchargeText.isEmpty() ? qint64(0) : job.inchargeId)
        .bind(QStringLiteral(":completion"), job.completionDate)
        .bind(QStringLiteral(":status"), job.completed)
        .bind(QStringLiteral(":ref"), job.deliveryRef)
        .bind(QStringLiteral(":remarks"), job.remarks);
}

// The customer and the in-charge of the job as written are on record
// (another program may have deleted one since the window listed it).
void requireMasters(const QSqlDatabase& db, qint64 jobId, const JobInput& job)
{
    MasterReferences::requireInRow(db, QStringLiteral("Jobs"), QStringLiteral("JobID"), jobId,
                                   QStringLiteral("Job No. ") + jobNumber(job.jobNo));
}

} // namespace

std::optional<Refusal> check(const JobInput& job)
{
    if (job.jobNo.trimmed().isEmpty() || !Amount::parse(job.jobNo.trimmed()))
        return cannotSave(QStringLiteral("Job No. must be a numeric figure."), QStringLiteral("DocNo"));
    if (job.customerName.isEmpty()) return cannotSave(QStringLiteral("Select a correct customer."), QStringLiteral("PartyCodeTxt"));
    if (!job.inchargeText.isEmpty() && !DocumentChecks::listed(job.inchargeText, job.employees))
        return cannotSave(DocumentChecks::EmployeeNotListed, QStringLiteral("EmpList"));
    if (!amountOf(job.estimatedCost))
        return cannotSave(QStringLiteral("Estimated Cost must be a numeric figure."), QStringLiteral("EstCost"));
    if (!amountOf(job.valueOfWork))
        return cannotSave(QStringLiteral("Value of Job must be a numeric figure."), QStringLiteral("JobValue"));
    return std::nullopt;
}

qint64 add(const QSqlDatabase& db, const JobInput& job)
{
    Sql q(db, QStringLiteral("INSERT INTO Jobs (JobNo, JobDate, JobDesc, OrderRefDate, ExpDeliveryDate, CustomerCode, CustomerName, "
                             "Address, Telephone, Contact, EstimatedCost, ValueofWork, InchargeID, CompletionDate, Status, "
                             "DeliveryRefDate, Remarks) VALUES (:no, :date, :desc, :order, :delivery, :code, :name, :address, :tel, "
                             ":contact, :cost, :value, :incharge, :completion, :status, :ref, :remarks)"));
    bindColumns(q, job);
    q.exec();
    const qint64 jobId = q.lastInsertId();
    requireMasters(db, jobId, job);
    return jobId;
}

void update(const QSqlDatabase& db, qint64 jobId, const JobInput& job)
{
    Sql q(db, QStringLiteral("UPDATE Jobs SET JobNo = :no, JobDate = :date, JobDesc = :desc, OrderRefDate = :order, "
                             "ExpDeliveryDate = :delivery, CustomerCode = :code, CustomerName = :name, Address = :address, "
                             "Telephone = :tel, Contact = :contact, EstimatedCost = :cost, ValueofWork = :value, "
                             "InchargeID = :incharge, CompletionDate = :completion, Status = :status, DeliveryRefDate = :ref, "
                             "Remarks = :remarks WHERE JobID = :id"));
    bindColumns(q, job);
    q.bind(QStringLiteral(":id"), jobId).exec();
    requireMasters(db, jobId, job);
}

QString amountShown(const QVariant& stored) { return Amount::fromVariant(stored).format(u"#,##0.00"); }

QList<MasterRow> jobs(const QSqlDatabase& db)
{
    Sql q(db, QStringLiteral("SELECT j.JobID, j.JobNo, j.JobDate, j.JobDesc, j.OrderRefDate, j.ExpDeliveryDate, j.CustomerCode, "
                             "j.CustomerName, j.Address, j.Telephone, j.Contact, j.EstimatedCost, j.ValueofWork, "
                             "e.EmpID AS InchargeID, j.CompletionDate, j.Status, j.DeliveryRefDate, j.Remarks "
                             "FROM Jobs j LEFT JOIN Employees e ON e.EmpID = j.InchargeID AND e.Status = 0 "
                             "ORDER BY j.JobNo, j.JobID"));
    q.exec();
    QList<MasterRow> rows = MasterData::rows(q);
    for (MasterRow& r : rows) {
        r.insert(JobDate, Dates::fromSql(r.value(JobDate)));
        r.insert(EstimatedCost, amountShown(r.value(EstimatedCost)));
        r.insert(ValueofWork, amountShown(r.value(ValueofWork)));
        // A customer code of 0 is none: the box stays empty.
        if (MasterData::codeOf(r, CustomerCode) == 0) r.insert(CustomerCode, QString());
    }
    return rows;
}

QString completionShown(const QString& typed)
{
    const QString format = QStringLiteral("dd-MM-yyyy");
    const TypedDate d = TypedDate::readWhole(typed, format);
    return d.date.isValid() ? Dates::format(d.date, format) : typed;
}

ReportData jobCard(const QSqlDatabase& db, qint64 jobId)
{
    Sql q(db, QStringLiteral("SELECT JobID, JobNo, JobDate, JobDesc, OrderRefDate, ExpDeliveryDate, CustomerCode, CustomerName, "
                             "Address, Telephone, Contact, EstimatedCost, ValueofWork, InchargeID, CompletionDate, Status, "
                             "DeliveryRefDate, Remarks FROM Jobs WHERE JobID = :id"));
    q.bind(QStringLiteral(":id"), jobId).exec();
    ReportData rows;
    while (q.next()) {
        ReportRow r;
        r.set(JobNo, q.value(JobNo))
            .set(JobDate, q.date(JobDate))
            .set(JobDesc, q.text(JobDesc))
            .set(OrderRefDate, q.text(OrderRefDate))
            .set(ExpDeliveryDate, q.text(ExpDeliveryDate))
            .set(CustomerName, q.text(CustomerName))
            .set(Address, q.text(Address))
            .set(Telephone, q.text(Telephone))
            .set(Contact, q.text(Contact))
            .set(EstimatedCost, amountShown(q.value(EstimatedCost)))
            .set(ValueofWork, amountShown(q.value(ValueofWork)))
            .set(CompletionDate, q.text(CompletionDate))
            .set(Status, q.yes(Status) ? QStringLiteral("Completed") : QString())
            .set(DeliveryRefDate, q.text(DeliveryRefDate))
            .set(Remarks, q.text(Remarks));
        rows.append(r);
    }
    return rows;
}

QList<LedgerJob> ledgerJobs(const QSqlDatabase& db)
{
    Sql q(db, QStringLiteral("SELECT j.JobID, CAST(j.JobNo AS TEXT) || ' (' || COALESCE(j.JobDesc, '') || ')' AS Job, j.CustomerName, "
                             "e.EmpName, j.EstimatedCost, j.ValueofWork FROM Jobs j LEFT JOIN Employees e ON j.InchargeID = e.EmpID "
                             "ORDER BY j.JobNo, j.JobID"));
    q.exec();
    QList<LedgerJob> jobs;
    while (q.next()) {
        LedgerJob j;
        j.jobId = q.value(0).toLongLong();
        j.job = q.value(1).toString();
        j.customerName = q.value(2).toString();
        j.inchargeName = q.value(3).toString();
        j.estimatedCost = amountShown(q.value(4));
        j.valueOfWork = amountShown(q.value(5));
        jobs.append(j);
    }
    return jobs;
}

} // namespace JobStore
