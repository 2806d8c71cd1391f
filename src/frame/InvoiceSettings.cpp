/*
 * Adds paper size, discount column and custom invoice options to the shared layout form and maps
 * size, type and letterhead to one invoice code. The constructor builds the option panel, passes
 * it to build, and then sets the buttons from the stored code. On save the type and size give a
 * base code, the letterhead choice raises it, and storeAndClose receives the result with the
 * margin. The custom invoice setting travels separately through TemplateReports.
 */
#include "frame/InvoiceSettings.h"

#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "common/printing/TemplateReports.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace PrintLayoutSettings;

InvoiceSettings::InvoiceSettings(LoginContext& ctx, QWidget* parent)
    : LayoutSettingsForm(ctx, Document::Invoice, parent)
{
    setObjectName(QStringLiteral("InvoiceSettings"));

    auto* own = new QWidget(this);
    auto* paper = makeFrame(QStringLiteral("SizeFrame"), QString(), own);
    auto* paperLayout = new QVBoxLayout(paper);
    m_sizes = new QButtonGroup(this);
    // In the order they are shown: A4, A5 landscape, A5 portrait, 80 mm.
    const std::pair<int, const char*> sizes[] = {{1, "A4 Size Print"},
                                                 {3, "A5 SIze Print (Half of A4 Size) Landscape"},
                                                 {4, "A5 SIze Print (Half of A4 Size) Portrait"},
                                                 {2, "Point of Sale Invoice (80mm)"}};
    // The index is both the button's id and its array slot, not its place on screen: the third
    // button shown, A5 portrait, is InvSize[4] with id 4.
    for (const auto& [index, caption] : sizes) {
        InvSize[index] = new QRadioButton(QString::fromLatin1(caption), paper);
        InvSize[index]->setObjectName(QStringLiteral("InvSize%1").arg(index));
        m_sizes->addButton(InvSize[index], index);
        paperLayout->addWidget(InvSize[index]);
    }
    auto* discount = makeFrame(QStringLiteral("TypeFrame"), QString(), own);
    auto* discountLayout = new QVBoxLayout(discount);
    m_types = new QButtonGroup(this);
    const std::pair<int, const char*> types[] = {{1, "Print Discount Column"}, {2, "Do Not Print DIscount Column"}};
    for (const auto& [index, caption] : types) {
        InvType[index] = new QRadioButton(QString::fromLatin1(caption), discount);
        InvType[index]->setObjectName(QStringLiteral("InvType%1").arg(index));
        m_types->addButton(InvType[index], index);
        discountLayout->addWidget(InvType[index]);
    }
    chkCustom = new QCheckBox(QStringLiteral("Custom Invoiice"), own);
    chkCustom->setObjectName(QStringLiteral("chkCustom"));
    SIT = makeBox(QStringLiteral("SIT"), own);
    SIT->hide();
    ComName = makeBox(QStringLiteral("ComName"), own);
    ComName->hide();

    auto* ownLayout = new QVBoxLayout(own);
    ownLayout->setContentsMargins(0, 0, 0, 0);
    ownLayout->addWidget(paper);
    ownLayout->addWidget(discount);
    ownLayout->addWidget(chkCustom);
    build(own);
    // The hidden box keeps the stored code as text, empty for null; onSave falls back on it when
    // the options give no code.
    SIT->setText(stored().code.isNull() ? QString() : stored().code.toString());
    ComName->setText(stored().name);

    // Load: this user's setting, the common look, then the options of the
    // stored code (a code outside the twelve chooses nothing).
    chkCustom->setChecked(TemplateReports::customInvoiceSetting() != 0);
    ApplyFormTheme(this);
    if (const std::optional<InvoiceOptions> o = invoiceOptions(SIT->text())) {
        InvType[o->type]->setChecked(true);
        InvSize[o->size]->setChecked(true);
        HeadCheck->setChecked(o->letterhead);
    }
}

// checkedId() is -1 with nothing checked; 0 stands for no choice, here and in chosenType.
int InvoiceSettings::chosenSize() const { return std::max(m_sizes->checkedId(), 0); }

int InvoiceSettings::chosenType() const { return std::max(m_types->checkedId(), 0); }

void InvoiceSettings::onSave()
{
    // This user's setting is kept even when the checks below stop the save.
    TemplateReports::setCustomInvoiceSetting(chkCustom->isChecked());
    if (!marginAccepted()) return;

    // Stays empty when type and size give no code, so the steps below test it before using its
    // value.
    std::optional<int> code = invoiceBaseCode(chosenType(), chosenSize());
    std::optional<int> margin;
    if (HeadCheck->isChecked()) {
        margin = marginTwips(TM->text());
        // Letterhead codes lie 10 above the plain ones: a base code of 3 becomes 13.
        if (code) *code += 10;
    }
    // Without a code from the options the stored code stays, and so does
    // InvoiceType.
    const QVariant stored = code ? QVariant(*code) : (SIT->text().isEmpty() ? QVariant() : QVariant(SIT->text()));
    // The margin is empty unless the letterhead box is checked.
    storeAndClose(stored, code ? QVariant(*code) : QVariant(), margin);
}
