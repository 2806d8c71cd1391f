#pragma once

class WindowRegistry;

// Registers the windows of every area with the main window's registry.
void registerAllWindows(WindowRegistry& registry);
