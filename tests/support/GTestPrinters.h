#pragma once

#include <QString>

#include <ostream>

class Amount;

// How a failure message shows the program's values: a QString as its text
// in quotes, not as the bytes of its UTF-16 storage; an Amount as the figure
// it holds, exactly, with at least its cents ("0.01", "-12.3456"). Every
// test program sees these declarations (the test support's precompiled
// header includes this file, and the core's test program includes it in
// each of its files), so every comparison of texts and amounts prints the
// same way. Amount is only named here: the precompiled header is kept to
// headers from outside the checkout and this one.
void PrintTo(const QString& text, std::ostream* os);
void PrintTo(const Amount& amount, std::ostream* os);
