#include "StockFixture.h"

#include "stock/TransferPosting.h"

namespace {

Transfer transfer(QList<ItemLine> lines)
{
    Transfer t;
    t.docNo = QStringLiteral("4");
    t.date = QDate(2024, 3, 5);
    t.locationFrom = 1;
    t.jobFrom = 3;
    t.locationTo = 2;
    t.jobTo = 0;
    t.employee = 70000; // ids beyond 16 bits pass
    t.remarks = QStringLiteral("To the yard");
    t.lines = std::move(lines);
    return t;
}

PostingContext context()
{
    PostingContext c;
    c.fyid = 1;
    c.user = 2;
    c.now = QDateTime(QDate(2024, 3, 5), QTime(9, 0));
    return c;
}

QString row(const RowValues& r)
{
    const auto q = [&r](const char* c) { return r.isNull(QString::fromLatin1(c)) ? QStringLiteral("-") : r.amount(QString::fromLatin1(c)).toPlain(); };
    return QStringLiteral("%1:%2:in %3:out %4:@%5:%6").arg(r.text(QStringLiteral("Serial")), r.text(QStringLiteral("ItemCode")),
                                                          q("StockIn"), q("StockOut"), r.text(QStringLiteral("LocationID")),
                                                          r.text(QStringLiteral("JobID")));
}

} // namespace

TEST(TransferPosting, EachLineLeavesTheSourceAndArrivesAtTheTarget)
{
    QList<ItemLine> lines(5);
    lines[0] = itemLine("A", "10", "12.5", 81);
    lines[3] = itemLine("B", "4", "3");
    lines[3].serials = QStringLiteral("S-1, S-2");
    const DocumentPosting p = TransferPosting::post(transfer(lines), context());

    QStringList rows;
    for (const RowValues& r : p.lines) rows << row(r);
    EXPECT_EQ(rows, (QStringList{"1:A:in -:out 10:@1:3", "2:B:in -:out 4:@1:3", "1:A:in 10:out -:@2:0", "2:B:in 4:out -:@2:0"}));
    // The out row of a stored line keeps its FlowId; in rows never carry one.
    EXPECT_EQ(p.lines[0].integer(QStringLiteral("FlowId")), 81);
    EXPECT_FALSE(p.lines[2].contains(QStringLiteral("FlowId")));
    // Every other column of an in row equals its out row's.
    for (const char* c : {"ItemName", "ProductSerials", "Packs", "PackPcs", "Unit", "Rate", "GrossAmt", "DiscRate", "DiscAmt", "ItemValue"}) {
        const QString column = QString::fromLatin1(c);
        EXPECT_EQ(p.lines[3].value(column), p.lines[1].value(column)) << c;
    }
    EXPECT_EQ(p.lines[3].text(QStringLiteral("ProductSerials")), QStringLiteral("S-1, S-2"));

    const RowValues& h = p.header;
    EXPECT_EQ(h.size(), 47);
    EXPECT_EQ(h.integer(QStringLiteral("TranType")), TranInventoryTransfer);
    EXPECT_EQ(h.amount(QStringLiteral("TrAmount")).toString2(), QStringLiteral("137.00"));
    EXPECT_EQ(h.text(QStringLiteral("WordsAmt")), QStringLiteral("one hundred thirty-seven and 00/100 only."));
    EXPECT_EQ(h.integer(QStringLiteral("LocationFrom")), 1);
    EXPECT_EQ(h.integer(QStringLiteral("LocationTo")), 2);
    EXPECT_EQ(h.integer(QStringLiteral("JobIDFrom")), 3);
    EXPECT_EQ(h.integer(QStringLiteral("JobIDTo")), 0);
    EXPECT_EQ(h.integer(QStringLiteral("EmpID")), 70000);
    EXPECT_EQ(h.integer(QStringLiteral("InvLedger")), 0);
    EXPECT_TRUE(p.ledger.isEmpty());
    EXPECT_TRUE(p.settlements.isEmpty());

    // A negative total reads as its size.
    const DocumentPosting back = TransferPosting::post(transfer({itemLine("A", "-2", "3")}), context());
    EXPECT_EQ(back.header.text(QStringLiteral("WordsAmt")), QStringLiteral("six and 00/100 only."));
}
