#include "core/documents/ReturnNature.h"
#include "core/rows/RowValues.h"
#include "data/Columns.h"
#include "data/Sql.h"
#include "support/TempCompany.h"

#include <gtest/gtest.h>

namespace {

// The note's nature as the windows and checks read a header, and as the
// reports read it in SQL, with the quantity a line of 5 takes back.
struct Reading {
    NoteKind code;
    NoteKind sql;
    qint64 back;
};

Reading read(const QSqlDatabase& db, const QVariant& stored)
{
    RowValues header;
    header.set(Columns::Return::NoteKind, stored);
    Sql q(db, QStringLiteral("SELECT CASE WHEN %1 THEN 1 ELSE 0 END, %2 FROM (SELECT :v AS %3, 50000 AS Quantity) t")
                  .arg(ReturnNature::rateAdjustment(QStringLiteral("t")),
                       ReturnNature::quantityBack(QStringLiteral("t"), QStringLiteral("t.Quantity")), Columns::Return::NoteKind));
    q.bind(QStringLiteral(":v"), stored).exec();
    EXPECT_TRUE(q.next());
    return {ReturnNature::of(header), q.value(0).toInt() == 1 ? NoteKindRateAdjustment : NoteKindReturn,
            q.value(1).toLongLong() / 10000};
}

} // namespace

TEST(ReturnNature, CodeAndSqlReadTheStoredNatureAlike)
{
    TempCompany c;
    struct Case {
        QVariant stored;
        NoteKind kind;
    };
    const QList<Case> cases{
        {QStringLiteral("1"), NoteKindRateAdjustment},
        {QStringLiteral(" 1  "), NoteKindRateAdjustment},
        {1, NoteKindRateAdjustment},
        {QStringLiteral("0"), NoteKindReturn},
        {QString(), NoteKindReturn},
        {QVariant(QMetaType::fromType<QString>()), NoteKindReturn}, // NULL
        {QStringLiteral("01"), NoteKindReturn},
        {QStringLiteral("1\t"), NoteKindReturn},
        {QStringLiteral("2"), NoteKindReturn},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.stored.toString().toStdString() + (k.stored.isNull() ? " (null)" : ""));
        const Reading r = read(c.db(), k.stored);
        EXPECT_EQ(r.code, k.kind);
        EXPECT_EQ(r.sql, k.kind);
        // A rate adjustment takes nothing back; goods returned, the line's quantity.
        EXPECT_EQ(r.back, k.kind == NoteKindRateAdjustment ? 0 : 5);
    }
}
