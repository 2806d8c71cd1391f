#pragma once

#include "common/controls/SystemDialog.h"

class LoginContext;
class MasterDataFrame;
class QGroupBox;
class QLineEdit;
class QListView;
class QPushButton;

// The customer regions window: main regions on top, the sub-regions of the
// chosen main region below. The fixed main region 1 is not listed. While a
// new main region is entered the sub-region frame is closed, and while a new
// sub-region is entered the main-region frame is.
//
// Opened modally (Maintain menu, the customers window's ".." button) through
// the window registry under the name "Regions".
class Regions : public SystemDialog {
    Q_OBJECT
public:
    explicit Regions(LoginContext& ctx, QWidget* parent = nullptr);
    ~Regions() override;

    static const QString Caption;

    // Main regions.
    QGroupBox* L1Frame = nullptr;
    QListView* L1List = nullptr;
    QLineEdit* CatCode = nullptr; // hidden: the region's id
    QLineEdit* CatCodeTxt = nullptr;
    QPushButton* AddBttn = nullptr;
    QPushButton* SaveBttn = nullptr;
    QPushButton* CancelBttn = nullptr;
    QPushButton* DelBttn = nullptr;
    // Sub-regions of the current main region.
    QGroupBox* L2Frame = nullptr;
    QListView* L2List = nullptr;
    QLineEdit* SubCatCode = nullptr; // hidden: the sub-region's id
    QLineEdit* SubCatCodeTxt = nullptr;
    QPushButton* AddBttn2 = nullptr;
    QPushButton* SaveBttn2 = nullptr;
    QPushButton* CancelBttn2 = nullptr;
    QPushButton* DelBttn2 = nullptr;

    MasterDataFrame* mainRegions() const { return m_main; }
    MasterDataFrame* subRegions() const { return m_sub; }
    bool AddingRegion() const;
    bool AddingSubRegion() const;

private:
    void buildControls();
    void setUpMainRegions();
    void setUpSubRegions();
    // Opens the sub-region frame while there is a main region to hold
    // sub-regions (and none is being entered); closes the main-region frame
    // while a sub-region is being entered.
    void EnableSubRegionFrame();

    LoginContext& m_ctx;
    MasterDataFrame* m_main = nullptr;
    MasterDataFrame* m_sub = nullptr;
};
