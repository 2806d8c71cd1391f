#include "frame/FrameWindows.h"

#include "common/WindowRegistry.h"
#include "frame/About.h"
#include "frame/CompanyInfo.h"
#include "frame/CurrencySettings.h"
#include "frame/InventorySettings.h"
#include "frame/LogoSetting.h"
#include "frame/frmOtherSetting.h"

void registerFrameWindows(WindowRegistry& registry)
{
    registry.registerWindow(QStringLiteral("About"), [](LoginContext&, QWidget* parent) { return new About(parent); });
    registry.registerWindow(QStringLiteral("CompanyInfo"),
                            [](LoginContext& ctx, QWidget* parent) { return new CompanyInfo(ctx, parent); });
    registry.registerWindow(QStringLiteral("LogoSetting"),
                            [](LoginContext& ctx, QWidget* parent) { return new LogoSetting(ctx, parent); });
    registry.registerWindow(QStringLiteral("InventorySettings"),
                            [](LoginContext& ctx, QWidget* parent) { return new InventorySettings(ctx, parent); });
    registry.registerWindow(QStringLiteral("CurrencySettings"),
                            [](LoginContext& ctx, QWidget* parent) { return new CurrencySettings(ctx, parent); });
    registry.registerWindow(QStringLiteral("frmOtherSetting"),
                            [](LoginContext& ctx, QWidget* parent) { return new frmOtherSetting(ctx, parent); });
}
