#include "ProductionFixture.h"

#include "production/ProductionPosting.h"

namespace {

PostingContext context()
{
    PostingContext c;
    c.fyid = 1;
    c.user = 3;
    c.now = QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30));
    return c;
}

// A run with its boxes as the window shows them; the lines only matter for
// the stock rows.
ProductionRun run(const char* material, const char* labour, const char* overhead, const char* outsourcing,
                  const char* goods, qint64 party = 0)
{
    ProductionRun r;
    r.docNo = QStringLiteral("4");
    r.date = QDate(2024, 3, 5);
    r.location = 2;
    r.job = 9;
    r.remarks = QStringLiteral("Batch 4");
    r.inputAccount = AccPurchases;
    r.inputName = QStringLiteral("Purchases");
    r.outputAccount = AccProductionOutput;
    r.outputName = QStringLiteral("Production Output");
    r.party = party;
    r.partyName = party ? QStringLiteral("Weld Works") : QString();
    // The figures the boxes would show: the charges as the totals count
    // them (to the cent).
    r.material = *Amount::parse(QString::fromLatin1(material));
    r.labour = ProductionCosts::charge(QString::fromLatin1(labour));
    r.overhead = ProductionCosts::charge(QString::fromLatin1(overhead));
    r.outsourcing = ProductionCosts::charge(QString::fromLatin1(outsourcing));
    r.goods = *Amount::parse(QString::fromLatin1(goods));
    return r;
}

QString amount(const std::optional<Amount>& a) { return a ? a->toString2() : QStringLiteral("-"); }

// The open items as "vendor|number|date|party|type|amount|paid|year".
QStringList openItems(const DocumentPosting& p)
{
    QStringList rows;
    for (const RowValues& r : p.settlements) {
        rows << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
                    .arg(r.text(QStringLiteral("VendorInvNo")))
                    .arg(r.integer(QStringLiteral("DocNo")))
                    .arg(r.date(QStringLiteral("TranDate")).toString(Qt::ISODate))
                    .arg(r.integer(QStringLiteral("PartyCode")))
                    .arg(r.integer(QStringLiteral("TranType")))
                    .arg(r.amount(QStringLiteral("TrAmount")).toString2(), r.amount(QStringLiteral("TotPayment")).toString2())
                    .arg(r.integer(QStringLiteral("FYID")));
    }
    return rows;
}

QStringList ledger(const DocumentPosting& p)
{
    QStringList rows;
    for (const LedgerLine& l : p.ledger)
        rows << QStringLiteral("%1|%2|%3|%4|%5").arg(l.accCode).arg(l.accName, l.desc, amount(l.debit), amount(l.credit));
    return rows;
}

} // namespace

TEST(ProductionPosting, TheOutputIsDebitedAndEachChargeCreditedWithItsSign)
{
    struct Case {
        const char* name;
        ProductionRun run;
        QStringList ledger;
        // The outsourcing charge is owed to the party as a bill is.
        QStringList openItems;
    };
    ProductionRun cancelled = run("850.00", "100.00", "0.00", "50.00", "1000.00", 21001005);
    cancelled.cancelled = true;
    const Case cases[] = {
        {"labour and outsourcing", run("850.00", "100.00", "0.00", "50.00", "1000.00", 21001005),
         {"50001008|Production Output|Batch 4|1000.00|-", "50001002|Purchases|Batch 4|-|850.00",
          "50002001|Labour Wages|Batch 4|-|100.00", "21001005|Weld Works|Batch 4|-|50.00"},
         {"PRD 4|4|2024-03-05|21001005|42|50.00|0.00|1"}},
        {"no charges", run("300.00", "0.00", "0.00", "0.00", "300.00"),
         {"50001008|Production Output|Batch 4|300.00|-", "50001002|Purchases|Batch 4|-|300.00"}},
        {"all three", run("10.00", "1.00", "2.00", "3.00", "16.00", 21001005),
         {"50001008|Production Output|Batch 4|16.00|-", "50001002|Purchases|Batch 4|-|10.00",
          "50002001|Labour Wages|Batch 4|-|1.00", "50003001|Factory Overhead|Batch 4|-|2.00",
          "21001005|Weld Works|Batch 4|-|3.00"},
         {"PRD 4|4|2024-03-05|21001005|42|3.00|0.00|1"}},
        {"nothing at all", run("0.00", "0.00", "0.00", "0.00", "0.00"),
         {"50001008|Production Output|Batch 4|0.00|-", "50001002|Purchases|Batch 4|-|0.00"}},
        // A bill of materials may carry a charge below zero: it is debited.
        {"negative labour and outsourcing", run("5.00", " (2.00)", "1.00", "-0.50", "3.50", 21001005),
         {"50001008|Production Output|Batch 4|3.50|-", "50001002|Purchases|Batch 4|-|5.00",
          "50002001|Labour Wages|Batch 4|2.00|-", "50003001|Factory Overhead|Batch 4|-|1.00",
          "21001005|Weld Works|Batch 4|0.50|-"},
         {"PRD 4|4|2024-03-05|21001005|42|-0.50|0.00|1"}},
        // A cancelled run posts as it stands but owes nothing.
        {"cancelled", cancelled,
         {"50001008|Production Output|Batch 4|1000.00|-", "50001002|Purchases|Batch 4|-|850.00",
          "50002001|Labour Wages|Batch 4|-|100.00", "21001005|Weld Works|Batch 4|-|50.00"},
         {}},
        // A charge is posted to the cent, as the cost of production counts it.
        {"sub-cent labour", run("20.00", "10.005", "0.00", "0.00", "30.01"),
         {"50001008|Production Output|Batch 4|30.01|-", "50001002|Purchases|Batch 4|-|20.00",
          "50002001|Labour Wages|Batch 4|-|10.01"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DocumentPosting p = ProductionPosting::post(c.run, context());
        EXPECT_EQ(ledger(p), c.ledger);
        Amount debit, credit;
        for (const LedgerLine& l : p.ledger) {
            debit += l.debit.value_or(Amount());
            credit += l.credit.value_or(Amount());
        }
        EXPECT_EQ(debit, credit);
        EXPECT_EQ(p.header.amount(QStringLiteral("TrAmount")), c.run.goods);
        EXPECT_EQ(openItems(p), c.openItems);
    }
}

TEST(ProductionPosting, TheHeaderHoldsAccountsPartyAndCharges)
{
    const DocumentPosting p = ProductionPosting::post(run("850.00", "100.00", "0.00", "50.00", "1000.00", 21001005), context());
    const RowValues& h = p.header;
    EXPECT_EQ(h.integer(QStringLiteral("TranType")), TranProduction);
    EXPECT_EQ(h.integer(QStringLiteral("DocNo")), 4);
    EXPECT_EQ(h.integer(QStringLiteral("PartyCode")), AccPurchases);
    EXPECT_EQ(h.integer(QStringLiteral("PartyCode2")), AccProductionOutput);
    EXPECT_EQ(h.text(QStringLiteral("Text1")), QStringLiteral("Purchases"));
    EXPECT_EQ(h.text(QStringLiteral("Text2")), QStringLiteral("Production Output"));
    EXPECT_EQ(h.text(QStringLiteral("Text3")), QStringLiteral("21001005"));
    EXPECT_EQ(h.text(QStringLiteral("Text4")), QStringLiteral("Weld Works"));
    EXPECT_EQ(h.amount(QStringLiteral("Discount")), Amount::fromUnits(850));
    EXPECT_EQ(h.amount(QStringLiteral("Carriage")), Amount::fromUnits(100));
    EXPECT_EQ(h.amount(QStringLiteral("Received")), Amount());
    EXPECT_EQ(h.amount(QStringLiteral("Balance")), Amount::fromUnits(50));
    EXPECT_EQ(h.amount(QStringLiteral("Tax1")), Amount());
    EXPECT_EQ(h.text(QStringLiteral("WordsAmt")), QStringLiteral("one thousand and 00/100 only."));
    EXPECT_EQ(h.integer(QStringLiteral("LocationFrom")), 2);
    EXPECT_EQ(h.integer(QStringLiteral("LocationTo")), 2);
    EXPECT_EQ(h.integer(QStringLiteral("JobIDFrom")), 9);
    EXPECT_FALSE(h.yes(QStringLiteral("InvLedger")));

    // Without a party its code is "0" and its name empty.
    const DocumentPosting none = ProductionPosting::post(run("1.00", "0.00", "0.00", "0.00", "1.00"), context());
    EXPECT_EQ(none.header.text(QStringLiteral("Text3")), QStringLiteral("0"));
    EXPECT_EQ(none.header.text(QStringLiteral("Text4")), QString());
}

TEST(ProductionPosting, ComponentsAndProductAreNumberedApartAndSplitBackByTheirNullQuantity)
{
    ProductionRun r = run("25.00", "0.00", "0.00", "0.00", "25.00");
    ItemLine blank;
    r.components = {itemLine("A", "2", "5"), itemLine("B", "1", "10"), blank, blank, itemLine("C", "1", "5")};
    r.product = {itemLine("P", "1", "25")};
    const DocumentPosting p = ProductionPosting::post(r, context());
    QStringList rows;
    for (const RowValues& l : p.lines)
        rows << QStringLiteral("%1:%2:%3:%4:%5:%6")
                    .arg(l.integer(QStringLiteral("Serial")))
                    .arg(l.text(QStringLiteral("ItemCode")))
                    .arg(l.isNull(QStringLiteral("StockOut")) ? QStringLiteral("-") : l.amount(QStringLiteral("StockOut")).toString2())
                    .arg(l.isNull(QStringLiteral("StockIn")) ? QStringLiteral("-") : l.amount(QStringLiteral("StockIn")).toString2())
                    .arg(l.integer(QStringLiteral("LocationID")))
                    .arg(l.integer(QStringLiteral("JobID")));
    EXPECT_EQ(rows, (QStringList{"1:A:2.00:-:2:9", "2:B:1.00:-:2:9", "3:C:1.00:-:2:9", "1:P:-:1.00:2:9"}));
    EXPECT_EQ(ProductionPosting::components(p.lines).size(), 3);
    ASSERT_EQ(ProductionPosting::product(p.lines).size(), 1);
    EXPECT_EQ(ProductionPosting::product(p.lines)[0].text(QStringLiteral("ItemCode")), QStringLiteral("P"));
}

TEST(ProductionCosts, TheCostOfProductionAddsTheChargesToTheMaterial)
{
    const ProductionCosts::Boxes b = ProductionCosts::compute(Amount::fromUnits(100), Amount::fromUnits(115),
                                                              QStringLiteral("10.00"), QStringLiteral("5.00"),
                                                              QStringLiteral("0.00"), QStringLiteral("Dollars"));
    EXPECT_EQ(b.TotM, QStringLiteral("100.00"));
    EXPECT_EQ(b.TotCOP, QStringLiteral("115.00"));
    EXPECT_EQ(b.TotCGM, QStringLiteral("115.00"));
    EXPECT_EQ(b.AmtWords, QStringLiteral("Dollars one hundred fifteen and 00/100 only."));

    // A box that is not a number (an emptied one included) reads 0.00.
    const ProductionCosts::Boxes e = ProductionCosts::compute(Amount::fromUnits(100), Amount(), QString(),
                                                              QStringLiteral("abc"), QStringLiteral("1.5"),
                                                              QStringLiteral("Dollars"));
    EXPECT_EQ(e.TotL, QStringLiteral("0.00"));
    EXPECT_EQ(e.TotFOH, QStringLiteral("0.00"));
    EXPECT_EQ(e.TotOS, QStringLiteral("1.5"));
    EXPECT_EQ(e.TotCOP, QStringLiteral("101.50"));
    // The figures the checks and the posting read are what the boxes show.
    EXPECT_EQ(e.figures.labour, Amount());
    EXPECT_EQ(e.figures.outsourcing, Amount::fromCents(150));
    EXPECT_EQ(e.figures.cost, Amount::fromCents(10150));
    EXPECT_EQ(e.figures.goods, Amount());
    // A negative material cost shows in brackets.
    EXPECT_EQ(ProductionCosts::compute(Amount::fromUnits(-3), Amount(), {}, {}, {}, {}).TotCOP, QStringLiteral(" (3.00)"));
    // Each charge counts to the cent, as it is posted; a negative one lowers the cost.
    EXPECT_EQ(ProductionCosts::compute(Amount::fromUnits(20), Amount(), QStringLiteral("10.005"), {}, {}, {}).TotCOP,
              QStringLiteral("30.01"));
    EXPECT_EQ(ProductionCosts::compute(Amount::fromUnits(5), Amount(), QStringLiteral(" (2.00)"), {}, {}, {}).TotCOP,
              QStringLiteral("3.00"));
    // Lines beyond what the program holds make no figure.
    const ProductionCosts::Boxes t = ProductionCosts::compute(std::nullopt, std::nullopt, {}, {}, {}, {});
    EXPECT_EQ(t.TotM, QStringLiteral("Too large"));
    EXPECT_EQ(t.TotCOP, QStringLiteral("Too large"));
    EXPECT_FALSE(t.figures.material.has_value());
    EXPECT_FALSE(t.figures.cost.has_value());
    EXPECT_EQ(t.TotCGM, QStringLiteral("Too large"));
}

TEST(ProductionChecks, TheLastTwoChecksLookAtTheOutsourcingAndTheTotalsAsShown)
{
    const DocumentChecks::Choice none{QString(), {QStringLiteral("Main Store")}};
    const DocumentChecks::Choice store{QStringLiteral("Main Store"), {QStringLiteral("Main Store")}};
    const DocumentChecks::Choice account{QStringLiteral("Purchases"), {QStringLiteral("Purchases")}};
    struct Case {
        const char* outsourcing;
        const char* party;
        const char* cop;
        const char* cgm;
        const char* refusal; // "" passes
    };
    const Case cases[] = {
        {"0.00", "", "100.00", "100.00", ""},
        {"0.01", "", "100.00", "100.00", "Select a correct production outsourced party."},
        {"0.01", "Weld Works", "100.00", "100.00", ""},
        {" (0.01)", "", "100.00", "100.00", "Select a correct production outsourced party."},
        {"0.00", "", "100.00", "100.01", "Total cost of goods produced must be equal to total value of goods manufactured."},
        {"0.00", "", " (5.00)", " (6.00)", "Total cost of goods produced must be equal to total value of goods manufactured."},
        {"0.00", "", " (5.00)", " (5.00)", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.outsourcing) + "/" + c.cop + "/" + c.cgm);
        ProductionChecks::Input in;
        in.location = store;
        in.job = none;
        in.employee = none;
        in.inputAccount = account;
        in.outputAccount = account;
        in.party = {QString::fromLatin1(c.party), {QStringLiteral("Weld Works")}};
        in.outsourcing = ProductionCosts::charge(QString::fromLatin1(c.outsourcing));
        in.costOfProduction = *Amount::parse(QString::fromLatin1(c.cop));
        in.goods = *Amount::parse(QString::fromLatin1(c.cgm));
        const std::optional<Refusal> r = ProductionChecks::validate(in);
        if (*c.refusal) {
            ASSERT_TRUE(r.has_value());
            EXPECT_EQ(r->text, QString::fromLatin1(c.refusal));
            EXPECT_EQ(r->title, QStringLiteral("Cannot Save"));
        } else {
            EXPECT_FALSE(r.has_value()) << r->text.toStdString();
        }
    }
}
