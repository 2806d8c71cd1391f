#pragma once

#include "common/controls/SystemDialog.h"
#include "years/FinancialYearBook.h"

class LoginContext;
class QDateEdit;
class QLineEdit;
class QListWidget;
class QPushButton;

// The financial-years window: the administrator lists the years, adds a
// year and changes a year's first and last day. A save stores the year and
// adds its opening and closing headers (a new year) or re-dates them, all
// in one transaction (FinancialYearBook::save). Cancel, Esc and the close
// box drop what is unsaved and close the window. The login context keeps
// the dates read at login.
class FinancialYears : public SystemDialog {
    Q_OBJECT
public:
    // Throws DbError when the years cannot be read.
    explicit FinancialYears(LoginContext& ctx, QWidget* parent = nullptr);

    static const QString Caption;

    // -1 while a new year is being entered, 0 otherwise.
    int RecordMode = 0;

    // Controls, named as the window names them.
    QListWidget* FYList = nullptr;
    QDateEdit* FYDate[2] = {nullptr, nullptr}; // starting and ending date
    QLineEdit* FYAbbreviation = nullptr;
    QLineEdit* FID = nullptr; // hidden: the id of the year shown
    QPushButton* AddBttn = nullptr;
    QPushButton* SaveBttn = nullptr;
    QPushButton* CancelBttn = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Re-reads the years and shows the one with the id (the first when
    // there is none such).
    void reload(int id);
    void showYear(int row);
    void browse();
    void onDateChanged();
    void onAdd();
    void onSave();
    void onCancel();

    LoginContext& m_ctx;
    QList<FinancialYearBook::Year> m_years; // in the list's order
    bool m_showing = false;                  // the pickers are being filled
};
