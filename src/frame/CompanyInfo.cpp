#include "frame/CompanyInfo.h"

#include "common/session/CompanySettings.h"
#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/controls/SelectAllOnFocus.h"
#include "common/session/WindowRegistry.h"
#include "data/DbError.h"
#include "frame/BusinessInfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

const QString CompanyInfo::Caption = QStringLiteral("Company Setup");

namespace {
const char* const InfoLabels[] = {"Business Name", "Address", "Phone(s)", "Fax", "Website",
                                  "E-Mail", "N.T.N.", "TRN ", "Deals In"};

QComboBox* printerList(const QString& name, QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    // Editable, so that a stored printer that is not installed here still
    // shows and is saved again unchanged.
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}
} // namespace

CompanyInfo::CompanyInfo(LoginContext& ctx, QWidget* parent)
    : SystemDialog(parent)
    , m_ctx(ctx)
{
    setObjectName(QStringLiteral("CompanyInfo"));
    setWindowTitle(Caption);
    buildControls();

    move(0, 0);
    ApplyFormTheme(this);
    addPrinter();
    loadSettings();
}

void CompanyInfo::buildControls()
{
    auto* heading = makeHeading(QStringLiteral("Heading"), QStringLiteral("My Company"), this, 14);

    auto* company = new QGridLayout;
    for (int i = 0; i < int(Info.size()); ++i) {
        Info[i] = makeBox(QStringLiteral("Info%1").arg(i), this);
        company->addWidget(new QLabel(QString::fromLatin1(InfoLabels[i]), this), i, 0);
        company->addWidget(Info[i], i, 1);
    }
    SelectAllOnFocus({Info[0], Info[1], Info[2], Info[3], Info[4], Info[5], Info[6], Info[7], Info[8]});

    chkCust = new QCheckBox(QStringLiteral("Custom Voucher"), this);
    chkCust->setObjectName(QStringLiteral("chkCust"));
    txtODBC = makeBox(QStringLiteral("txtODBC"), this);
    int row = int(Info.size());
    company->addWidget(chkCust, row++, 1, Qt::AlignLeft);
    company->addWidget(new QLabel(QStringLiteral("ODBC Name"), this), row, 0);
    company->addWidget(txtODBC, row, 1);
    company->setColumnStretch(1, 1);

    cmbPrinter = printerList(QStringLiteral("cmbPrinter"), this);
    cmbBarcode = printerList(QStringLiteral("cmbBarcode"), this);
    chkBar = new QCheckBox(QStringLiteral("Use Barcode Scanner"), this);
    chkBar->setObjectName(QStringLiteral("chkBar"));
    chkVAT = new QCheckBox(QStringLiteral("Price IncludeVAT"), this);
    chkVAT->setObjectName(QStringLiteral("chkVAT"));

    auto* machine = new QGroupBox(this);
    auto* machineGrid = new QGridLayout(machine);
    machineGrid->addWidget(new QLabel(QStringLiteral("Pos Printer"), machine), 0, 0);
    machineGrid->addWidget(cmbPrinter, 0, 1);
    machineGrid->addWidget(new QLabel(QStringLiteral("Barcode Printer"), machine), 1, 0);
    machineGrid->addWidget(cmbBarcode, 1, 1);
    machineGrid->addWidget(chkBar, 2, 1, Qt::AlignLeft);
    machineGrid->addWidget(chkVAT, 3, 1, Qt::AlignLeft);
    machineGrid->setColumnStretch(1, 1);

    OtherBttn = makeButton(QStringLiteral("OtherBttn"), QStringLiteral("Other Setting"), this);
    SaveBttn = makeButton(QStringLiteral("SaveBttn"), QStringLiteral("Save"), this);
    CancelBttn = makeButton(QStringLiteral("CancelBttn"), QStringLiteral("Cancel"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(OtherBttn);
    buttons->addStretch();
    buttons->addWidget(SaveBttn);
    buttons->addWidget(CancelBttn);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(company);
    layout->addWidget(machine);
    layout->addLayout(buttons);
    setMinimumWidth(480);

    connect(SaveBttn, &QPushButton::clicked, this, &CompanyInfo::onSave);
    connect(CancelBttn, &QPushButton::clicked, this, &CompanyInfo::close);
    connect(OtherBttn, &QPushButton::clicked, this, &CompanyInfo::onOther);
}

void CompanyInfo::addPrinter()
{
    const QStringList printers = QPrinterInfo::availablePrinterNames();
    cmbPrinter->addItems(printers);
    cmbBarcode->addItems(printers);
}

void CompanyInfo::loadSettings()
{
    cmbPrinter->setCurrentText(UserSettings::posPrinter());
    cmbBarcode->setCurrentText(UserSettings::barcodePrinter());
    chkBar->setChecked(UserSettings::useBarcodeScanner());
    chkVAT->setChecked(UserSettings::priceIncludesVat());

    try {
        m_read = BusinessInfo::read(m_ctx.ZELKconn);
        const BusinessInfo info = BusinessInfo::of(m_read);
        const QString texts[] = {info.name, info.address, info.telephones, info.fax, info.website,
                                 info.email, info.ntn, info.salesTaxReg, info.description};
        for (int i = 0; i < int(Info.size()); ++i) Info[i]->setText(texts[i]);
        chkCust->setChecked(info.customPrint);
        txtODBC->setText(info.odbc);
    } catch (const DbError& e) {
        // Without the stored row a save would overwrite it with empty boxes.
        SaveBttn->setEnabled(false);
        m_ctx.messages().error(e);
    }
}

void CompanyInfo::onSave()
{
    BusinessInfo info;
    info.name = Info[0]->text();
    info.address = Info[1]->text();
    info.telephones = Info[2]->text();
    info.fax = Info[3]->text();
    info.website = Info[4]->text();
    info.email = Info[5]->text();
    info.ntn = Info[6]->text();
    info.salesTaxReg = Info[7]->text();
    info.description = Info[8]->text();
    info.customPrint = chkCust->isChecked();
    info.odbc = txtODBC->text();

    // The company row first: when it fails nothing else changes and the
    // window stays open with its input. What another login saved meanwhile
    // in a field left alone here is kept, and reaches this login too.
    try {
        info = info.save(m_ctx.ZELKconn, m_read);
    } catch (const DbError& e) {
        m_ctx.messages().error(e);
        return;
    }

    bool stored = UserSettings::setPosPrinter(cmbPrinter->currentText());
    stored = UserSettings::setBarcodePrinter(cmbBarcode->currentText()) && stored;
    stored = UserSettings::setUseBarcodeScanner(chkBar->isChecked()) && stored;
    stored = UserSettings::setPriceIncludesVat(chkVAT->isChecked()) && stored;

    info.applyTo(m_ctx);
    if (!stored)
        m_ctx.messages().error(QStringLiteral("The company details were saved, but the printer, scanner and VAT "
                                              "settings of this machine could not be stored."),
                               Caption);
    close();
}

void CompanyInfo::onOther() { m_ctx.windows().open(QStringLiteral("frmOtherSetting"), OpenMode::Modeless); }
