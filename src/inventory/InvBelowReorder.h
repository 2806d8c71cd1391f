#pragma once

#include "inventory/BelowReorderList.h"

#include <QWidget>

class LoginContext;
class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;

// The items at or below their re-order level in the current year, so that
// the user knows what to buy. "Show All Items" lists every such item; the
// other button leaves out items whose level is zero. Print prints the list
// on screen, grouped by category. The list is read when the window opens
// and at each button; it does not follow documents saved meanwhile.
//
// A child window of the main window, registered as "InvBelowReorder".
class InvBelowReorder : public QWidget {
    Q_OBJECT
public:
    explicit InvBelowReorder(LoginContext& ctx, QWidget* parent = nullptr);
    ~InvBelowReorder() override;

    static const QString Caption;

    QLabel* TitleLbl = nullptr;
    QTableView* DetailGrid = nullptr;
    QPushButton* AllBttn = nullptr;
    QPushButton* NonZeroBttn = nullptr;
    QPushButton* PrintBttn = nullptr;

    // True while every item at or below its level is listed, false while
    // only items with a level above zero are.
    bool ShowAllItems() const { return m_showAll; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void list(bool showAll);
    void print();

    LoginContext& m_ctx;
    QStandardItemModel* m_model = nullptr;
    bool m_showAll = true;
    bool m_placed = false;
};
