#pragma once

#include "inventory/InventoryFindList.h"

#include "common/controls/PickerDialog.h"
#include <QPointer>

#include <optional>

class LoginContext;
class ModifyInventory;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;

// The inventory find window of the goods window: every goods item with its
// category, sub-category and brand, narrowed while the user types a search
// text and sorted by a click on the code, name or category heading. A
// double-click or Enter on a row shows that item in the goods window and
// closes. It never writes.
//
// Registered as "ChartofInventory"; the goods window's Find button opens it
// modally and hands itself over with setTarget().
class ChartofInventory : public PickerDialog {
    Q_OBJECT
public:
    explicit ChartofInventory(LoginContext& ctx, QWidget* parent = nullptr);
    ~ChartofInventory() override;

    static const QString Caption;
    static const QString WindowName;

    QTableView* InvGrid = nullptr;
    QLineEdit* InvCode = nullptr; // hidden: the code of the grid's current row
    QLineEdit* SearchBox = nullptr;
    QPushButton* RefBttn = nullptr;

    // The goods window the chosen item is shown in (without one: the open
    // goods window, if any).
    void setTarget(ModifyInventory* window) { m_target = window; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void reload();
    void search(const QString& text);
    void refresh();
    void sortBy(int column);
    void showRows();
    void currentRowChanged();
    void choose();

    LoginContext& m_ctx;
    QPointer<ModifyInventory> m_target;
    QList<InventoryFindList::Row> m_all;
    QList<InventoryFindList::Row> m_shown;
    QString m_search;
    std::optional<InventoryFindList::SortBy> m_sort;
    QStandardItemModel* m_model = nullptr;
};
