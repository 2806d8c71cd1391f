#pragma once

#include "common/documents/DocumentEntryForm.h"
#include "journal/GeneralJournalChecks.h"
#include "journal/GeneralJournalPosting.h"

class PettyLineGrid;
class QComboBox;
class QGroupBox;
class QLabel;

// The general journal voucher window: free debit and credit lines on any
// accounts of the chart under a serial number, a date, a description and an
// optional job and employee. The lifecycle is the DocumentEntryForm
// engine's; this class adds the two-sided line grid with its floating
// account list, the totals with their difference line and words, the check
// that the totals agree, and the voucher print.
class GeneralJournal : public DocumentEntryForm {
    Q_OBJECT
public:
    explicit GeneralJournal(LoginContext& ctx, QWidget* parent = nullptr);

    // The document kind of general journal vouchers (type 41).
    static DocumentKind documentKind();

    // The voucher on screen as its posting reads it.
    JournalVoucher voucher() const;

    QLabel* Label1;            // the heading
    QLineEdit* Desc;
    QComboBox* JobList;
    QComboBox* EmpList;
    PettyLineGrid* Grid;
    QGroupBox* TFrame;
    QLineEdit* DTot;
    QLineEdit* CTot;
    QLabel* DiffLbl;
    QLabel* AmtWords;
    QPushButton* CA;           // "New Account"

protected:
    void clearDocument() override;
    void showDocument(const StoredDocument& doc) override;
    void DocumentTotals() override;
    void finishEntry() override;
    std::optional<Refusal> checkDocument() override;
    DocumentPosting postDocument() override;
    void printVoucher() override;
    QSize sizeHint() const override;

private:
    void buildLayout();
    void fillLists();

    // The totals of their last run, as the boxes show them: what the checks
    // read.
    JournalTotals m_totals{Amount(), Amount()};
};
