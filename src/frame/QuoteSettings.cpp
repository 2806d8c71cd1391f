/*
 * Sets up LayoutSettingsForm for quotations: the controls are built and themed before the stored
 * letterhead choice is loaded into them.
 */
#include "frame/QuoteSettings.h"

#include "common/controls/FormTheme.h"

QuoteSettings::QuoteSettings(LoginContext& ctx, QWidget* parent)
    : LayoutSettingsForm(ctx, PrintLayoutSettings::Document::Quote, parent)
{
    setObjectName(QStringLiteral("QuoteSettings"));
    build();
    ApplyFormTheme(this);
    loadLetterheadChoice();
}

void QuoteSettings::onSave() { saveLetterheadChoice(); }
