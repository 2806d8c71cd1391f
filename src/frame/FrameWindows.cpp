#include "frame/FrameWindows.h"

#include "common/WindowRegistry.h"
#include "frame/About.h"

void registerFrameWindows(WindowRegistry& registry)
{
    registry.registerWindow(QStringLiteral("About"), [](LoginContext&, QWidget* parent) { return new About(parent); });
}
