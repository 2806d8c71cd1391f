#include "common/printing/LedgerPeriodLine.h"

#include "data/Dates.h"
#include "pageengine/ReportLayout.h"

QString ledgerPeriodLine(bool period, const QDate& from, const QDate& to, const QDate& today, const QString& separator)
{
    if (!period) return QStringLiteral("Ledger For The Period Ended On") + separator + Dates::headingFormat(today);
    return QStringLiteral("Ledger For The Period From") + separator + Dates::headingFormat(from) + separator + QStringLiteral("To")
           + separator + Dates::headingFormat(to);
}

void fillManyLedgers(ReportLayout& l, const ManyLedgersOptions& o, const QDate& today, const QString& periodItem,
                     const QStringList& broughtForward)
{
    l.item(periodItem).text = ledgerPeriodLine(o.period, o.from, o.to, today, QStringLiteral("  "));
    for (const QString& item : broughtForward) l.item(item).carriedOnly = !o.period;
    l.group(1).footer.pageBreakAfter = o.newPage;
}
