#pragma once

#include "common/controls/MasterLevelControls.h"
#include "common/controls/SystemDialog.h"
#include "core/rows/ReportData.h"

#include <array>

class LoginContext;
class MasterDataFrame;
class QCheckBox;
class QSqlDatabase;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The goods window: the three-level chart of inventory in one window, one
// frame each, top to bottom: categories, the sub-categories of the current
// category, the items of the current sub-category. Category codes are typed;
// sub-category codes are given by the window (InventoryCodes). The category
// "Service" and its rows belong to the services window and never show here.
//
// Edits are stored only by Save: typing into a frame's boxes locks its list
// and the other frames until Save or Cancel, and closing the window stores
// nothing. Closing arms the item-list reload (ctx.InvTimer) and the welcome
// window's refresh (ctx.TodayTimer).
//
// Registered as "ModifyInventory": opened modally from the menu and the
// document windows' "New Item" buttons, modeless by the welcome window's
// item search; the find window and the item search position it on an item
// through showItem().
class ModifyInventory : public SystemDialog,
                        public MasterLevel1Controls,
                        public MasterLevel2Controls,
                        public MasterLevel3Controls {
    Q_OBJECT
public:
    explicit ModifyInventory(LoginContext& ctx, QWidget* parent = nullptr);
    ~ModifyInventory() override;

    static const QString Caption;

    // Categories (frame, list and buttons: MasterLevel1Controls).
    QLineEdit* CatCode = nullptr;
    QLineEdit* CatCodeTxt = nullptr;
    // Sub-categories (MasterLevel2Controls).
    QLineEdit* SubCatCode = nullptr;
    QLineEdit* SubCatCodeTxt = nullptr;
    // Items (MasterLevel3Controls). InvTxt: 0 code, 1 name, 2 purchase price, 3 selling price,
    // 4 unit, 5 re-order quantity, 7 description, 9 valuation cost, 10 rack
    // (6 and 8 are not used).
    std::array<QLineEdit*, 11> InvTxt{};
    QComboBox* BrandList = nullptr;
    QPushButton* BrandBttn = nullptr;
    QGroupBox* CostFrame = nullptr;
    std::array<QRadioButton*, 2> CostOpt{}; // weighted average, manual cost
    QCheckBox* StatusOpt = nullptr;
    QCheckBox* VM = nullptr;     // hidden: the item's ValuationType
    QCheckBox* chkVAT = nullptr; // hidden: typed selling prices include VAT
    QPushButton* FindBttn = nullptr;
    // The print buttons of the frames: 0 and 1 categories, 2 and 3
    // sub-categories, 4 to 7 items ("Chart", "Price List", "Small Label",
    // "A4 Label").
    std::array<QPushButton*, 8> PrintBttn{};

    // The data of the print being shown (chart, price list or labels);
    // empty otherwise.
    ReportData CIRst;

    MasterDataFrame* categories() const { return m_cats; }
    MasterDataFrame* subCategories() const { return m_subs; }
    MasterDataFrame* items() const { return m_items; }
    // -1 while a new row is entered in the frame, else 0.
    int CategoryMode() const;
    int SubCategoryMode() const;
    int ItemMode() const;

    // Shows an item: its category, its sub-category and the item itself,
    // each read again (unsaved rows and edits of every frame are dropped)
    // and selected in its list. False when one of them is not found; the
    // frames then show the first rows instead.
    bool showItem(const QString& catId, const QString& subCatId, const QString& itemCode);

protected:
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void setUpCategories();
    void setUpSubCategories();
    void setUpItems();

    void updateFrames();
    void refreshBrands();
    void showCosting();
    void chooseCosting(bool weightedAverage);
    void settlePrice();
    void saveItem();
    void find();
    void openBrands();
    void print(int button);
    const QSqlDatabase& db() const;

    LoginContext& m_ctx;
    MasterDataFrame* m_cats = nullptr;
    MasterDataFrame* m_subs = nullptr;
    MasterDataFrame* m_items = nullptr;
    // The selling price was typed since it was last shown or settled.
    bool m_priceTyped = false;
};
