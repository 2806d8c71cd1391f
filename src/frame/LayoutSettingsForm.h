#pragma once

#include "frame/PrintLayoutSettings.h"

#include <QDialog>

class LoginContext;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// What the four print-layout settings windows share: the heading, the
// own-letterhead box HeadCheck with the margin box TM and its label
// MarginLbl (shown only while the box is ticked), and Save and Cancel. Save
// stores the layout code and the margin in the settings row and puts them
// into the login context; Cancel and the close box store nothing.
class LayoutSettingsForm : public QDialog {
    Q_OBJECT
public:
    QLabel* HeadingLbl = nullptr;
    QCheckBox* HeadCheck = nullptr;
    QLabel* MarginLbl = nullptr;
    QLineEdit* TM = nullptr;
    QPushButton* SaveBttn = nullptr;
    QPushButton* CancelBttn = nullptr;

protected:
    LayoutSettingsForm(LoginContext& ctx, PrintLayoutSettings::Document document, QWidget* parent);

    // Builds the controls, adding the window's own between the heading and
    // the letterhead box, and reads the stored values; then the window's
    // own load chooses its options from stored(). The window applies the
    // common look itself.
    void build(QWidget* ownControls = nullptr);
    const PrintLayoutSettings::Stored& stored() const { return m_stored; }

    // The margin check of Save: shows the refusal and returns false.
    bool marginAccepted();
    // Writes the code and margin, then puts contextCode and contextMargin
    // (each when given) into the login context and closes the window; a
    // database failure is shown and the window stays open with what was
    // chosen.
    void storeAndClose(const QVariant& code, const QVariant& contextCode, std::optional<int> contextMargin);

    virtual void onSave() = 0;

    // Load and Save of the windows whose only choice is the letterhead box
    // (quotations, purchase orders, delivery challans).
    void loadLetterheadChoice();
    void saveLetterheadChoice();

    void keyPressEvent(QKeyEvent* event) override;

    LoginContext& m_ctx;
    const PrintLayoutSettings::Document m_document;

private:
    PrintLayoutSettings::Stored m_stored;
};
