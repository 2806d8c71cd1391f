#pragma once

#include "core/rows/MasterData.h"
#include "data/Amount.h"
#include "core/rows/ReportData.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

// The job cards: one row of Jobs per job, written only by the job card
// window. No widgets; database failures throw DbError.
namespace JobStore {

// The columns of a job as the window binds them (its key JobID apart).
inline const QString JobID = QStringLiteral("JobID");
inline const QString JobNo = QStringLiteral("JobNo");
inline const QString JobDate = QStringLiteral("JobDate");
inline const QString JobDesc = QStringLiteral("JobDesc");
inline const QString OrderRefDate = QStringLiteral("OrderRefDate");
inline const QString ExpDeliveryDate = QStringLiteral("ExpDeliveryDate");
inline const QString CustomerCode = QStringLiteral("CustomerCode");
inline const QString CustomerName = QStringLiteral("CustomerName");
inline const QString Address = QStringLiteral("Address");
inline const QString Telephone = QStringLiteral("Telephone");
inline const QString Contact = QStringLiteral("Contact");
inline const QString EstimatedCost = QStringLiteral("EstimatedCost");
inline const QString ValueofWork = QStringLiteral("ValueofWork");
inline const QString InchargeID = QStringLiteral("InchargeID");
inline const QString CompletionDate = QStringLiteral("CompletionDate");
inline const QString Status = QStringLiteral("Status");
inline const QString DeliveryRefDate = QStringLiteral("DeliveryRefDate");
inline const QString Remarks = QStringLiteral("Remarks");

// A job as the window's boxes hold it.
struct JobInput {
    QString jobNo;
    QDate date;
    QString desc;
    QString orderRef;
    QString expDelivery;
    QString customerCode;
    QString customerName;
    QString address;
    QString telephone;
    QString contact;
    QString estimatedCost;
    QString valueOfWork;
    QString inchargeText;        // the employee list's text
    QStringList employees;       // the names it offers
    qint64 inchargeId = 0;       // its bound id (0 for none)
    QString completionDate;
    bool completed = false;
    QString deliveryRef;
    QString remarks;
};

// The save checks in order, each titled "Cannot Save": the job number, the
// customer, the in-charge, then the estimated cost and the value of the
// job as amounts (an empty box is 0).
std::optional<Refusal> check(const JobInput& job);

// Stores a new job (the checks passed) and returns its JobID; writes the
// seventeen columns in their order.
qint64 add(const QSqlDatabase& db, const JobInput& job);
// Rewrites a stored job's seventeen columns.
void update(const QSqlDatabase& db, qint64 jobId, const JobInput& job);

// Every job by number, as the window shows it: the date as a date, the
// amounts as "#,##0.00", the in-charge only when an active employee (else
// none, so that the list's empty choice is no change).
QList<MasterRow> jobs(const QSqlDatabase& db);

// A completion date as the lists show it: "dd-MM-yyyy" when the text names
// a day, month and year as every date box reads them (TypedDate), else the
// text as typed: never another day than the one typed.
QString completionShown(const QString& typed);
// An amount column's value as the boxes show it: "#,##0.00".
QString amountShown(const QVariant& stored);

// The stored job as the job card prints it (one row; none when missing).
ReportData jobCard(const QSqlDatabase& db, qint64 jobId);

// A job as the job ledger lists it: every job, completed or not, with the
// name of its in-charge.
struct LedgerJob {
    qint64 jobId = 0;
    QString job;            // the number and the description in brackets
    QString customerName;
    QString inchargeName;
    QString estimatedCost;  // "#,##0.00"
    QString valueOfWork;
};
QList<LedgerJob> ledgerJobs(const QSqlDatabase& db);

} // namespace JobStore
