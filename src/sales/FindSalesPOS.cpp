#include "sales/FindSalesPOS.h"

#include "data/Codes.h"
#include "data/RightIds.h"
#include "sales/SaleInvoicesPOS.h"

FindDocumentConfig FindSalesPOS::configuration()
{
    using K = FindSearch::Kind;
    using F = FindColumn::Format;
    FindDocumentConfig c;
    c.name = Name;
    c.caption = QStringLiteral("Find Sales");
    c.heading = QStringLiteral("Sale Invoices");
    c.tranType = TranSaleInvoice;
    c.viewRight = RightViewPOSInvoices;
    c.documentWindow = SaleInvoicesPOS::Name;
    c.list.condition = SaleInvoicesPOS::documentKind().browseCondition;
    c.searches = {
        {QStringLiteral("Serial No."), QStringLiteral("DocNo"), K::WholeNumber, QStringLiteral("Give serial no. to find.")},
        {QStringLiteral("Date"), QStringLiteral("TranDate"), K::Date, QString()},
        {QStringLiteral("Customer Name"), QStringLiteral("Text1"), K::Contains, QStringLiteral("Give customer name to find.")},
        {QStringLiteral("Employee"), QStringLiteral("EmpName"), K::Contains, QStringLiteral("Give employee name to find."),
         QStringLiteral("Employees")},
        {QStringLiteral("User Login"), QStringLiteral("UserName"), K::Contains, QStringLiteral("Give user login to find."),
         QStringLiteral("Users_1")},
        {QStringLiteral("Amount"), QStringLiteral("TrAmount"), K::Amount, QStringLiteral("Give amount to find.")},
    };
    c.columns = {
        {QStringLiteral("Serial No."), QStringLiteral("DocNo"), F::Text, Qt::AlignHCenter, 1000, true},
        {QStringLiteral("Date"), QStringLiteral("TranDate"), F::Date, Qt::AlignHCenter, 1500, true},
        {QStringLiteral("Customer"), QStringLiteral("Text1"), F::Text, Qt::AlignLeft, 2900, false},
        {QStringLiteral("Employee"), QStringLiteral("EmpName"), F::Text, Qt::AlignLeft, 1800, false},
        {QStringLiteral("User Login"), QStringLiteral("EditedBy"), F::Text, Qt::AlignLeft, 1900, false},
        {QStringLiteral("Amount"), QStringLiteral("TrAmount"), F::Amount, Qt::AlignRight, 1500, false},
        {QStringLiteral("Status"), QStringLiteral("Cancel"), F::Cancelled, Qt::AlignHCenter, 1005, false},
    };
    return c;
}

FindSalesPOS::FindSalesPOS(LoginContext& ctx, QWidget* parent)
    : FindDocumentForm(ctx, configuration(), parent)
{
}
