#pragma once

class WindowRegistry;

// Registers the windows of the sales and purchase analysis reports.
void registerReportsWindows(WindowRegistry& registry);
