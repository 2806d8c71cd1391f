#pragma once

#include "inventory/InventoryFindList.h"

#include "common/controls/PickerDialog.h"

class LoginContext;
class QStandardItemModel;
class QTableView;

// The item search of the welcome window: the items and services whose code,
// name, category, sub-category or brand contains the text typed in the
// welcome window's search box (ctx.ItemSearchText, read once when the window
// opens), with price, rack, unit and the stock balance of the current year.
// A click or Enter on an item shows it in the goods window (opened just
// before) and closes; a service, which the goods window does not list, or
// no row changes nothing.
//
// Registered as "SearchItem"; the welcome window opens it modally.
class SearchItem : public PickerDialog {
    Q_OBJECT
public:
    explicit SearchItem(LoginContext& ctx, QWidget* parent = nullptr);
    ~SearchItem() override;

    static const QString Caption;
    static const QString WindowName;

    QTableView* ItemGrid = nullptr;

    const QList<InventoryFindList::Row>& rows() const { return m_rows; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load();
    void choose();

    LoginContext& m_ctx;
    QList<InventoryFindList::Row> m_rows;
    QStandardItemModel* m_model = nullptr;
};
