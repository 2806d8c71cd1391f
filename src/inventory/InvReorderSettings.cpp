#include "inventory/InvReorderSettings.h"

#include "common/session/WindowNames.h"

#include <QVBoxLayout>

InvReorderSettings::InvReorderSettings(LoginContext& ctx, QWidget* parent)
    : ItemSettingsGrid(ctx, ItemSettingsStore::Kind::ReorderLevels,
                       {WindowNames::InvReorderSettings, QStringLiteral("Re-Order Quantity Level Settings"),
                        QStringLiteral("Inventory Re-Order Levels")},
                       parent)
{
    sidePanel()->addStretch();
    load();
}
