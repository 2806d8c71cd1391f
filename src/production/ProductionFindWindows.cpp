#include "production/ProductionFindWindows.h"

#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/Columns.h"
#include "data/RightIds.h"

namespace ProductionFindWindows {

FindDocumentConfig production()
{
    FindDocumentConfig c = FindDocumentConfig::of(FindProduction, QStringLiteral("Find Production & Assembly"),
                                                  QStringLiteral("Production & Assembly"), TranProduction,
                                                  RightViewProduction, WindowNames::Production);
    c.searches = {
        FindSearch::serialNo(),
        FindSearch::date(),
        FindSearch::containing(QStringLiteral("Outsource Party"), Columns::Production::PartyName),
        FindSearch::containing(QStringLiteral("Remarks"), Columns::Remarks),
        FindSearch::amount(),
    };
    c.columns = {
        FindColumn::serialNo(),
        FindColumn::date(QStringLiteral("      Date"), 1050),
        FindColumn::text(QStringLiteral("Outsource Party"), Columns::Production::PartyName, 3990),
        FindColumn::text(QStringLiteral("Remarks"), Columns::Remarks, 5385),
        FindColumn::amount(QStringLiteral("        Amount"), 1500),
        FindColumn::status(QStringLiteral("         Status"), 1500),
    };
    c.limitDates();
    return c;
}

FindDocumentConfig billsOfMaterials()
{
    using F = FindColumn::Format;
    FindDocumentConfig c = FindDocumentConfig::of(FindBillMaterial, QStringLiteral("Find Bill of Material"),
                                                  QStringLiteral("Bill of Materials"), TranBillOfMaterial,
                                                  RightBillOfMaterials, WindowNames::BillofMaterial);
    c.sortHint = QStringLiteral("Click on column header to sort by serial or product");
    c.searches = {
        FindSearch::serialNo(QStringLiteral("Give combination no. to find.")),
        FindSearch::containing(QStringLiteral("Product Code"), Columns::BillOfMaterial::ProductCode),
        FindSearch::containing(QStringLiteral("Product Name"), Columns::BillOfMaterial::ProductName),
        FindSearch::containing(QStringLiteral("Remarks"), Columns::Remarks),
        FindSearch::amount(),
    };
    // The product's code and name sort as well.
    c.columns = {
        FindColumn::serialNo(1395, QStringLiteral("Combination No.")),
        {QStringLiteral(" Product Code"), Columns::BillOfMaterial::ProductCode, F::Text, Qt::AlignLeft, 1200, true},
        {QStringLiteral("Product Name"), Columns::BillOfMaterial::ProductName, F::Text, Qt::AlignLeft, 3990, true},
        FindColumn::text(QStringLiteral("Remarks"), Columns::Remarks, 6225),
        FindColumn::amount(QStringLiteral("        Amount"), 1500),
    };
    c.list.allYears = true;
    return c;
}

void registerWindows(WindowRegistry& registry)
{
    FindDocumentForm::registerEach(registry, {&production, &billsOfMaterials});
}

} // namespace ProductionFindWindows
