#pragma once

#include "common/controls/CodeLookupBox.h"

#include <QGroupBox>

class LoginContext;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// The party frame of a document window ("Customer", "Vendor"): the party's
// code box with its floating list, and the name, address, telephone and
// (where the window has them) contact person and tax registration number
// that a recognised code fills; a code that is not recognised empties them.
// The party's balance in the year is shown anew at every change of the code.
// The window's own terms box and employee list, when it hands them over,
// are filled from the party too (its credit terms and its salesman).
class PartyFrame : public QGroupBox {
    Q_OBJECT
public:
    struct Config {
        QString caption = QStringLiteral("Customer");
        int accountType = 0;        // the account type the list offers (AccLevel3.Level1ID)
        qint64 walkInCode = 0;      // the one code whose name is typed in; 0: none
        bool contact = false;       // the "Contact Person" box (AccLevel3.Contact)
        bool taxNumber = false;     // the "TRN " label (AccLevel3.SalesTaxRegnNo)
        bool balance = true;        // the account's "Balance" beside the code
        int listWidthTwips = 6480;
    };

    PartyFrame(LoginContext& ctx, Config config, QWidget* window);

    CodeLookupBox* lookup() const { return m_lookup; }
    QLineEdit* PartyCodeTxt;
    QLineEdit* PartyNameTxt;
    QPlainTextEdit* PartyAddress;
    QLineEdit* PartyTel;
    QLineEdit* PartyContact = nullptr; // only with Config::contact
    QLabel* lblTRN = nullptr;          // only with Config::taxNumber
    QLineEdit* PartyBal;               // hidden without Config::balance

    // Boxes of the window that the party fills too (either may be null).
    void fillAlso(QLineEdit* terms, QComboBox* employees);

    // Writes a code as the program does; the lookup runs even when the text
    // does not change.
    void setCode(const QString& code);
    // Empties the code and every box the party fills.
    void clear();

private:
    void recognised(const QSqlRecord& row);
    void cleared();
    void showBalance();

    LoginContext& m_ctx;
    Config m_config;
    CodeLookupBox* m_lookup;
    QLineEdit* m_terms = nullptr;
    QComboBox* m_employees = nullptr;
};
