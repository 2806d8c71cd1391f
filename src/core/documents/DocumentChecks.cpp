#include "core/documents/DocumentChecks.h"

#include "data/DocumentRules.h"

namespace DocumentChecks {

bool isSerialNumber(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 18) return false;
    for (const QChar c : t) {
        if (c < u'0' || c > u'9') return false;
    }
    return true;
}

bool listed(const QString& text, const QStringList& entries)
{
    for (const QString& e : entries) {
        if (e.compare(text, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

std::optional<Refusal> stockLists(const Choice& location, const Choice& job, const Choice& employee)
{
    if (!listed(location.text, location.entries)) return cannotSave(LocationNotListed);
    return jobAndEmployee(job, employee);
}

std::optional<Refusal> jobAndEmployee(const Choice& job, const Choice& employee)
{
    if (!job.text.isEmpty() && !listed(job.text, job.entries)) return cannotSave(JobNotListed);
    if (!employee.text.isEmpty() && !listed(employee.text, employee.entries)) return cannotSave(EmployeeNotListed);
    return std::nullopt;
}

std::optional<Refusal> common(const QSqlDatabase& db, const DocumentKind& kind, int fyid, const QDate& fyStart,
                              const QDate& fyEnd, const Header& header)
{
    const bool numeric = isSerialNumber(header.docNo);
    if (numeric && DocumentRules::docNoTaken(db, kind.tranType, fyid, header.docNo.trimmed().toLongLong(),
                                             header.stored ? header.tranNo : 0)) {
        return cannotSave(kind.duplicateMessage, QStringLiteral("DocNo"));
    }
    if (kind.checksDates) {
        if (header.date < fyStart)
            return cannotSave(QStringLiteral("Transaction date cannot be before starting date of financial year."));
        if (header.date > fyEnd)
            return cannotSave(QStringLiteral("Transaction date cannot be after ending date of financial year."));
    }
    if (!numeric) return cannotSave(QStringLiteral("Serial number must be a numeric figure."));
    return std::nullopt;
}

} // namespace DocumentChecks
