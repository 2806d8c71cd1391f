#pragma once

#include "accounts/AccountFindList.h"

#include "common/controls/PickerDialog.h"

class LoginContext;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace detail {
class AccountFindFilter;
}

// The account find window: level-3 accounts with their main type and
// sub-type (all of them, or one main type's, as ctx.CAType says when the
// window opens), narrowed while the user types a search text. A double-click
// brings the window that opened it (ModifyAccounts, or the banks, customers
// or suppliers window) to the chosen account and closes. It never writes.
//
// Registered as "ChartofAccounts"; a caller sets ctx.CAType and opens it
// modally.
class ChartofAccounts : public PickerDialog {
    Q_OBJECT
public:
    explicit ChartofAccounts(LoginContext& ctx, QWidget* parent = nullptr);
    ~ChartofAccounts() override;

    static const QString Caption;
    // The name it is registered under.
    static const QString WindowName;

    QTableView* InvGrid = nullptr;
    QLineEdit* ACode = nullptr; // hidden: the code of the grid's current row
    QLineEdit* SearchBox = nullptr;
    QPushButton* RefBttn = nullptr;

    int caType() const { return m_caType; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void reload();
    void search(const QString& text);
    void refresh();
    void choose();
    void currentRowChanged();
    void makeFirstRowCurrent();

    LoginContext& m_ctx;
    int m_caType = 0;
    QList<AccountFindList::Row> m_rows;
    QStandardItemModel* m_model = nullptr;
    detail::AccountFindFilter* m_filter = nullptr;
};
