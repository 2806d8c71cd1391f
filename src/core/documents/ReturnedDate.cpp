#include "core/documents/ReturnedDate.h"

namespace ReturnNoteParts {

QDate readReturnedDate(const QString& text)
{
    QDate d = QDate::fromString(text.trimmed(), ReturnedDateFormat);
    if (!d.isValid()) d = QDate::fromString(text.trimmed(), Qt::ISODate);
    return d;
}

} // namespace ReturnNoteParts
