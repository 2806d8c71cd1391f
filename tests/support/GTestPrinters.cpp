#include "support/GTestPrinters.h"

#include "data/Amount.h"

void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

void PrintTo(const Amount& amount, std::ostream* os) { *os << amount.format(u"0.00##").toStdString(); }
