#pragma once

#include "accounts/AccountPositioning.h"
#include "common/controls/MasterLevelControls.h"

#include <QDialog>

#include <array>

class LoginContext;
class MasterDataFrame;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The chart of accounts window: main account types, their sub-types and the
// sub-types' accounts, one frame each, top to bottom; every lower frame shows
// the children of the row chosen above it. Codes are given by the window
// (AccountCodes) and stand in locked boxes. Closing the window arms the
// account-list reload (ctx.AccTimer), so new accounts reach every account
// lookup a second later.
//
// Opened modally (menu, "New Account" buttons) through the window registry
// under the name "ModifyAccounts".
class ModifyAccounts : public QDialog,
                       public AccountPositioning,
                       public MasterLevel1Controls,
                       public MasterLevel2Controls,
                       public MasterLevel3Controls {
    Q_OBJECT
public:
    explicit ModifyAccounts(LoginContext& ctx, QWidget* parent = nullptr);
    ~ModifyAccounts() override;

    static const QString Caption;

    // Main account types (frame, list and buttons: MasterLevel1Controls).
    QLineEdit* MainCode = nullptr;
    QComboBox* FSList = nullptr;
    QLineEdit* CatCodeTxt = nullptr;
    // Sub account types (MasterLevel2Controls).
    QLineEdit* SubCode = nullptr;
    QLineEdit* SubCatCodeTxt = nullptr;
    // Accounts (MasterLevel3Controls).
    QLineEdit* AccCode = nullptr;
    QLineEdit* AccCodeTxt = nullptr;
    QCheckBox* AccDefault = nullptr; // hidden: the account's Default mark
    QPushButton* FindBttn = nullptr;
    QLabel* DetailLbl = nullptr;
    // "Chart" of each frame: the whole chart, the current main type, the
    // current sub-type.
    std::array<QPushButton*, 3> PrintBttn{};

    MasterDataFrame* mainTypes() const { return m_mainTypes; }
    MasterDataFrame* subTypes() const { return m_subTypes; }
    MasterDataFrame* accounts() const { return m_accounts; }
    bool AddingType() const;
    bool AddingSubType() const;
    bool AddingAccount() const;

    void showAccount(qint64 typeId, qint64 level2Id, qint64 accCode) override;

protected:
    void done(int result) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void setUpMainTypes();
    void setUpSubTypes();
    void setUpAccounts();
    void load();

    void numberMainType();
    void mainCodeChanged();
    void updateFrames();
    void showDetails();
    void find();
    void print(int index);

    LoginContext& m_ctx;
    MasterDataFrame* m_mainTypes = nullptr;
    MasterDataFrame* m_subTypes = nullptr;
    MasterDataFrame* m_accounts = nullptr;
};
