#include "frame/FrameWindows.h"

#include "common/WindowNames.h"
#include "common/WindowRegistry.h"
#include "frame/About.h"
#include "frame/CompanyInfo.h"
#include "frame/CurrencySettings.h"
#include "frame/HelpForm.h"
#include "frame/InventorySettings.h"
#include "frame/LogoSetting.h"
#include "frame/Navigation.h"
#include "frame/Password.h"
#include "frame/UserLogins.h"
#include "frame/UserRights.h"
#include "frame/frmOtherSetting.h"

void registerFrameWindows(WindowRegistry& registry)
{
    registry.registerWindow(WindowNames::About, [](LoginContext&, QWidget* parent) { return new About(parent); });
    registry.registerWindow(WindowNames::Navigation,
                            [](LoginContext& ctx, QWidget* parent) { return new Navigation(ctx, parent); });
    registry.registerWindow(QStringLiteral("HelpForm"),
                            [](LoginContext& ctx, QWidget* parent) { return new HelpForm(ctx, parent); });
    registry.registerWindow(WindowNames::UserLogins,
                            [](LoginContext& ctx, QWidget* parent) { return new UserLogins(ctx, parent); });
    registry.registerWindow(WindowNames::UserRights,
                            [](LoginContext& ctx, QWidget* parent) { return new UserRights(ctx, parent); });
    registry.registerWindow(WindowNames::Password,
                            [](LoginContext& ctx, QWidget* parent) { return new Password(ctx, parent); });
    registry.registerWindow(WindowNames::CompanyInfo,
                            [](LoginContext& ctx, QWidget* parent) { return new CompanyInfo(ctx, parent); });
    registry.registerWindow(WindowNames::LogoSetting,
                            [](LoginContext& ctx, QWidget* parent) { return new LogoSetting(ctx, parent); });
    registry.registerWindow(WindowNames::InventorySettings,
                            [](LoginContext& ctx, QWidget* parent) { return new InventorySettings(ctx, parent); });
    registry.registerWindow(WindowNames::CurrencySettings,
                            [](LoginContext& ctx, QWidget* parent) { return new CurrencySettings(ctx, parent); });
    registry.registerWindow(QStringLiteral("frmOtherSetting"),
                            [](LoginContext& ctx, QWidget* parent) { return new frmOtherSetting(ctx, parent); });
}
