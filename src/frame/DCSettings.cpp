/*
 * Builds the delivery challan layout form, themes it after build, then loads the letterhead choice
 * that onSave stores.
 */
#include "frame/DCSettings.h"

#include "common/controls/FormTheme.h"

DCSettings::DCSettings(LoginContext& ctx, QWidget* parent)
    : LayoutSettingsForm(ctx, PrintLayoutSettings::Document::DeliveryChallan, parent)
{
    setObjectName(QStringLiteral("DCSettings"));
    build();
    ApplyFormTheme(this);
    loadLetterheadChoice();
}

void DCSettings::onSave() { saveLetterheadChoice(); }
