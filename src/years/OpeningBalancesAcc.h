#pragma once

#include "core/rows/RowValues.h"
#include "core/rows/ReportData.h"
#include "years/OpeningBalanceWindow.h"
#include "years/OpeningPartyRow.h"

#include <QTimer>
#include <QWidget>

#include <optional>

class LoginContext;
class PettyLineGrid;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The opening balance of every account for the login year: the ledger lines
// under the year's opening header, one account with a debit or a credit per
// line. Nothing is stored until Save; Cancel, an emptied search box, an
// import and closing drop unsaved lines. The windows of a party's opening
// unpaid invoices and bills read its current row and hand their total back
// to it; the carry-forward window imports under its header.
class OpeningBalancesAcc : public QWidget, public OpeningPartyRow, public OpeningBalanceWindow {
    Q_OBJECT
public:
    OpeningBalancesAcc(LoginContext& ctx, QWidget* parent = nullptr);

    // Sets DTot, CTot and DiffLbl from the lines, saved or not.
    void TotalValue();
    // Reads the header's lines again (unsaved changes dropped).
    void readLines();
    // The opening header whose lines the window shows; none when the year has none.
    std::optional<qint64> tranNo() const { return m_tranNo; }

    QSize sizeHint() const override;

    // The current row, for the opening invoices and bills of its party.
    QString headerNumberText() const override;
    QString windowCaption() const override { return windowTitle(); }
    bool hasUnsavedEdits() const override;
    QString rowCode() const override;
    QString rowName() const override;
    void takePartyTotal(bool debit, Amount total) override;
    // The carry-forward of another year's balances.
    void beginImport() override;
    void endImport() override;
    void importFailed() override;

    QLabel* Label1;
    QLineEdit* TranNo; // hidden: the opening header's number
    QLineEdit* SearchBox;
    QPushButton* FindBttn;
    PettyLineGrid* Grid;
    QGroupBox* TFrame;
    QLineEdit* DTot;
    QLineEdit* CTot;
    QLabel* DiffLbl;
    QPushButton* CA;
    QPushButton* PInvoices;
    QPushButton* PBills;
    QPushButton* ImportBal;
    QPushButton* SaveBttn;
    QPushButton* CancelBttn;
    QPushButton* PrintBill;
    QTimer PrintTimer;

    // Level-3 accounts whose type exists, read once when the window opens.
    int NoofAcc = 0;
    // The print's data, built afresh by every print.
    ReportData AOB;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildLayout();
    void showLines(const QList<class RowValues>& lines);
    // The six buttons a save switches off and on.
    void setSaveCommandsEnabled(bool enabled);
    // Stores the lines; the six buttons come back at the end unless told
    // otherwise (and always after a failure, which is shown).
    bool SaveOpeningBalances(bool buttonsBack = true);
    void onCancel();
    void onPrint();
    void onPrintTimer();
    void onPartyItems(bool invoices);
    void onSearch(const QString& text);
    void onFindNext();
    void findFrom(int from);
    int currentRow() const;

    LoginContext& m_ctx;
    std::optional<qint64> m_tranNo;
    // The stamp of the lines as read: a save refused when another login
    // changed them since.
    std::optional<QByteArray> m_read;
    // The lines as they were last read or saved, as a save would store them.
    QList<RowValues> m_asRead;
};
