/*
 * Sets up the shared layout settings form for purchase orders, loading the letterhead choice at
 * opening and storing it on save.
 */
#include "frame/POSettings.h"

#include "common/controls/FormTheme.h"

POSettings::POSettings(LoginContext& ctx, QWidget* parent)
    : LayoutSettingsForm(ctx, PrintLayoutSettings::Document::PurchaseOrder, parent)
{
    setObjectName(QStringLiteral("POSettings"));
    build();
    ApplyFormTheme(this);
    loadLetterheadChoice();
}

void POSettings::onSave() { saveLetterheadChoice(); }
