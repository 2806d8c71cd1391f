#include "support/KeyedPostings.h"

#include "support/Builders.h"

namespace build {

DocumentPosting withItemKeys(const QSqlDatabase& db, DocumentPosting posting)
{
    for (RowValues& line : posting.lines) {
        if (line.integer(ItemLineModel::ItemKeyColumn) == 0)
            line.set(ItemLineModel::ItemKeyColumn, itemKey(db, line.text(QStringLiteral("ItemCode"))));
    }
    return posting;
}

} // namespace build
