#include "frame/FrameWindows.h"

#include "common/WindowNames.h"
#include "common/WindowRegistry.h"
#include "frame/About.h"
#include "frame/Password.h"
#include "frame/UserLogins.h"
#include "frame/UserRights.h"

void registerFrameWindows(WindowRegistry& registry)
{
    registry.registerWindow(WindowNames::About, [](LoginContext&, QWidget* parent) { return new About(parent); });
    registry.registerWindow(WindowNames::UserLogins,
                            [](LoginContext& ctx, QWidget* parent) { return new UserLogins(ctx, parent); });
    registry.registerWindow(WindowNames::UserRights,
                            [](LoginContext& ctx, QWidget* parent) { return new UserRights(ctx, parent); });
    registry.registerWindow(WindowNames::Password,
                            [](LoginContext& ctx, QWidget* parent) { return new Password(ctx, parent); });
}
