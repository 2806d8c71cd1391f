#include "core/documents/StoredNoteHeading.h"

#include "data/Columns.h"
#include "data/Sql.h"

void StoredNoteHeading::readHeading(const Sql& row, qint64 tran)
{
    tranNo = tran;
    docNo = row.text(QStringLiteral("DocNo"));
    date = row.date(QStringLiteral("TranDate"));
    remarks = row.text(Columns::Remarks);
    cancelled = row.value(QStringLiteral("Cancel")).toInt() != 0;
}
