#pragma once

class WindowRegistry;

// Registers the windows of production and bills of materials.
void registerProductionWindows(WindowRegistry& registry);
