#pragma once

#include "common/controls/SystemDialog.h"

class LoginContext;
class MasterDataFrame;
class QHBoxLayout;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QSqlDatabase;

// The design the brands and locations windows share: a list of names, a
// name box (and, for locations, a description box) for the current row, a
// hidden key box, and Add, Save and Cancel. Rows are never deleted and names
// are not tested for duplicates. Typing into a box locks the list and Add
// until Save or Cancel; Cancel reads the rows again and shows the first;
// closing stores nothing.
class InvLookupWindow : public SystemDialog {
    Q_OBJECT
public:
    ~InvLookupWindow() override;

    QListView* LocList = nullptr;
    QLineEdit* LocName = nullptr;
    QPlainTextEdit* LocDesc = nullptr; // locations only
    QLineEdit* LID = nullptr;          // hidden: the current row's key
    QPushButton* AddBttn = nullptr;
    QPushButton* SaveBttn = nullptr;
    QPushButton* CancelBttn = nullptr;

    MasterDataFrame* rows() const { return m_frame; }

protected:
    struct Design {
        QString windowName;
        QString caption;
        QString heading;
        QString nameCaption;
        QString keyColumn;
        QString nameColumn;
        QString descriptionColumn; // empty: no description box
    };
    InvLookupWindow(LoginContext& ctx, const Design& design, QWidget* parent);

    // The window's hooks are set; the rows are read and the first shown.
    void load();
    // The row of buttons, for a window's own buttons.
    QHBoxLayout* buttonRow() const { return m_buttons; }
    const QSqlDatabase& db() const;


    LoginContext& m_ctx;
    MasterDataFrame* m_frame = nullptr;

private:
    void updateControls();

    QHBoxLayout* m_buttons = nullptr;
};
