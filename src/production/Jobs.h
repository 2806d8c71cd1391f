#pragma once

#include "common/controls/SystemDialog.h"
#include "core/rows/ReportData.h"

class CodeLookupBox;
class LoginContext;
class MasterDataFrame;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;

// The job cards: every job in a list by job number, and the details of the
// one chosen, with a copy of its customer's name, address, telephone and
// contact taken when the customer's code is entered. Jobs are added and
// changed here (never deleted) and printed one at a time as a job card.
// Choosing another job in the list first stores the shown job's changes;
// a refused save keeps it on screen.
//
// Opened modally from the Maintain menu through the window registry under
// the name "Jobs".
class Jobs : public SystemDialog {
    Q_OBJECT
public:
    static const QString Name;

    explicit Jobs(LoginContext& ctx, QWidget* parent = nullptr);

    // The rows the job card prints, filled by "Job Card" and emptied when
    // the print preview closes.
    ReportData JobCardRst;

    QLineEdit* JobID;          // hidden: the current job's key
    QLineEdit* DocNo;
    QDateEdit* TrDate;
    QPlainTextEdit* Desc;
    QLineEdit* OrderNo;
    QLineEdit* DelDate;
    QGroupBox* CustomerFrame;
    CodeLookupBox* CustomerBox;
    QLineEdit* PartyCodeTxt;
    QLineEdit* PartyNameTxt;
    QPlainTextEdit* PartyAddress;
    QLineEdit* PartyTel;
    QLineEdit* PartyContact;
    QLineEdit* EstCost;
    QLineEdit* JobValue;
    QComboBox* EmpList;
    QLineEdit* CompDate;
    QCheckBox* CompleteOpt;
    QLineEdit* DelRef;
    QPlainTextEdit* Remarks;
    QTableView* Grid;
    QPushButton* AddBttn;
    QPushButton* SaveBttn;
    QPushButton* CancelBttn;
    QPushButton* JobCard;

    MasterDataFrame* jobs() const { return m_frame; }

private:
    void buildControls();
    void setUpFrame();
    void printJobCard();

    LoginContext& m_ctx;
    MasterDataFrame* m_frame = nullptr;
};
