#pragma once

#include "common/controls/SystemDialog.h"
#include "data/Amount.h"
#include "years/OpenItemSide.h"

#include <optional>

class EditableLineGrid;
class LoginContext;
class OpenItemModel;
class OpeningPartyRow;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The opening unpaid invoices of a customer (OBInvoices) or bills of a
// supplier (OBBills), opened modally from the accounts opening-balance
// window for the party on its current row. Save stores the party's rows
// under the opening header and hands their total back to that row; Cancel
// and the close box write nothing.
class OpeningOpenItems : public SystemDialog {
    Q_OBJECT
public:
    OpeningOpenItems(LoginContext& ctx, const OpenItemSide& side, QWidget* parent = nullptr);

    // Sets Tot to the sum of the amounts.
    void TotalValue();

    QLabel* Label1;
    QLineEdit* PartyTxt;
    EditableLineGrid* InvoicesGrid;
    QGroupBox* Frame1;
    QLineEdit* Tot;
    QPushButton* SaveBttn;
    QPushButton* CancelBttn;

    OpenItemModel* lines() const { return m_model; }
    qint64 headerNumber() const { return m_tranNo; }
    qint64 partyCode() const { return m_party; }

private:
    void onSave();

    LoginContext& m_ctx;
    const OpenItemSide& m_side;
    OpenItemModel* m_model;
    OpeningPartyRow* m_row = nullptr;
    // The total of the last run of TotalValue, as the Tot box shows it;
    // none when it is beyond what the program holds.
    std::optional<Amount> m_total = Amount();
    qint64 m_tranNo = 0;
    qint64 m_party = 0;
};
