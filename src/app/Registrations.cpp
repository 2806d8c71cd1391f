#include "app/Registrations.h"

#include "frame/FrameWindows.h"

void registerAllWindows(WindowRegistry& registry)
{
    registerFrameWindows(registry);
}
