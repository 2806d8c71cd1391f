#include "frame/CurrencySettings.h"

#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/controls/SelectAllOnFocus.h"
#include "data/DbError.h"
#include "frame/CurrencyStore.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

const QString CurrencySettings::Caption = QStringLiteral("Currency Settings");

namespace {
enum Role { SerialRole = Qt::UserRole, NameRole, SymbolRole };

} // namespace

CurrencySettings::CurrencySettings(LoginContext& ctx, QWidget* parent)
    : SystemDialog(parent)
    , m_ctx(ctx)
{
    setObjectName(QStringLiteral("CurrencySettings"));
    setWindowTitle(Caption);
    buildControls();
    ApplyFormTheme(this);
    load();
}

void CurrencySettings::buildControls()
{
    auto* heading = makeHeading(QStringLiteral("Heading"), Caption, this, 14);

    CountryList = new QComboBox(this);
    CountryList->setObjectName(QStringLiteral("CountryList"));
    // Shows the stored country also when the list does not hold it.
    CountryList->setEditable(true);
    CountryList->setInsertPolicy(QComboBox::NoInsert);
    CName = makeBox(QStringLiteral("CName"), this, NameMaxLength);
    CSymbol = makeBox(QStringLiteral("CSymbol"), this, SymbolMaxLength);
    SelectAllOnFocus({CName, CSymbol});

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Country Name"), this), 0, 0);
    grid->addWidget(CountryList, 0, 1);
    auto* hint = new QLabel(QStringLiteral("(Select country of your business from the list to display currency details.)"), this);
    hint->setWordWrap(true);
    grid->addWidget(hint, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Currency Name "), this), 2, 0);
    grid->addWidget(CName, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Currency Symbol "), this), 3, 0);
    auto* symbolRow = new QHBoxLayout;
    symbolRow->addWidget(CSymbol);
    symbolRow->addWidget(new QLabel(QStringLiteral("(Maximum 3 characters)"), this));
    symbolRow->addStretch();
    grid->addLayout(symbolRow, 3, 1);
    grid->setColumnStretch(1, 1);

    SaveBttn = makeButton(QStringLiteral("SaveBttn"), QStringLiteral("Save"), this);
    CancelBttn = makeButton(QStringLiteral("CancelBttn"), QStringLiteral("Cancel"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SaveBttn);
    buttons->addWidget(CancelBttn);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    setMinimumWidth(420);

    connect(CountryList, &QComboBox::activated, this, &CurrencySettings::onCountryChosen);
    connect(SaveBttn, &QPushButton::clicked, this, &CurrencySettings::onSave);
    connect(CancelBttn, &QPushButton::clicked, this, &CurrencySettings::close);
}

void CurrencySettings::load()
{
    try {
        m_read.list = CurrencyStore::list(m_ctx.ZELKconn);
        for (const CurrencyStore::Currency& c : m_read.list) {
            CountryList->addItem(c.country);
            const int i = CountryList->count() - 1;
            CountryList->setItemData(i, c.serial, SerialRole);
            CountryList->setItemData(i, c.name, NameRole);
            CountryList->setItemData(i, c.symbol, SymbolRole);
        }
        m_read.company = CurrencyStore::read(m_ctx.ZELKconn);
        const CurrencyStore::Company company = CurrencyStore::of(m_read.company);
        CountryList->setCurrentIndex(CountryList->findText(company.country, Qt::MatchFixedString));
        CountryList->setEditText(company.country);
        CName->setText(company.name);
        CSymbol->setText(company.symbol);
    } catch (const DbError& e) {
        // Without the stored currency a save would overwrite it with empty boxes.
        SaveBttn->setEnabled(false);
        m_ctx.messages().error(e);
    }
}

void CurrencySettings::onCountryChosen(int index)
{
    if (index < 0) return;
    m_chosenSerial = CountryList->itemData(index, SerialRole).toInt();
    CName->setText(CountryList->itemData(index, NameRole).toString());
    CSymbol->setText(CountryList->itemData(index, SymbolRole).toString());
}

void CurrencySettings::onSave()
{
    CurrencyStore::Company company{CountryList->currentText(), CName->text(), CSymbol->text()};
    try {
        company = CurrencyStore::save(m_ctx.ZELKconn, company, m_chosenSerial, m_read);
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
        return;
    }
    m_ctx.CurrencyName = company.name;
    m_ctx.CurrencySymbol = company.symbol;
    close();
}
