#include "data/NumericLocale.h"

#include <clocale>

namespace NumericLocale {

void useC() { std::setlocale(LC_NUMERIC, "C"); }

} // namespace NumericLocale
