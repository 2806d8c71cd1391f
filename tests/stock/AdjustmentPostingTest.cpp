#include "StockFixture.h"

#include "stock/AdjustmentPosting.h"

namespace {

PostingContext context()
{
    PostingContext c;
    c.fyid = 1;
    c.user = 3;
    c.now = QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30));
    return c;
}

Adjustment adjustment(QList<ItemLine> lines, bool cancelled = false)
{
    Adjustment a;
    a.docNo = QStringLiteral("12");
    a.date = QDate(2024, 3, 5);
    a.location = 2;
    a.job = 0;
    a.employee = 0;
    a.remarks = QStringLiteral("Count of March");
    a.cancelled = cancelled;
    a.lines = std::move(lines);
    return a;
}

QString amount(const std::optional<Amount>& a) { return a ? a->toString2() : QStringLiteral("-"); }

// A posting row as "account|name|desc|debit|credit".
QStringList ledger(const DocumentPosting& p)
{
    QStringList rows;
    for (const LedgerLine& l : p.ledger)
        rows << QStringLiteral("%1|%2|%3|%4|%5").arg(l.accCode).arg(l.accName, l.desc, amount(l.debit), amount(l.credit));
    return rows;
}

} // namespace

TEST(AdjustmentPosting, EachKindPostsItsTotalBetweenPurchasesAndInventoryAdjusted)
{
    struct Case {
        const char* name;
        const AdjustmentKind& kind;
        QList<ItemLine> lines;
        bool cancelled;
        const char* total;
        QStringList ledger;
        const char* quantityColumn; // where the quantities stand ("" for no line)
    };
    const QStringList add150 = {"50001002|Purchases|Count of March|150.00|-",
                                "50001005|Cost of Inventory Adjusted|Count of March|-|150.00"};
    const Case cases[] = {
        {"add", AdjustmentKind::add(), {itemLine("A", "10", "15")}, false, "150.00", add150, "StockIn"},
        {"reduce", AdjustmentKind::reduce(), {itemLine("A", "10", "15")}, false, "150.00",
         {"50001005|Cost of Inventory Adjusted|Count of March|150.00|-", "50001002|Purchases|Count of March|-|150.00"},
         "StockOut"},
        {"cents kept", AdjustmentKind::add(), {itemLine("A", "1", "0.5"), itemLine("B", "1", "1234")}, false, "1234.50",
         {"50001002|Purchases|Count of March|1234.50|-", "50001005|Cost of Inventory Adjusted|Count of March|-|1234.50"},
         "StockIn"},
        {"no lines", AdjustmentKind::reduce(), {}, false, "0.00",
         {"50001005|Cost of Inventory Adjusted|Count of March|0.00|-", "50001002|Purchases|Count of March|-|0.00"}, ""},
        {"cancelled", AdjustmentKind::add(), {itemLine("A", "10", "15")}, true, "150.00", add150, "StockIn"},
        {"negative", AdjustmentKind::add(), {itemLine("A", "-2", "3")}, false, "-6.00",
         {"50001002|Purchases|Count of March|-6.00|-", "50001005|Cost of Inventory Adjusted|Count of March|-|-6.00"},
         "StockIn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DocumentPosting p = AdjustmentPosting::post(c.kind, adjustment(c.lines, c.cancelled), context());
        EXPECT_EQ(ledger(p), c.ledger);
        EXPECT_EQ(p.debits(), p.credits());
        EXPECT_EQ(p.header.amount(QStringLiteral("TrAmount")).toString2(), QString::fromLatin1(c.total));
        EXPECT_EQ(p.header.integer(QStringLiteral("TranType")), c.kind.tranType);
        EXPECT_EQ(p.header.yes(QStringLiteral("Cancel")), c.cancelled);
        EXPECT_EQ(p.header.integer(QStringLiteral("InvLedger")), 0);
        EXPECT_TRUE(p.settlements.isEmpty());
        ASSERT_EQ(p.lines.size(), c.lines.size());
        for (const RowValues& r : p.lines) {
            const QString other = QString::fromLatin1(c.quantityColumn) == u"StockIn" ? QStringLiteral("StockOut")
                                                                                    : QStringLiteral("StockIn");
            EXPECT_FALSE(r.isNull(QString::fromLatin1(c.quantityColumn)));
            EXPECT_TRUE(r.isNull(other));
        }
    }
}

TEST(AdjustmentPosting, TheHeaderHoldsTheFortySevenColumnsAndTheWordsOfTheTotal)
{
    Adjustment a = adjustment({itemLine("A", "2", "10.25"), itemLine("B", "1", "5.5")});
    a.job = 4;
    a.employee = 9;
    const DocumentPosting p = AdjustmentPosting::post(AdjustmentKind::add(), a, context());
    const QStringList expected = {
        "DocNo", "DocNo2", "TranDate", "Nature", "EmpID", "JobIDFrom", "JobIDTo", "Desc", "TranType", "D1", "D1Date",
        "D2", "D2Date", "PartyCode", "PartyCode2", "Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8",
        "Text9", "Text10", "Text11", "Text12", "Numeric1", "Numeric2", "Discount", "Tax1", "Tax2", "AdditionalTax",
        "Carriage", "TrAmount", "Received", "Balance", "WordsAmt", "LocationFrom", "LocationTo", "FYID", "UserAdded",
        "TimeAdded", "UserEdited", "TimeEdited", "Cancel", "InvLedger"};
    EXPECT_EQ(p.header.columns(), expected);
    EXPECT_EQ(p.keptOnEdit, (QStringList{"UserAdded", "TimeAdded"}));
    const RowValues& h = p.header;
    EXPECT_EQ(h.integer(QStringLiteral("DocNo")), 12);
    EXPECT_EQ(h.integer(QStringLiteral("DocNo2")), 12);
    EXPECT_EQ(h.date(QStringLiteral("TranDate")), QDate(2024, 3, 5));
    EXPECT_EQ(h.integer(QStringLiteral("EmpID")), 9);
    EXPECT_EQ(h.integer(QStringLiteral("JobIDFrom")), 4);
    EXPECT_EQ(h.integer(QStringLiteral("JobIDTo")), 4);
    EXPECT_EQ(h.integer(QStringLiteral("LocationFrom")), 2);
    EXPECT_EQ(h.integer(QStringLiteral("LocationTo")), 2);
    EXPECT_EQ(h.text(QStringLiteral("WordsAmt")), QStringLiteral("twenty-six and 00/100 only."));
    EXPECT_EQ(h.integer(QStringLiteral("UserAdded")), 3);
    EXPECT_EQ(h.text(QStringLiteral("TimeEdited")), QStringLiteral("2024-03-05T10:20:30"));

    // A negative total is stored signed and reads as its size in words.
    const DocumentPosting neg = AdjustmentPosting::post(AdjustmentKind::add(), adjustment({itemLine("A", "-2", "3.5")}), context());
    EXPECT_EQ(neg.header.text(QStringLiteral("WordsAmt")), QStringLiteral("seven and 00/100 only."));
}

TEST(AdjustmentPosting, FilledSlotsBecomeLinesNumberedInTheirOrder)
{
    QList<ItemLine> window(10);
    window[1] = itemLine("A", "1", "2", 41);
    window[4] = itemLine("B", "3", "4");
    window[8] = itemLine("C", "5", "6");
    Adjustment a = adjustment(window);
    a.job = 4;
    const DocumentPosting p = AdjustmentPosting::post(AdjustmentKind::reduce(), a, context());
    ASSERT_EQ(p.lines.size(), 3);
    QStringList got;
    for (const RowValues& r : p.lines)
        got << QStringLiteral("%1:%2:%3:%4:%5:%6:%7:%8")
                   .arg(r.text(QStringLiteral("FlowId")), r.text(QStringLiteral("Serial")), r.text(QStringLiteral("ItemCode")),
                        r.amount(QStringLiteral("StockOut")).toPlain(), r.text(QStringLiteral("LocationID")),
                        r.text(QStringLiteral("JobID")), r.text(QStringLiteral("Packs")), r.text(QStringLiteral("PackPcs")));
    EXPECT_EQ(got, (QStringList{"41:1:A:1:2:4:1:1", ":2:B:3:2:4:1:1", ":3:C:5:2:4:1:1"}));
    EXPECT_EQ(p.lines[1].amount(QStringLiteral("ItemValue")), p.lines[1].amount(QStringLiteral("GrossAmt")));
    EXPECT_EQ(p.lines[1].amount(QStringLiteral("DiscAmt")), Amount());
}
