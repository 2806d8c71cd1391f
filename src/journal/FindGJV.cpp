#include "journal/FindGJV.h"

#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/Columns.h"
#include "data/RightIds.h"

namespace FindGJV {

FindDocumentConfig config()
{
    FindDocumentConfig c = FindDocumentConfig::of(Name, QStringLiteral("Find Genral Journal"),
                                                  QStringLiteral("General Journal Vouchers"), TranGeneralJournal,
                                                  RightViewGeneralJournal, WindowNames::GeneralJournal);
    c.searches = {
        FindSearch::serialNo(),
        FindSearch::date(),
        FindSearch::containing(QStringLiteral("Remarks / Description"), Columns::Remarks),
        FindSearch::amount(QStringLiteral("Amount"), QStringLiteral("TrAmount"),
                           QStringLiteral("Give amount paid to find.")),
    };
    c.columns = {
        FindColumn::serialNo(1000),
        FindColumn::date(QStringLiteral("      Date"), 1300),
        FindColumn::text(QStringLiteral("Description"), Columns::Remarks, 5200),
        FindColumn::text(QStringLiteral("Employee"), QStringLiteral("EmpName"), 2200),
        FindColumn::amount(QStringLiteral("        Amount"), 1500),
        FindColumn::status(QStringLiteral("       Status")),
    };
    c.list.location = false;
    return c;
}

} // namespace FindGJV
