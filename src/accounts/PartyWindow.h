#pragma once

#include "accounts/AccountPositioning.h"
#include "accounts/PartyKind.h"
#include "accounts/PartyStore.h"
#include "common/controls/MasterLevelControls.h"
#include "common/controls/SystemDialog.h"

#include <array>
#include <optional>
#include <functional>

class LoginContext;
class MasterDataFrame;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The party window: one main account type of the chart (customers 120,
// suppliers 210 or bank accounts 110, as its PartyKind says) with its
// sub-types in the upper frame and the sub-types' accounts, with their party
// details, in the lower one. Codes are given by the window (AccountCodes) and
// stand in locked boxes.
//
// Customers choose a region, sub-region, business sector and account manager
// from lists that are read again whenever the user enters them; the ".."
// buttons beside them open the windows that keep those lists, after their
// rights tests. The sub-region list holds the sub-regions of the region the
// current customer has chosen. A bank account's name is built from the bank
// name and the account number as they are typed.
//
// Opening the window closes the chart of accounts window; closing it arms
// the account-list reload (ctx.AccTimer), so that a party saved here is found
// by code in every document a second later. Registered, and opened modally,
// under the kind's window name ("ModifyCustomers", "ModifySuppliers",
// "ModifyBanks").
class PartyWindow : public SystemDialog,
                    public AccountPositioning,
                    public MasterLevel2Controls,
                    public MasterLevel3Controls {
    Q_OBJECT
public:
    PartyWindow(const PartyKind& kind, LoginContext& ctx, QWidget* parent = nullptr);
    ~PartyWindow() override;

    const PartyKind& kind() const { return m_kind; }

    QLabel* Label2 = nullptr; // the heading
    // Sub-types (frame, list and buttons: MasterLevel2Controls).
    QLineEdit* SubCode = nullptr;
    QLineEdit* SubCatCodeTxt = nullptr;
    // Accounts (MasterLevel3Controls).
    QLineEdit* AccCode = nullptr;
    QLineEdit* AccCodeTxt = nullptr;
    // The party boxes in the order of AccountChartStore::PartyColumns up to
    // Remarks: 0 Contact, 1 Address, 2 Branch, 3 AccountTitle, 4 AccountNo,
    // 5 Phone, 6 Mobile, 7 Fax, 8 EMail, 9 Website, 10 SalesTaxRegnNo,
    // 11 NTN, 12 CreditLimit, 13 CreditTerms (a bank's name), 14 Remarks.
    // Address and Remarks are QPlainTextEdit, the others QLineEdit. The kind
    // hides the boxes it does not use; they keep the values the row holds.
    std::array<QWidget*, 15> AccBox{};
    // Customers only (hidden for the other kinds).
    QComboBox* RegionList1 = nullptr;
    QComboBox* RegionList2 = nullptr;
    QComboBox* SectorList = nullptr;
    QComboBox* EmpList = nullptr;
    QPushButton* RegionBttn = nullptr;
    QPushButton* SectorBttn = nullptr;
    QPushButton* EmpBttn = nullptr;
    QCheckBox* AccDefault = nullptr; // hidden: the account's Default mark
    QPushButton* FindBttn = nullptr;
    // "Chart": [1] in the sub-type frame prints the kind's whole chart, [2]
    // in the account frame the current sub-type ([0] is not used).
    std::array<QPushButton*, 3> PrintBttn{};

    MasterDataFrame* subTypes() const { return m_subTypes; }
    MasterDataFrame* accounts() const { return m_accounts; }
    bool AddingSubType() const;
    bool AddingAccount() const;

    void showAccount(qint64 typeId, qint64 level2Id, qint64 accCode) override;

protected:
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A choice list bound to an id column of the account. The id lives in a
    // hidden box bound to the column, so that a stored id the list does not
    // hold stays as it is until the user chooses an entry; the list shows
    // the entry of that id, or nothing.
    struct ChoiceList {
        QComboBox* combo = nullptr;
        QLineEdit* id = nullptr;
        std::function<QList<PartyStore::Choice>()> read;
    };
    enum Choice { Region, SubRegion, Sector, Manager };

    void buildControls();
    void buildAccountFields();
    void setUpSubTypes();
    void setUpAccounts();
    void setUpChoiceLists();
    void load();

    void updateFrames();
    // The box a new account is typed into first.
    QWidget* firstBox() const;
    void find();
    void print(int index);
    void openListWindow(const QString& window, int rightId);

    // Reads the list's rows again; an entry that matched stays chosen, typed
    // text that matched nothing stays as typed (keepTyped) or gives way to
    // the entry of the bound id.
    void fillChoices(ChoiceList& c, bool keepTyped);
    // Shows the entry of the bound id, or nothing.
    void showChoice(ChoiceList& c);
    // The user changed the list's text or entry: the bound id follows.
    void choiceEdited(ChoiceList& c);
    // The user picked an entry of the region list: from now on the
    // sub-region list holds that region's sub-regions (none when the text
    // matches no region), whichever account is shown.
    void regionPicked();
    // The lists show the current row (after the frame filled its boxes).
    void showRowChoices();
    static int matchIndex(const ChoiceList& c);
    bool isChosen(Choice c) const { return matchIndex(m_choices[c]) >= 0; }

    const PartyKind& m_kind;
    LoginContext& m_ctx;
    MasterDataFrame* m_subTypes = nullptr;
    MasterDataFrame* m_accounts = nullptr;
    std::array<ChoiceList, 4> m_choices{};
    int m_choosing = 0; // > 0 while the window itself changes a list
    // The region whose sub-regions the sub-region list holds; every
    // sub-region until the user first picks a region.
    std::optional<qint64> m_subRegionsOf;
    QList<QWidget*> m_tabOrder;
    QWidget* m_fieldsArea = nullptr;
};
