// The window "frmTemplate" ("Print Template List"): the registered print templates.
#pragma once

#include <QWidget>

class LoginContext;
class QPushButton;
class QTableWidget;

// "Print Template List": every registered print template with its serial
// number, type, name, file and active mark, read once when the window
// opens. A double-click on a row, or "Delete", opens that template in the
// editor PrintTemplateEditor; "Add New" opens the editor empty. Templates are never
// deleted here: a template is withdrawn by clearing "Active" in the editor.
class PrintTemplateListWindow : public QWidget {
    Q_OBJECT
public:
    explicit PrintTemplateListWindow(LoginContext& ctx, QWidget* parent = nullptr);

    // The grid's columns: the hidden id, then what the user sees.
    enum Column { ColId = 0, ColSN, ColType, ColName, ColFile, ColActive, ColSpare, ColumnCount };

    QTableWidget* FG = nullptr;
    QPushButton* Command1 = nullptr; // "Close"
    QPushButton* Command2 = nullptr; // "Add New"
    QPushButton* Command3 = nullptr; // "Delete"

private:
    void fill();
    // Opens the editor on the template of the selected row, if any.
    void editSelected();
    void addNew();

    LoginContext& m_ctx;
};
