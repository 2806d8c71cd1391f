#include "stock/StockFilters.h"

namespace StockFilters {

Filter period(const QString& caption, const QString& boxName, const QString& fromName, const QString& toName)
{
    Filter f;
    f.index = PeriodBox;
    f.caption = caption;
    f.boxName = boxName;
    f.input = ReportFilterBoxes::Input::Period;
    f.fromName = fromName;
    f.toName = toName;
    return f;
}

Filter location(const QString& caption, const QString& title)
{
    Filter f;
    f.index = LocationBox;
    f.caption = caption;
    f.boxName = QStringLiteral("LocationOpt");
    f.listName = QStringLiteral("LocationList");
    f.rowsSql = QStringLiteral("SELECT LocationID, LocationName FROM StockLocation ORDER BY LocationName");
    f.message = QStringLiteral("Select a correct location of inventory.");
    f.title = title;
    return f;
}

} // namespace StockFilters
