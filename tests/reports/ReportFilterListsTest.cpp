#include "TradeReportFixture.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

class ReportFilterLists : public TradeReports {
protected:
    void SetUp() override
    {
        TradeReports::SetUp();
        Sql(s.db(), QStringLiteral("UPDATE AccLevel3 SET SalesTaxRegnNo = 'TRN-55' WHERE AccCode = %1").arg(Customer)).exec();
        Sql(s.db(), QStringLiteral("UPDATE AccLevel3 SET SalesTaxRegnNo = 'TRN-77' WHERE AccCode = %1").arg(Vendor)).exec();
        s.ctx.reloadAccList();
    }

    QWidget* open(const QString& name)
    {
        QWidget* w = s.host->open(name, OpenMode::Child, 0);
        EXPECT_NE(w, nullptr) << name.toStdString();
        if (w) {
            EXPECT_TRUE(ui::showActive(w));
        }
        return w;
    }
};

} // namespace

TEST_F(ReportFilterLists, ThePartyPickListShowsTheTaxNumberWhereTheReportSearchesIt)
{
    const QString customer = QStringLiteral("12001002  Harbour Stores");
    const QString vendor = QStringLiteral("21001002  Mill Supplies");
    const QList<std::tuple<QString, QString, QStringList>> cases = {
        {WindowNames::SaleReport, QStringLiteral("trn-5"), {customer + QStringLiteral("  TRN-55")}},
        {WindowNames::SaleReportParty, QStringLiteral("trn-5"), {customer + QStringLiteral("  TRN-55")}},
        {WindowNames::PurchaseReport, QStringLiteral("trn-7"), {vendor + QStringLiteral("  TRN-77")}},
        {WindowNames::PurchaseReportParty, QStringLiteral("TRN_7"), {vendor + QStringLiteral("  TRN-77")}},
        // The register and the items windows neither show nor search it.
        {WindowNames::SaleReportRegister, QStringLiteral("harb"), {customer}},
        {WindowNames::SaleReportRegister, QStringLiteral("trn-5"), {}},
        {WindowNames::SaleReportItem, QStringLiteral("h%s"), {customer}},
    };
    for (const auto& [name, typed, listed] : cases) {
        QWidget* w = open(name);
        if (!w) continue;
        ui::tick(w, QStringLiteral("SelectionOpt0"));
        ui::type(w, QStringLiteral("ACodeTxt"), typed);
        EXPECT_EQ(ui::texts(w, QStringLiteral("AccCodeList")), listed) << name.toStdString() << " " << typed.toStdString();
        ui::key(ui::child(w, QStringLiteral("ACodeTxt")), Qt::Key_Escape);
        s.closeAllWindows();
    }
    s.messages.expectNone();
}

TEST_F(ReportFilterLists, AnotherMainRegionKeepsTheSubRegionTextWhileAnotherCategoryClearsTheSubCategory)
{
    const qint64 south = build::mainRegion(s.db(), QStringLiteral("South"));
    const qint64 north = build::mainRegion(s.db(), QStringLiteral("North"));
    build::subRegion(s.db(), south, QStringLiteral("Coast"));
    build::subRegion(s.db(), north, QStringLiteral("Hills"));
    build::category(s.db(), QStringLiteral("TOOLS"), QStringLiteral("Tools"));
    build::category(s.db(), QStringLiteral("PAINT"), QStringLiteral("Paint"));
    build::subCategory(s.db(), QStringLiteral("HAND"), QStringLiteral("Hand Tools"), QStringLiteral("TOOLS"));
    build::subCategory(s.db(), QStringLiteral("OIL"), QStringLiteral("Oil Paint"), QStringLiteral("PAINT"));

    QWidget* w = open(WindowNames::SaleReportItem);
    ASSERT_NE(w, nullptr);
    auto* sub = ui::child<QComboBox>(w, QStringLiteral("RegionList2"));
    ui::tick(w, QStringLiteral("SelectionOpt6"));
    ui::pick(w, QStringLiteral("RegionList1"), QStringLiteral("South"));
    ui::tick(w, QStringLiteral("SelectionOpt7"));
    ui::pick(w, QStringLiteral("RegionList2"), QStringLiteral("Coast"));
    ui::pick(w, QStringLiteral("RegionList1"), QStringLiteral("North"));
    EXPECT_EQ(sub->currentText(), QStringLiteral("Coast")); // kept, though North has no "Coast"
    EXPECT_EQ(ui::entries(sub), QStringList{QStringLiteral("Hills")});
    ui::pick(w, QStringLiteral("RegionList1"), QStringLiteral("South"));
    EXPECT_EQ(sub->currentText(), QStringLiteral("Coast")); // a valid choice again

    auto* subCat = ui::child<QComboBox>(w, QStringLiteral("SubCat"));
    ui::tick(w, QStringLiteral("SelectionOpt8"));
    ui::pick(w, QStringLiteral("Cat"), QStringLiteral("Tools"));
    ui::tick(w, QStringLiteral("SelectionOpt9"));
    ui::pick(w, QStringLiteral("SubCat"), QStringLiteral("Hand Tools"));
    ui::pick(w, QStringLiteral("Cat"), QStringLiteral("Paint"));
    EXPECT_EQ(subCat->currentText(), QString());
    EXPECT_EQ(ui::entries(subCat), QStringList{QStringLiteral("Oil Paint")});
    s.messages.expectNone();
}
