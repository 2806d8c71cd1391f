#pragma once

#include "common/controls/SystemDialog.h"
#include "inventory/ItemSettingsStore.h"

#include <array>

class ItemSettingsModel;
class LoginContext;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableView;
class QVBoxLayout;

// The design the three item settings windows share: a choice of the items
// to list (all items, one category's, one brand's), a grid over them whose
// changes stay in the window until Save writes them all at once, and Save
// and Cancel. Cancel, another choice, and closing drop unsaved changes
// without asking.
//
// In a grid that takes typed values, Enter moves on to the next cell the
// way Tab moves between fields (from a row's last cell to the next row's
// first); Tab leaves the grid.
class ItemSettingsGrid : public SystemDialog {
    Q_OBJECT
public:
    ~ItemSettingsGrid() override;

    QLabel* TitleLbl = nullptr;
    QGroupBox* OptFrame = nullptr;
    // 0 "All Inventory Items", 1 "Category", 2 "Brand".
    std::array<QRadioButton*, 3> ItemOpt{};
    QComboBox* CatList = nullptr;   // yields CatID
    QComboBox* BrandList = nullptr; // yields BrandID
    QTableView* Grid = nullptr;
    QPushButton* SaveBttn = nullptr;
    QPushButton* CancelBttn = nullptr;

    ItemSettingsModel* model() const { return m_model; }
    const ItemSettingsStore::Selection& selection() const { return m_selection; }

protected:
    struct Design {
        QString windowName;
        QString caption;
        QString heading;
    };
    ItemSettingsGrid(LoginContext& ctx, ItemSettingsStore::Kind kind, const Design& design, QWidget* parent);

    // Applies the look, fills the lists and lists every item; called by the
    // windows once their own controls are in place.
    void load();
    // The column beside the grid where a window puts its own controls.
    QVBoxLayout* sidePanel() const { return m_side; }

    bool eventFilter(QObject* watched, QEvent* event) override;

    LoginContext& m_ctx;

private:
    void chooseOption(int option);
    void categoryPicked();
    void brandPicked();
    void requery(const ItemSettingsStore::Selection& selection);
    void save();
    void moveToNextCell();

    ItemSettingsModel* m_model = nullptr;
    ItemSettingsStore::Selection m_selection;
    QVBoxLayout* m_side = nullptr;
};
