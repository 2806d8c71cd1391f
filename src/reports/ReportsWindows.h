#pragma once

class WindowRegistry;

// Registers the windows of the sale and purchase summaries and the analysis reports.
void registerReportsWindows(WindowRegistry& registry);
