#include "sales/FindSalesPOS.h"

#include "data/Codes.h"
#include "data/Columns.h"
#include "data/RightIds.h"
#include "sales/SaleInvoicesPOS.h"

FindDocumentConfig FindSalesPOS::configuration()
{
    FindDocumentConfig c = FindDocumentConfig::of(Name, QStringLiteral("Find Sales"), QStringLiteral("Sale Invoices"),
                                                  TranSaleInvoice, RightViewPOSInvoices, SaleInvoicesPOS::Name);
    c.list.condition = SaleInvoicesPOS::documentKind().browseCondition;
    // The employee's name is searched in Employees, the last editing user's
    // login in Users_1.
    FindSearch employee = FindSearch::containing(QStringLiteral("Employee"), QStringLiteral("EmpName"),
                                                 QStringLiteral("Give employee name to find."));
    employee.table = QStringLiteral("Employees");
    FindSearch user = FindSearch::containing(QStringLiteral("User Login"), QStringLiteral("UserName"));
    user.table = QStringLiteral("Users_1");
    c.searches = {
        FindSearch::serialNo(),
        FindSearch::date(),
        FindSearch::containing(QStringLiteral("Customer Name"), Columns::Trade::PartyName),
        employee,
        user,
        FindSearch::amount(),
    };
    c.columns = {
        FindColumn::serialNo(1000),
        FindColumn::date(QStringLiteral("Date"), 1500),
        FindColumn::text(QStringLiteral("Customer"), Columns::Trade::PartyName, 2900),
        FindColumn::text(QStringLiteral("Employee"), QStringLiteral("EmpName"), 1800),
        FindColumn::text(QStringLiteral("User Login"), QStringLiteral("EditedBy"), 1900),
        FindColumn::amount(QStringLiteral("Amount"), 1500),
        FindColumn::status(QStringLiteral("Status")),
    };
    return c;
}

FindSalesPOS::FindSalesPOS(LoginContext& ctx, QWidget* parent)
    : FindDocumentForm(ctx, configuration(), parent)
{
}
