#pragma once

#include "core/rows/ReportData.h"

#include "common/controls/MasterLevelControls.h"
#include "common/controls/SystemDialog.h"

#include <array>

class LoginContext;
class MasterDataFrame;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSqlDatabase;

// The services window: the service categories (sub-categories of the
// category "Service", codes typed) and the services of the current one.
// A service row carries code, name, description, unit, selling price and the
// inactive mark; every other item column is fixed. The last service category
// and the only service of a category are never deleted.
//
// Edits are stored only by Save: typing into a frame's boxes locks its list
// and the other frame until Save or Cancel, and closing the window stores
// nothing. Closing arms the item-list reload (ctx.InvTimer).
//
// Registered as "ModifyServices"; opened modally from the menu.
class ModifyServices : public SystemDialog, public MasterLevel2Controls, public MasterLevel3Controls {
    Q_OBJECT
public:
    explicit ModifyServices(LoginContext& ctx, QWidget* parent = nullptr);
    ~ModifyServices() override;

    static const QString Caption;

    // Service categories (frame, list and buttons: MasterLevel2Controls).
    QLineEdit* SubCatCode = nullptr;
    QLineEdit* SubCatCodeTxt = nullptr;
    // Services (MasterLevel3Controls). InvTxt: 0 code, 1 name, 3 selling price, 4 unit (2 is not
    // used); the description is InvTxt7.
    std::array<QLineEdit*, 5> InvTxt{};
    QPlainTextEdit* InvTxt7 = nullptr;
    QCheckBox* StatusOpt = nullptr;
    // "Rate List": 3 every service category, 5 the current one (the other
    // entries are not used).
    std::array<QPushButton*, 6> PrintBttn{};

    // The rate-list data handed to the layout ServiceRateList, which empties it.
    ReportData CSRst;

    MasterDataFrame* serviceCategories() const { return m_cats; }
    MasterDataFrame* services() const { return m_services; }
    // -1 while a new row is entered in the frame, else 0.
    int SubCategoryMode() const;
    int ServiceMode() const;

protected:
    void done(int result) override;

private:
    void buildControls();
    void setUpCategories();
    void setUpServices();
    void updateFrames();
    void printRateList(bool allCategories);
    const QSqlDatabase& db() const;

    LoginContext& m_ctx;
    MasterDataFrame* m_cats = nullptr;
    MasterDataFrame* m_services = nullptr;
};
