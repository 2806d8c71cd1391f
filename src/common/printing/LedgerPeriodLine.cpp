#include "common/printing/LedgerPeriodLine.h"

#include "data/Dates.h"

QString ledgerPeriodLine(bool period, const QDate& from, const QDate& to, const QDate& today, const QString& separator)
{
    if (!period) return QStringLiteral("Ledger For The Period Ended On") + separator + Dates::headingFormat(today);
    return QStringLiteral("Ledger For The Period From") + separator + Dates::headingFormat(from) + separator + QStringLiteral("To")
           + separator + Dates::headingFormat(to);
}
