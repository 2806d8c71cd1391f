#pragma once

#include "core/rows/ReportData.h"
#include "core/rows/RowValues.h"
#include "years/OpeningBalanceForm.h"
#include "years/OpeningBalanceWindow.h"
#include "years/OpeningPartyRow.h"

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
class OpeningBalancesAcc : public OpeningBalanceForm, public OpeningPartyRow {
    Q_OBJECT
public:
    OpeningBalancesAcc(LoginContext& ctx, QWidget* parent = nullptr);

    // Sets DTot, CTot and DiffLbl from the lines, saved or not.
    void TotalValue();

    // The current row, for the opening invoices and bills of its party.
    QString headerNumberText() const override { return OpeningBalanceForm::headerNumberText(); }
    QString rowCode() const override;
    QString rowName() const override;
    void takePartyTotal(bool debit, Amount total) override;

    QLabel* Label1;
    PettyLineGrid* Grid;
    QGroupBox* TFrame;
    QLineEdit* DTot;
    QLineEdit* CTot;
    QLabel* DiffLbl;
    QPushButton* CA;
    QPushButton* PInvoices;
    QPushButton* PBills;

    // Level-3 accounts whose type exists, read once when the window opens.
    int NoofAcc = 0;
    // The print's data, built afresh by every print.
    ReportData AOB;

protected:
    QTableView* lineView() const override;
    void finishGridEditing() override;
    QList<RowValues> shownRows() const override;
    QList<RowValues> readStored(qint64 tranNo, std::optional<QByteArray>& stamp) override;
    void storeLines(qint64 tranNo, const std::optional<QByteArray>& read) override;
    void showLines(const QList<RowValues>& lines) override;
    void showPrint() override;
    QList<QPushButton*> saveCommands() const override;
    QList<QPushButton*> importCommands() const override;
    QStringList lineNames() const override;
    QModelIndex foundCell(int row) const override;

private:
    void buildLayout();
    void onPartyItems(bool invoices);
};
