#include "journal/FindGJV.h"

#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/RightIds.h"

namespace FindGJV {

FindDocumentConfig config()
{
    using K = FindSearch::Kind;
    using F = FindColumn::Format;
    FindDocumentConfig c;
    c.name = Name;
    c.caption = QStringLiteral("Find Genral Journal");
    c.heading = QStringLiteral("General Journal Vouchers");
    c.tranType = TranGeneralJournal;
    c.viewRight = RightViewGeneralJournal;
    c.documentWindow = WindowNames::GeneralJournal;
    c.searches = {
        {QStringLiteral("Serial No."), QStringLiteral("DocNo"), K::WholeNumber, QStringLiteral("Give serial no. to find.")},
        {QStringLiteral("Date"), QStringLiteral("TranDate"), K::Date, QString()},
        {QStringLiteral("Remarks / Description"), QStringLiteral("Desc"), K::Contains,
         QStringLiteral("Give remarks / description to find.")},
        {QStringLiteral("Amount"), QStringLiteral("TrAmount"), K::Amount, QStringLiteral("Give amount paid to find.")},
    };
    c.columns = {
        {QStringLiteral("Serial No."), QStringLiteral("DocNo"), F::Text, Qt::AlignHCenter, 1000, true},
        {QStringLiteral("      Date"), QStringLiteral("TranDate"), F::Date, Qt::AlignHCenter, 1300, true},
        {QStringLiteral("Description"), QStringLiteral("Desc"), F::Text, Qt::AlignLeft, 5200, false},
        {QStringLiteral("Employee"), QStringLiteral("EmpName"), F::Text, Qt::AlignLeft, 2200, false},
        {QStringLiteral("        Amount"), QStringLiteral("TrAmount"), F::Amount, Qt::AlignRight, 1500, false},
        {QStringLiteral("       Status"), QStringLiteral("Cancel"), F::Cancelled, Qt::AlignHCenter, 1005, false},
    };
    c.list.location = false;
    return c;
}

} // namespace FindGJV
