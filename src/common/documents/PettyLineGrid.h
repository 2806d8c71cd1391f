#pragma once

#include "common/controls/FloatingCodeList.h"
#include "common/documents/EditableLineGrid.h"
#include "core/documents/PettyLineModel.h"

#include <QTimer>

class LoginContext;

// The petty grid of a voucher window: one line per account of the chart
// with a description and an amount. Editing the Account Code cell opens a
// floating list of all level-3 accounts that narrows with every key; it
// drops below the row on the first visible rows (five unless set) and opens
// above it further down. Up or Down moves into the list; Enter, Tab or a
// click there fills the line's account, Esc returns to the grid. Enter on
// part of a code or name in the cell takes the highlighted account (as
// every code list does: FloatingCodeList).
class PettyLineGrid : public EditableLineGrid {
    Q_OBJECT
public:
    // The list is listWidthTwips by listHeightTwips.
    PettyLineGrid(LoginContext& ctx, PettyLineConfig config, int listWidthTwips, int listHeightTwips, QWidget* window);

    PettyLineModel* lines() const { return m_model; }
    FloatingCodeList* accountList() const { return m_list; }
    QTimer* listTimer() { return &m_listTimer; }

    // How many of the first visible rows open the list below them (the
    // rows further down open it above them).
    void setRowsWithListBelow(int rows) { m_rowsWithListBelow = rows; }

    // Blank slots (a new voucher) or a stored voucher's lines.
    void clear();
    void setStored(const QList<RowValues>& ledger);

protected:
    void editStarting(const QModelIndex& index) override;
    bool editorKeyPressed(const QModelIndex& index, QKeyEvent* event) override;
    void editorKeyReleased(const QModelIndex& index, const QString& text) override;
    bool gridKeyPressed(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool isPickList(const QWidget* w) const override { return w && w == m_list; }
    FloatingCodeList* pickList(const QModelIndex& index) const override;
    bool namesCode(const QModelIndex& index, const QString& text) const override;

private:
    void openList(int row);
    void refreshList(const QString& text);
    void takeListAccount();
    bool focusInside() const;

    LoginContext& m_ctx;
    QWidget* m_window;
    PettyLineModel* m_model;
    FloatingCodeList* m_list;
    QTimer m_listTimer;
    int m_listWidth;
    int m_listHeight;
    int m_rowsWithListBelow = 5;
    bool m_inUse = false; // the grid or its list has the focus
};
