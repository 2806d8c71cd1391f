#pragma once

class WindowRegistry;

void registerReportsWindows(WindowRegistry& registry);
