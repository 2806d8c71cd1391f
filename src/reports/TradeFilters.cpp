#include "reports/TradeFilters.h"

#include <QDateEdit>

namespace TradeFilters {

Filter list(int index, const QString& caption, const QString& listName, const QString& rowsSql, const QString& view,
            const QString& print, const QString& title)
{
    Filter f;
    f.index = index;
    f.caption = caption;
    f.listName = listName;
    f.rowsSql = rowsSql;
    f.message = view;
    f.printMessage = print;
    f.title = title;
    return f;
}

Filter partyType(const ReportSide& side)
{
    const bool sale = side.isSale();
    const QString text = sale ? QStringLiteral("Select a valid customer type to view report")
                              : QStringLiteral("Select a valid vendor type to view report");
    return list(PartyType, sale ? QStringLiteral("Customer Type") : QStringLiteral("Vendor Type"), QStringLiteral("SubList"),
                QStringLiteral("SELECT Level2ID, L2AccName FROM AccLevel2 WHERE TypeID = %1 ORDER BY L2AccName").arg(side.partyType), text,
                text, sale ? QStringLiteral("Invalid Customer Type") : QStringLiteral("Invalid Vendor Type"));
}

Filter party(const ReportSide& side, bool searchTaxNumber)
{
    Filter f;
    f.index = Party;
    f.caption = side.isSale() ? QStringLiteral("Customer") : QStringLiteral("Vendor");
    f.input = ReportFilterBoxes::Input::Party;
    f.partyTypes = {int(side.partyType)};
    f.searchTaxNumber = searchTaxNumber;
    f.message = QStringLiteral("Select a valid party to view report");
    f.printMessage = QStringLiteral("Select a valid party to print report");
    f.title = QStringLiteral("Invalid Party");
    return f;
}

Filter employee()
{
    return list(Employee, QStringLiteral("Employee"), QStringLiteral("EmployeeList"),
                QStringLiteral("SELECT EmpID, EmpName FROM Employees ORDER BY EmpName"), QStringLiteral("Select a valid employee to view report"),
                QStringLiteral("Select a valid employee to print report"), QStringLiteral("Invalid Employee"));
}

Filter period()
{
    Filter f;
    f.index = Period;
    f.caption = QStringLiteral("Period From");
    f.input = ReportFilterBoxes::Input::Period;
    return f;
}

QList<Filter> fourBoxes(const ReportSide& side) { return {partyType(side), party(side), employee(), period()}; }

QList<int> fourBoxesOrder() { return {PartyType, Party, Employee}; }

FilterValues values(const ReportFilterBoxes& boxes)
{
    FilterValues v;
    const auto id = [&boxes](int box) -> std::optional<qint64> {
        const auto value = boxes.value(box);
        return value ? std::optional<qint64>(value->toLongLong()) : std::nullopt;
    };
    v.partyType = id(PartyType);
    v.party = id(Party);
    v.employee = id(Employee);
    if (boxes.ticked(Period) && boxes.dateFrom(Period))
        v.period = std::make_pair(boxes.dateFrom(Period)->date(), boxes.dateTo(Period)->date());
    return v;
}

} // namespace TradeFilters
