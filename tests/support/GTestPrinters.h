#pragma once

#include <QString>

#include <ostream>

// How a failure message shows Qt values: a QString as its text in quotes,
// not as the bytes of its UTF-16 storage. Every test program sees this
// declaration (the test support's precompiled header includes it), so every
// comparison of texts prints the same way.
void PrintTo(const QString& text, std::ostream* os);
