// The window "frmPrint" ("Print Settings"): the editor of one print template.
#pragma once

#include "data/SettingsRow.h"

#include <QWidget>

class LoginContext;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// "Print Settings": the editor of one print template: its document type
// (one of the types the document windows look up, or typed), its name, its
// report file (one of the *.rpt files in the Reports folder) and whether it
// is offered. lblRef holds the id of the template being edited and is empty
// for a new one. "Save Settings" adds or updates the template and closes
// the editor.
class PrintTemplateEditor : public QWidget {
    Q_OBJECT
public:
    explicit PrintTemplateEditor(LoginContext& ctx, QWidget* parent = nullptr);

    static const QString NameMissingText;
    static const QString FileMissingText;

    // Loads the template whose id is in lblRef; a template that no longer
    // exists leaves the controls as they are.
    void getData();
    // Adds a template from the controls and closes the editor.
    void saveData();
    // Writes the controls over the template in lblRef and closes the
    // editor; when that template no longer exists nothing happens.
    void updateData();
    // Empties the editor for a new template.
    void clear();

    // The file chosen in rptName, or empty text.
    QString selectedFile() const;
    // Re-reads the *.rpt files of the Reports folder.
    void refreshFiles();

    QComboBox* cmbType = nullptr;
    QLineEdit* txtName = nullptr;
    QListWidget* rptName = nullptr;
    QCheckBox* chkActive = nullptr;
    QLabel* lblRef = nullptr;
    QPushButton* Command1 = nullptr;

private:
    void onSave();

    LoginContext& m_ctx;
    // The template as getData() read it, for the save.
    SettingsRow m_read;
};
