#pragma once

class WindowRegistry;

// Registers the windows of the application frame with the registry.
void registerFrameWindows(WindowRegistry& registry);
