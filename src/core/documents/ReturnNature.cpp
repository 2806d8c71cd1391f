#include "core/documents/ReturnNature.h"

#include "core/rows/RowValues.h"
#include "data/Columns.h"

namespace ReturnNature {

NoteKind of(const QString& stored)
{
    // Blanks aside, as SQL's TRIM reads it below.
    QStringView text(stored);
    while (text.startsWith(u' ')) text = text.sliced(1);
    while (text.endsWith(u' ')) text.chop(1);
    return text == u"1" ? NoteKindRateAdjustment : NoteKindReturn;
}

NoteKind of(const RowValues& header) { return of(header.text(Columns::Return::NoteKind)); }

QString rateAdjustment(const QString& header)
{
    return QStringLiteral("TRIM(COALESCE(%1.%2, '')) = '%3'").arg(header, Columns::Return::NoteKind).arg(int(NoteKindRateAdjustment));
}

QString quantityBack(const QString& header, const QString& quantity)
{
    return QStringLiteral("(CASE WHEN %1 THEN 0 ELSE COALESCE(%2, 0) END)").arg(rateAdjustment(header), quantity);
}

QString netQuantity(const QString& header, int returnType, const QString& forward, const QString& back)
{
    return QStringLiteral("(CASE WHEN %1.TranType = %2 THEN -%3 ELSE COALESCE(%4, 0) END)")
        .arg(header)
        .arg(returnType)
        .arg(quantityBack(header, back), forward);
}

} // namespace ReturnNature
