#include "production/ProductionFindWindows.h"

#include "common/session/WindowNames.h"
#include "common/session/WindowRegistry.h"
#include "data/Codes.h"
#include "data/RightIds.h"

namespace ProductionFindWindows {

namespace {

using K = FindSearch::Kind;
using F = FindColumn::Format;

} // namespace

FindDocumentConfig production()
{
    FindDocumentConfig c;
    c.name = FindProduction;
    c.caption = QStringLiteral("Find Production & Assembly");
    c.heading = QStringLiteral("Production & Assembly");
    c.tranType = TranProduction;
    c.viewRight = RightViewProduction;
    c.documentWindow = WindowNames::Production;
    c.searches = {
        {QStringLiteral("Serial No."), QStringLiteral("DocNo"), K::WholeNumber, QStringLiteral("Give serial no. to find.")},
        {QStringLiteral("Date"), QStringLiteral("TranDate"), K::Date, QString()},
        {QStringLiteral("Outsource Party"), QStringLiteral("Text4"), K::Contains, QStringLiteral("Give outsource party to find.")},
        {QStringLiteral("Remarks"), QStringLiteral("Desc"), K::Contains, QStringLiteral("Give remarks to find.")},
        {QStringLiteral("Amount"), QStringLiteral("TrAmount"), K::Amount, QStringLiteral("Give amount to find.")},
    };
    c.columns = {
        {QStringLiteral("Serial No."), QStringLiteral("DocNo"), F::Text, Qt::AlignHCenter, 885, true},
        {QStringLiteral("      Date"), QStringLiteral("TranDate"), F::Date, Qt::AlignHCenter, 1050, true},
        {QStringLiteral("Outsource Party"), QStringLiteral("Text4"), F::Text, Qt::AlignLeft, 3990, false},
        {QStringLiteral("Remarks"), QStringLiteral("Desc"), F::Text, Qt::AlignLeft, 5385, false},
        {QStringLiteral("        Amount"), QStringLiteral("TrAmount"), F::Amount, Qt::AlignRight, 1500, false},
        {QStringLiteral("         Status"), QStringLiteral("Cancel"), F::Cancelled, Qt::AlignHCenter, 1500, false},
    };
    c.earliestDate = QDate(2000, 1, 1);
    c.latestDate = QDate(2030, 12, 31);
    return c;
}

FindDocumentConfig billsOfMaterials()
{
    FindDocumentConfig c;
    c.name = FindBillMaterial;
    c.caption = QStringLiteral("Find Bill of Material");
    c.heading = QStringLiteral("Bill of Materials");
    c.sortHint = QStringLiteral("Click on column header to sort by serial or product");
    c.tranType = TranBillOfMaterial;
    c.viewRight = RightBillOfMaterials;
    c.documentWindow = WindowNames::BillofMaterial;
    c.searches = {
        {QStringLiteral("Serial No."), QStringLiteral("DocNo"), K::WholeNumber, QStringLiteral("Give combination no. to find.")},
        {QStringLiteral("Product Code"), QStringLiteral("Text1"), K::Contains, QStringLiteral("Give product code to find.")},
        {QStringLiteral("Product Name"), QStringLiteral("Text2"), K::Contains, QStringLiteral("Give product name to find.")},
        {QStringLiteral("Remarks"), QStringLiteral("Desc"), K::Contains, QStringLiteral("Give remarks to find.")},
        {QStringLiteral("Amount"), QStringLiteral("TrAmount"), K::Amount, QStringLiteral("Give amount to find.")},
    };
    c.columns = {
        {QStringLiteral("Combination No."), QStringLiteral("DocNo"), F::Text, Qt::AlignHCenter, 1395, true},
        {QStringLiteral(" Product Code"), QStringLiteral("Text1"), F::Text, Qt::AlignLeft, 1200, true},
        {QStringLiteral("Product Name"), QStringLiteral("Text2"), F::Text, Qt::AlignLeft, 3990, true},
        {QStringLiteral("Remarks"), QStringLiteral("Desc"), F::Text, Qt::AlignLeft, 6225, false},
        {QStringLiteral("        Amount"), QStringLiteral("TrAmount"), F::Amount, Qt::AlignRight, 1500, false},
    };
    c.list.allYears = true;
    return c;
}

void registerWindows(WindowRegistry& registry)
{
    for (FindDocumentConfig (*config)() : {&production, &billsOfMaterials}) {
        registry.registerWindow(config().name,
                                [config](LoginContext& ctx, QWidget* parent) { return new FindDocumentForm(ctx, config(), parent); });
    }
}

} // namespace ProductionFindWindows
