#include "frame/FrameWindows.h"

#include "common/WindowRegistry.h"

void registerFrameWindows(WindowRegistry& registry)
{
    (void)registry;
}
