#pragma once

class WindowRegistry;

void registerStatementsWindows(WindowRegistry& registry);
