#pragma once

#include "common/controls/SystemDialog.h"
#include "frame/CurrencyStore.h"

class LoginContext;
class QComboBox;
class QLineEdit;
class QPushButton;

// The company's country and currency. Choosing a country fills in its
// currency name and symbol, which the user may edit. Save stores them in the
// settings row and in the chosen country's row of the currency list, and
// sets the login context's currency so that every window opened afterwards
// uses it; Cancel and the close box store nothing.
class CurrencySettings : public SystemDialog {
    Q_OBJECT
public:
    explicit CurrencySettings(LoginContext& ctx, QWidget* parent = nullptr);

    static const QString Caption;
    static constexpr int NameMaxLength = 100;
    static constexpr int SymbolMaxLength = 3;

    // Controls, named as the window names them.
    QComboBox* CountryList = nullptr;
    QLineEdit* CName = nullptr;
    QLineEdit* CSymbol = nullptr;
    QPushButton* SaveBttn = nullptr;
    QPushButton* CancelBttn = nullptr;

private:
    void buildControls();
    void load();
    void onCountryChosen(int index);
    void onSave();

    LoginContext& m_ctx;
    int m_chosenSerial = 0; // the list row of the country chosen on this visit
    CurrencyStore::AsRead m_read;
};
