#include "app/Registrations.h"

#include "accounts/AccountsWindows.h"
#include "frame/FrameWindows.h"

void registerAllWindows(WindowRegistry& registry)
{
    registerFrameWindows(registry);
    registerAccountsWindows(registry);
}
