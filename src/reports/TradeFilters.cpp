#include "reports/TradeFilters.h"

#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/RightIds.h"
#include "reports/SalePurch.h"

#include <QCheckBox>
#include <QDateEdit>

namespace TradeFilters {

using Input = ReportFilterBoxes::Input;

Filter list(int index, const QString &caption, const QString &listName,
            const QString &rows, const QString &view, const QString &print,
            const QString &title) {
  Filter f;
  f.index = index;
  f.caption = caption;
  f.listName = listName;
  f.rowsSql = rows;
  f.message = view;
  f.printMessage = print;
  f.title = title;
  return f;
}

Filter party(const ReportSide &side, bool taxNumber) {
  Filter f;
  f.index = Party;
  f.caption =
      side.isSale() ? QStringLiteral("Customer") : QStringLiteral("Vendor");
  f.input = Input::Party;
  f.partyTypes = {int(side.partyType)};
  f.searchTaxNumber = taxNumber;
  f.message = QStringLiteral("Select a valid party to view report");
  f.printMessage = QStringLiteral("Select a valid party to print report");
  f.title = QStringLiteral("Invalid Party");
  return f;
}

Filter period() {
  Filter f;
  f.index = Period;
  f.caption = QStringLiteral("Period From");
  f.input = Input::Period;
  return f;
}

Filter employee() {
  return list(
      Employee, QStringLiteral("Employee"), QStringLiteral("EmployeeList"),
      QStringLiteral("SELECT EmpID, EmpName FROM Employees ORDER BY EmpName"),
      QStringLiteral("Select a valid employee to view report"),
      QStringLiteral("Select a valid employee to print report"),
      QStringLiteral("Invalid Employee"));
}

namespace {

// Boxes 8 and 9: the item's category (services never offered) and, once a
// category is chosen, its sub-categories by name. Choosing another category
// refills the second list and clears its text.
QList<Filter> categoryBoxes() {
  const QString title = QStringLiteral("Invalid Category");
  Filter cat = list(
      Category, QStringLiteral("Item Category"), QStringLiteral("Cat"),
      QStringLiteral("SELECT CatID, CatName FROM StockLevel1 WHERE CatID <> "
                     "'Service' ORDER BY CatName"),
      QStringLiteral("Select a valid item category to view report"),
      QStringLiteral("Select a valid item category to print report"), title);
  Filter sub = list(
      SubCategory, QStringLiteral("Sub Category"), QStringLiteral("SubCat"),
      QStringLiteral("SELECT SubCatID, SubCatName FROM StockLevel2 WHERE CatID "
                     "= :parent ORDER BY SubCatName"),
      QStringLiteral("Select a valid sub item category to view report"),
      QStringLiteral("Select a valid sub item category to print report"),
      title);
  sub.parent = Category;
  sub.enabled = false;
  return {cat, sub};
}

} // namespace

Filter partyType(const ReportSide &side) {
  const bool sale = side.isSale();
  const QString text =
      sale ? QStringLiteral("Select a valid customer type to view report")
           : QStringLiteral("Select a valid vendor type to view report");
  return list(PartyType,
              sale ? QStringLiteral("Customer Type")
                   : QStringLiteral("Vendor Type"),
              QStringLiteral("SubList"),
              QStringLiteral("SELECT Level2ID, L2AccName FROM AccLevel2 WHERE "
                             "TypeID = %1 ORDER BY L2AccName")
                  .arg(side.partyType),
              text, text,
              sale ? QStringLiteral("Invalid Customer Type")
                   : QStringLiteral("Invalid Vendor Type"));
}

QList<Filter> fourBoxes(const ReportSide &side) {
  return {partyType(side), party(side, false), employee(), period()};
}

QList<int> fourBoxesOrder() { return {PartyType, Party, Employee}; }

void describe(ReportWindowFrame::Description &d, const ReportSide &side,
              const Options &options) {
  const QString typeRows =
      QStringLiteral("SELECT Level2ID, L2AccName FROM AccLevel2 WHERE TypeID = "
                     "%1 ORDER BY L2AccName")
          .arg(side.partyType);
  d.filters.clear();
  d.checkOrder.clear();
  if (options.itemCategories)
    d.filters = categoryBoxes();
  if (side.isSale()) {
    const QString customerType =
        QStringLiteral("Select a valid customer type to view report");
    // Only the items window words its customer-type refusal for Print.
    const QString customerTypePrint =
        options.itemCategories
            ? QStringLiteral("Select a valid customer type to print report")
            : customerType;
    const QString region =
        QStringLiteral("Select a valid region to view report");
    Filter sub = list(
        SubRegion, QStringLiteral("Sub Region"), QStringLiteral("RegionList2"),
        QStringLiteral("SELECT Region2ID, Region2Name FROM Regions2 WHERE "
                       "Region1ID = :parent ORDER BY Region2Name"),
        region, region, QStringLiteral("Invalid Region"));
    sub.parent = MainRegion;
    sub.enabled = false;
    sub.keepTextOnRefill = true;
    d.filters += {
        party(side, options.taxNumberInPartyList),
        employee(),
        list(PartyType, QStringLiteral("Customer Type"),
             QStringLiteral("SubList"), typeRows, customerType,
             customerTypePrint, QStringLiteral("Invalid Customer Type")),
        period(),
        list(Sector, QStringLiteral("Business Sector"),
             QStringLiteral("SectorList"),
             QStringLiteral("SELECT SectorID, SectorName FROM bizsectors ORDER "
                            "BY SectorName"),
             QStringLiteral("Select a valid sector to view report"),
             QStringLiteral("Select a valid sector to view report"),
             QStringLiteral("Invalid Sector")),
        list(Department, QStringLiteral("Department"),
             QStringLiteral("EmpDeptt"),
             QStringLiteral("SELECT Department, Department FROM Employees "
                            "WHERE Department IS NOT NULL AND Department <> '' "
                            "GROUP BY Department ORDER BY Department"),
             QStringLiteral("Select a valid department to view report"),
             QStringLiteral("Select a valid department to view report"),
             QStringLiteral("Invalid Department")),
        list(MainRegion, QStringLiteral("Main Region"),
             QStringLiteral("RegionList1"),
             QStringLiteral("SELECT Region1ID, Region1Name FROM Regions1 ORDER "
                            "BY Region1Name"),
             region, region, QStringLiteral("Invalid Region")),
        sub,
    };
    // The sale side checks the category boxes first; the purchase side
    // does not check them at all.
    if (options.itemCategories)
      d.checkOrder = {Category, SubCategory};
    d.checkOrder +=
        {PartyType, Party, MainRegion, SubRegion, Sector, Department, Employee};
  } else {
    const QString vendorType =
        QStringLiteral("Select a valid vendor type to view report");
    d.filters += {
        list(PartyType, QStringLiteral("Vendor Type"),
             QStringLiteral("SubList"), typeRows, vendorType, vendorType,
             QStringLiteral("Invalid Vendor Type")),
        party(side, options.taxNumberInPartyList),
        employee(),
        period(),
    };
    d.checkOrder = {PartyType, Party, Employee};
  }
}

QList<DrillTarget> documentDrill(const ReportSide &side) {
  if (side.isSale())
    return {
        {TranSaleInvoice, RightViewSaleInvoices,
         WindowNames::SaleInvoicesSimple, true},
        {TranSaleReturn, RightViewSaleReturns, WindowNames::SaleReturns, true}};
  return {{TranPurchaseBill, RightViewPurchases,
           WindowNames::PurchaseBillsSimple, true},
          {TranPurchaseReturn, RightViewPurchaseReturns,
           WindowNames::PurchaseReturns, true}};
}

FilterValues values(const ReportFilterBoxes &boxes) {
  FilterValues v;
  const auto id = [&boxes](int box) -> std::optional<qint64> {
    const auto value = boxes.value(box);
    return value ? std::optional<qint64>(value->toLongLong()) : std::nullopt;
  };
  v.partyType = id(PartyType);
  v.party = id(Party);
  v.employee = id(Employee);
  if (boxes.ticked(Period) && boxes.dateFrom(Period))
    v.period = std::make_pair(boxes.dateFrom(Period)->date(),
                              boxes.dateTo(Period)->date());
  return v;
}

FilterValues values(const ReportFilterBoxes &boxes, const ReportSide &side) {
  FilterValues v;
  const auto id = [&boxes](int box) -> std::optional<qint64> {
    const auto value = boxes.value(box);
    return value ? std::optional<qint64>(value->toLongLong()) : std::nullopt;
  };
  const auto code = [&boxes](int box) -> std::optional<QString> {
    if (!boxes.ticked(box))
      return std::nullopt;
    const auto value = boxes.value(box);
    return value ? value->toString() : QString();
  };
  v.category = code(Category);
  v.subCategory = code(SubCategory);
  v.partyType = id(PartyType);
  v.party = id(Party);
  v.employee = id(Employee);
  if (side.isSale()) {
    v.region1 = id(MainRegion);
    v.region2 = id(SubRegion);
    v.sector = id(Sector);
    if (const auto dept = boxes.value(Department))
      v.department = dept->toString();
  }
  if (boxes.ticked(Period))
    v.period = std::make_pair(boxes.dateFrom(Period)->date(),
                              boxes.dateTo(Period)->date());
  return v;
}

QString periodLine(const ReportFilterBoxes &boxes, const QDate &today) {
  return SalePurch::periodLine(boxes.ticked(Period),
                               boxes.dateFrom(Period)->date(),
                               boxes.dateTo(Period)->date(), today);
}

} // namespace TradeFilters
