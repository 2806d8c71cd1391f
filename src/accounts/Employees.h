#pragma once

#include "common/controls/SystemDialog.h"

#include <array>

class LoginContext;
class MasterDataFrame;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QListView;
class QPushButton;

// The employees window: the list of employees by name (those who have left
// included) and the details of the one chosen. A change to any detail but
// the department locks the list, Add and Delete until Save or Cancel. The
// leaving date can be changed only while "Job Left" is ticked.
//
// Opened modally (Maintain menu, the customers window's ".." button) through
// the window registry under the name "Employees".
class Employees : public SystemDialog {
    Q_OBJECT
public:
    explicit Employees(LoginContext& ctx, QWidget* parent = nullptr);
    ~Employees() override;

    static const QString Caption;

    QListView* EmpList = nullptr;
    QLineEdit* EmpID = nullptr; // hidden: the employee's id
    // The text boxes 0 to 7, 9 and 10 (there is no box 8): name, father
    // name, address, telephone, e-mail, N.I.C. number, salary, designation,
    // remarks, reference.
    std::array<QLineEdit*, 11> EmpTxt{};
    QDateEdit* DoB = nullptr;
    QDateEdit* JDt = nullptr;
    QDateEdit* LDt = nullptr;
    QComboBox* EmpDeptt = nullptr;
    QCheckBox* StatusOpt = nullptr;
    QPushButton* AddBttn = nullptr;
    QPushButton* SaveBttn = nullptr;
    QPushButton* CancelBttn = nullptr;
    QPushButton* DelBttn = nullptr;

    MasterDataFrame* employees() const { return m_frame; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void setUpFrame();
    // Reads the recorded departments again into EmpDeptt's list, keeping
    // what the box shows.
    void fillDepartments();
    // A date the employee has none of shows today's date.
    void showMissingDates();

    LoginContext& m_ctx;
    MasterDataFrame* m_frame = nullptr;
};
