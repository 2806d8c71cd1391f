// Twins: open items of one party that show one number and date (opening
// items entered alike; a sale invoice beside an opening invoice of its
// number; a production run's charge, open under "PRD n", beside a bill whose
// supplier's number is "PRD n"). An older company file that settled them
// together by number has what settled them shared out among them; a number
// typed into a receipt's or payment's row or a return's reference box takes
// none of them, lists them to choose from, and a save is refused until one
// is chosen.

#include "OpenItemsFixture.h"

#include "cashbank/CashBankKind.h"
#include "common/documents/OpenItemChooser.h"
#include "common/documents/ReferenceLookup.h"
#include "data/Dates.h"
#include "data/DocumentRules.h"
#include "statements/AgingQuery.h"
#include "support/OlderCompany.h"

#include <QLabel>

namespace {

// A date of year 1 as the opening items' grid takes it.
QString typed(const QDate& d) { return d.toString(QStringLiteral("dd-MM-yyyy")); }

} // namespace

class TwinItems : public OpenItemsLedger {
protected:
    // The party's opening items (their own rows) in the order typed.
    QList<qint64> openingRows(bool payable, qint64 party) const
    {
        QList<qint64> rows;
        Sql q(db(), QStringLiteral("SELECT Serial FROM %1 WHERE TranType = %2 AND PartyCode = %3 ORDER BY Serial")
                        .arg(NamedDocuments::openItemTable(payable))
                        .arg(int(TranOpeningBalance))
                        .arg(party));
        q.exec();
        while (q.next()) rows << q.value(0).toLongLong();
        return rows;
    }

    // Two opening items of the party alike: one number and date, amounts a
    // and b, typed in their window.
    void openingTwins(const OpenItemSide& side, qint64 party, const char* name, const char* number, const QDate& date, const char* a,
                      const char* b)
    {
        const QString n = QString::fromLatin1(number);
        EXPECT_EQ(openingItems(side, party, name, {{n, typed(date), QString::fromLatin1(a)}, {n, typed(date), QString::fromLatin1(b)}}),
                  (A(a) + A(b)).format(u"0.00"));
    }

    // One allocation row settling an item, as the window fills it from the
    // item and the total typed.
    AllocationRow row(bool payable, const char* number, const QDate& date, qint64 party, qint64 item, const char* total) const
    {
        AllocationRow a;
        a.invoice = QString::fromLatin1(number);
        if (payable) a.billDocNo = 1;
        a.date = date;
        a.payment = a.totPayment = A(total);
        a.partyCode = party;
        a.named = YearHeaders::openingHeader(db(), 1);
        a.item = item;
        return a;
    }

    // A cash voucher of the rows, its money their total, written by the store.
    qint64 cashVoucher(const CashBankKind& kind, qint64 party, const char* name, const QDate& date, const QList<AllocationRow>& rows,
                       bool cancelled = false)
    {
        CashBankVoucher v;
        v.docNo = QString::number(DocumentRules::nextDocNo(db(), kind.document.tranType, 1));
        v.date = date;
        v.cancelled = cancelled;
        v.partyCode = QString::number(party);
        v.partyName = QString::fromLatin1(name);
        v.cashBankCode = QString::number(AccCashInHand);
        v.cashBankName = QStringLiteral("Cash in Hand");
        v.allocations = rows;
        for (const AllocationRow& r : rows) {
            v.totals.payment += r.payment.value_or(Amount());
            v.totals.whTax += r.whTax.value_or(Amount());
            v.totals.discount += r.discount.value_or(Amount());
            v.totals.toParty += *r.totPayment;
        }
        return DocumentStore(db(), kind.document, 1).save(0, build::withItemKeys(db(), CashBankPosting::post(kind, v, context()))).tranNo;
    }

    // A return naming the item (of the document named, the opening balances
    // unless given), written by the store.
    qint64 returnOf(const DocumentKind& kind, DocumentPosting p, qint64 item, qint64 named = 0)
    {
        p.header.set(NamedDocuments::Named, named ? named : YearHeaders::openingHeader(db(), 1)).set(NamedDocuments::Item, item);
        return DocumentStore(db(), kind, 1).save(0, build::withItemKeys(db(), p)).tranNo;
    }

    // What Accounts Receivable (Payable) Aging lists for the party: number
    // and balance of each line, sorted.
    QStringList aging(bool payable, qint64 party) const
    {
        QStringList lines;
        const AgingQuery::Result r =
            AgingQuery::read(db(), payable ? OpenItemTable::Payable : OpenItemTable::Receivable, 1, day(60), {party, std::nullopt});
        for (const AgingQuery::Line& l : r.lines)
            lines << (payable ? l.VendorInvNo : QString::number(l.DocNo)) + u' ' + l.BalAmt.format(u"0.00");
        lines.sort();
        return lines;
    }
    Amount agingTotal(bool payable, qint64 party) const
    {
        Amount sum;
        for (const QString& l : aging(payable, party)) sum += *Amount::parse(l.section(u' ', 1));
        return sum;
    }
    // The party's balance in its ledger: debits less credits (a supplier's:
    // credits less debits) of the documents that stand.
    Amount ledger(bool payable, qint64 party) const
    {
        return Amount::fromVariant(scalar(QStringLiteral("SELECT COALESCE(SUM(COALESCE(s.Debit, 0) - COALESCE(s.Credit, 0)), 0) "
                                                         "FROM SubTransactions s INNER JOIN Transactions t ON t.TranNo = s.TranNo "
                                                         "WHERE s.AccCode = %1 AND t.FYID = 1 AND t.Cancel = 0")
                                              .arg(party)))
            * (payable ? -1 : 1);
    }

    // A return typed in its window: the party and one line of rods first,
    // then the returned number typed into its box and left.
    template <class Window>
    Window* typedNote(Window* w, const char* box, const char* number, qint64 party, const char* quantity, const char* rate)
    {
        if (!w || !ui::showActive(w)) return nullptr;
        ui::type(w, QStringLiteral("PartyCodeTxt"), QString::number(party));
        ui::leave(w->PartyCodeTxt);
        ui::typeInGrid(w->Grid, 0, ItemLineModel::ColItemCode, QStringLiteral("ROD"));
        ui::typeInGrid(w->Grid, 0, ItemLineModel::ColQuantity, QString::fromLatin1(quantity));
        ui::typeInGrid(w->Grid, 0, ItemLineModel::ColRate, QString::fromLatin1(rate));
        ui::type(w, QString::fromLatin1(box), QString::fromLatin1(number));
        ui::leave(ui::child<QLineEdit>(w, QString::fromLatin1(box)));
        ui::settle();
        return w;
    }

    // An older program's items alike made of one item: its own row keeps
    // `kept` of its amount, a copy of the row (a second item of the same
    // number, date and party in the same document) the rest. Nothing else
    // changes: the ledger holds the whole as before.
    qint64 splitItem(bool payable, qint64 item, const char* kept)
    {
        const QString table = NamedDocuments::openItemTable(payable);
        QStringList columns;
        Sql names(db(), QStringLiteral("SELECT name FROM pragma_table_info('%1') WHERE name <> 'Serial' ORDER BY cid").arg(table));
        names.exec();
        while (names.next()) columns << QStringLiteral("\"%1\"").arg(names.value(0).toString());
        Sql copy(db(), QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %1 WHERE Serial = :item").arg(table, columns.join(u", ")));
        copy.bind(QStringLiteral(":item"), item).exec();
        const qint64 twin = copy.lastInsertId();
        Sql rest(db(), QStringLiteral("UPDATE %1 SET TrAmount = TrAmount - :kept WHERE Serial = :twin").arg(table));
        rest.bind(QStringLiteral(":kept"), A(kept)).bind(QStringLiteral(":twin"), twin).exec();
        Sql own(db(), QStringLiteral("UPDATE %1 SET TrAmount = :kept WHERE Serial = :item").arg(table));
        own.bind(QStringLiteral(":kept"), A(kept)).bind(QStringLiteral(":item"), item).exec();
        return twin;
    }

    // Makes the rows a document wrote in the table one row, as an older
    // program wrote it: the first keeps the sums of every amount.
    void mergeRows(bool payable, qint64 tranNo)
    {
        const QString table = NamedDocuments::openItemTable(payable);
        const qint64 first = count(QStringLiteral("SELECT MIN(Serial) FROM %1 WHERE TranNo = %2").arg(table).arg(tranNo));
        Sql::run(db(), QStringLiteral("UPDATE %1 SET Payment = s.p, WHTax = s.w, Discount = s.d, TotPayment = s.t FROM "
                                      "(SELECT SUM(Payment) AS p, SUM(WHTax) AS w, SUM(Discount) AS d, SUM(TotPayment) AS t FROM %1 "
                                      "WHERE TranNo = %2) AS s WHERE Serial = %3")
                           .arg(table)
                           .arg(tranNo)
                           .arg(first));
        Sql::run(db(), QStringLiteral("DELETE FROM %1 WHERE TranNo = %2 AND Serial <> %3").arg(table).arg(tranNo).arg(first));
    }

    // The open-item rows of a document, each as the place of the item it
    // settles among `items` and its amounts: "1: 40.00 = 0.00 + 40.00 + 0.00
    // + 0.00" (total = money + returned + withholding tax + discount).
    QStringList rowsOf(bool payable, qint64 tranNo, const QList<qint64>& items) const
    {
        QStringList rows;
        Sql q(db(), QStringLiteral("SELECT RefSerial, TotPayment, Payment, \"Return\", WHTax, Discount FROM %1 WHERE TranNo = %2 "
                                   "ORDER BY Serial")
                        .arg(NamedDocuments::openItemTable(payable))
                        .arg(tranNo));
        q.exec();
        while (q.next()) {
            QStringList amounts;
            for (int c = 1; c < 6; ++c) amounts << Amount::fromVariant(q.value(c)).format(u"0.00");
            rows << QStringLiteral("%1: %2 = %3").arg(items.indexOf(q.value(0).toLongLong())).arg(amounts.first(),
                                                                                               amounts.mid(1).join(QStringLiteral(" + ")));
        }
        return rows;
    }

    // What each item holds open, in their order.
    QStringList openOfItems(bool payable, const QList<qint64>& items) const
    {
        QStringList open;
        for (const qint64 item : items) open << DocumentRules::openItemBalance(db(), payable, item).format(u"0.00");
        return open;
    }

    // The total a new receipt (payment) of the party takes on the number
    // typed into its first row, as its window fills it.
    QString offered(bool payable, qint64 party, const char* number)
    {
        CashBankVoucherForm* w = open(payable ? WindowNames::CashPayments : WindowNames::CashReceipts);
        if (!w) return {};
        chooseAccount(w->BankCode, AccCashInHand);
        chooseAccount(w->PartyCode, party);
        ui::typeCell(w->AgingGrid, 0, AllocationModel::ColInvoice, QString::fromLatin1(number));
        ui::settle();
        const QString total = ui::cell(w->AgingGrid, 0, AllocationModel::ColTotal);
        s.closeAllWindows();
        return total;
    }

    // The list a number typed opened, as it shows its rows: kind, number,
    // date, amount, open.
    OpenItemChooser* chooser() const { return qobject_cast<OpenItemChooser*>(s.host->find(OpenItemChooser::Name)); }
    static QStringList listed(OpenItemChooser* c)
    {
        QStringList rows;
        for (int r = 0; r < ui::rowCount(c->ItemsGrid); ++r) {
            QStringList cells;
            for (int col = 0; col < 5; ++col) cells << ui::cell(c->ItemsGrid, r, col);
            rows << cells.join(u'|');
        }
        return rows;
    }
};

// An older company holds, for a customer and for a supplier, three pairs of
// opening items alike (50.00 and 60.00 under one number and date), settled
// by number: less than the first twin (30.00, and a cancelled receipt of
// 60.00 that settles nothing), exactly the first (50.00), and more than the
// first (one row of 100.00 with 3.33 withholding tax, then a return of
// 5.25). After the upgrade the return stays on the first twin, which its
// header names and which holds it, and the receipts' rows fill each twin in
// order, up to what it holds, the row of 100.00 cut in two that add up as it
// did; none is open below zero, Aging lists what the ledger holds, and the
// cut receipt saves again as it stands.
TEST_F(TwinItems, AnOlderCompanySharesWhatSettledTwinOpeningItemsAmongThemInOrder)
{
    const QString on10 = typed(day(10));
    const QString on20 = typed(day(20));
    const auto pairs = [](const char* a, const char* b, const char* c, const QString& on) {
        QList<QStringList> rows;
        for (const char* number : {a, b, c}) {
            rows << QStringList{QString::fromLatin1(number), on, QStringLiteral("50")};
            rows << QStringList{QString::fromLatin1(number), on, QStringLiteral("60")};
        }
        return rows;
    };
    ASSERT_EQ(openingItems(OpenItemSide::invoices(), Abc, "ABC Traders", pairs("101", "102", "103", on10)), QStringLiteral("330.00"));
    ASSERT_EQ(openingItems(OpenItemSide::billsOf(), Xyz, "XYZ Supplies", pairs("OB-1", "OB-2", "OB-3", on20)), QStringLiteral("330.00"));
    openingLedger({{Abc, "ABC Traders", "330", nullptr}, {Xyz, "XYZ Supplies", nullptr, "330"}});

    struct Side {
        bool payable;
        CashBankKind kind;
        qint64 party;
        const char* name;
        const char* numbers[3];
        QDate date;
        QList<qint64> items;
        qint64 cut = 0;       // the voucher whose two rows become one of 100.00
        qint64 returned = 0;  // the return of the third number
    };
    QList<Side> sides = {
        {false, CashBankKind::cashReceipts(), Abc, "ABC Traders", {"101", "102", "103"}, day(10), openingRows(false, Abc)},
        {true, CashBankKind::cashPayments(), Xyz, "XYZ Supplies", {"OB-1", "OB-2", "OB-3"}, day(20), openingRows(true, Xyz)},
    };
    // As this program writes them, each row on one twin.
    for (Side& c : sides) {
        ASSERT_EQ(c.items.size(), 6);
        const auto on = [&](int number, int item, const char* total) {
            return row(c.payable, c.numbers[number], c.date, c.party, c.items[item], total);
        };
        cashVoucher(c.kind, c.party, c.name, day(25), {on(0, 0, "30")});
        cashVoucher(c.kind, c.party, c.name, day(25), {on(1, 2, "50")});
        c.cut = cashVoucher(c.kind, c.party, c.name, day(25), {on(2, 4, "50"), on(2, 5, "50")});
        cashVoucher(c.kind, c.party, c.name, day(26), {on(0, 1, "60")}, true);
        c.returned = c.payable ? returnOf(PurchaseKind::purchaseReturn().documentKind(),
                                          PurchasePosting::post(debitNote(1, Xyz, "XYZ Supplies", 1, QStringLiteral("OB-3"), day(20), "1", "5"),
                                                                context()),
                                          c.items[5])
                               : returnOf(SaleReturns::documentKind(),
                                          SaleReturnPosting::post(creditNote(1, Abc, "ABC Traders", 103, "1", "5"), context()), c.items[5]);
    }
    s.messages.expectNone();
    expectRuleHolds("as written");

    // The file as the older program left it: nothing names an item, and the
    // third voucher settled the third number in one row of 100.00.
    OlderCompany::takeBack(db(), 13);
    for (const Side& c : sides) {
        const QString table = NamedDocuments::openItemTable(c.payable);
        const qint64 first = count(QStringLiteral("SELECT MIN(Serial) FROM %1 WHERE TranNo = %2").arg(table).arg(c.cut));
        Sql merged(db(), QStringLiteral("UPDATE %1 SET Payment = :pay, WHTax = :tax, TotPayment = :total WHERE Serial = :serial").arg(table));
        merged.bind(QStringLiteral(":pay"), A("96.67")).bind(QStringLiteral(":tax"), A("3.33")).bind(QStringLiteral(":total"), A("100"));
        merged.bind(QStringLiteral(":serial"), first).exec();
        Sql::run(db(), QStringLiteral("DELETE FROM %1 WHERE TranNo = %2 AND Serial <> %3").arg(table).arg(c.cut).arg(first));
    }
    OlderCompany::moveForward(db());

    for (const Side& c : sides) {
        SCOPED_TRACE(c.name);
        // 101: 30.00 on the first, the cancelled 60.00 on none; 102: 50.00
        // fills the first; 103: the return takes 5.25 of the first, 100.00
        // fills the rest of it (44.75) and 55.25 of the second.
        const char* open[] = {"20", "60", "0", "60", "0", "4.75"};
        for (int i = 0; i < 6; ++i) EXPECT_EQ(DocumentRules::openItemBalance(db(), c.payable, c.items[i]), A(open[i])) << i;
        const QString table = NamedDocuments::openItemTable(c.payable);
        QStringList parts;
        Sql cut(db(), QStringLiteral("SELECT RefSerial, Payment, WHTax, TotPayment FROM %1 WHERE TranNo = %2 ORDER BY Serial").arg(table).arg(c.cut));
        cut.exec();
        while (cut.next()) {
            parts << QStringLiteral("%1: %2 + %3 = %4")
                         .arg(c.items.indexOf(cut.value(0).toLongLong()))
                         .arg(Amount::fromVariant(cut.value(1)).format(u"0.00"), Amount::fromVariant(cut.value(2)).format(u"0.00"),
                              Amount::fromVariant(cut.value(3)).format(u"0.00"));
        }
        EXPECT_EQ(parts, (QStringList{QStringLiteral("4: 43.26 + 1.49 = 44.75"), QStringLiteral("5: 53.41 + 1.84 = 55.25")}));
        EXPECT_EQ(count(QStringLiteral("SELECT RefSerial FROM Transactions WHERE TranNo = %1").arg(c.returned)), c.items[4]);
        EXPECT_EQ(count(QStringLiteral("SELECT RefSerial FROM %1 WHERE TranNo = %2").arg(table).arg(c.returned)), c.items[4]);

        const QString n0 = QString::fromLatin1(c.numbers[0]);
        EXPECT_EQ(aging(c.payable, c.party),
                  (QStringList{n0 + QStringLiteral(" 20.00"), n0 + QStringLiteral(" 60.00"), QString::fromLatin1(c.numbers[1]) + QStringLiteral(" 60.00"),
                               QString::fromLatin1(c.numbers[2]) + QStringLiteral(" 4.75")}));
        EXPECT_EQ(agingTotal(c.payable, c.party), ledger(c.payable, c.party));
    }
    expectRuleHolds("upgraded");

    // The voucher cut in two is saved again from its window as it stands.
    for (const Side& c : sides) {
        EXPECT_EQ(voucher(c.payable ? WindowNames::CashPayments : WindowNames::CashReceipts, c.party, {}, c.cut), c.cut);
        s.messages.expectNone();
        s.closeAllWindows();
    }
    expectRuleHolds("saved again");
}

// A customer's two opening invoices "101" alike, and a supplier's
// production run 1 (its charge open under "PRD 1") beside a bill whose
// supplier's number is "PRD 1": the number typed into a receipt's (a
// payment's) row takes neither. It lists just the two, with their kind,
// date, amount and what is open; closed with none chosen, the row keeps the
// number and the save is refused naming both, writing nothing; the F4 list
// shows their kinds too. Typed again, the one picked from the list is
// settled, its twin left as it was.
TEST_F(TwinItems, ANumberTypedInAReceiptOrPaymentRowThatNamesTwoItemsTakesTheOnePickedFromTheirList)
{
    openingTwins(OpenItemSide::invoices(), Abc, "ABC Traders", "101", day(10), "50", "60");
    openingLedger({{Abc, "ABC Traders", "110", nullptr}});
    build::item(db(), QStringLiteral("KIT"), QStringLiteral("Kit"));
    s.ctx.reloadInvList();
    const qint64 run = outsourcedRun(1, Xyz, "XYZ Supplies", "40");
    const qint64 bill = saveBill(rodBill(4, Xyz, "XYZ Supplies", QStringLiteral("PRD 1"), "3", "40", day(20))); // 126.00
    s.messages.expectNone();
    const QList<qint64> opening = openingRows(false, Abc);
    const qint64 runItem = count(QStringLiteral("SELECT Serial FROM AgingCr WHERE TranNo = %1").arg(run));
    const qint64 billItem = count(QStringLiteral("SELECT Serial FROM AgingCr WHERE TranNo = %1").arg(bill));

    const QString on10 = Dates::documentFormat(day(10));
    const QString on20 = Dates::documentFormat(day(20));
    const QString on25 = Dates::documentFormat(day(25));
    struct Case {
        QString window;
        bool payable;
        qint64 party;
        const char* number;
        QString prompt;
        QStringList listed;   // the list of the two, in their order
        QStringList kinds;    // what the F4 list shows of them
        QString refusal;
        int picked;           // the row picked
        qint64 pickedItem;
        qint64 twinItem;
    };
    const QList<Case> cases = {
        {WindowNames::CashReceipts, false, Abc, "101",
         QStringLiteral("Sale Invoice No. 101 names more than one open item of ABC Traders: choose the one this row settles."),
         {QStringLiteral("Opening invoice|101|%1|50.00|50.00").arg(typed(day(10))),
          QStringLiteral("Opening invoice|101|%1|60.00|60.00").arg(typed(day(10)))},
         {QStringLiteral("Opening invoice"), QStringLiteral("Opening invoice")},
         QStringLiteral("Sale Invoice No. 101 names more than one open item of ABC Traders: Opening invoice No. 101 dated %1 (50.00, "
                        "50.00 open) and Opening invoice No. 101 dated %1 (60.00, 60.00 open). Nothing was saved; choose the one it "
                        "settles from the list F4 opens in its row.")
             .arg(on10),
         1, opening.value(1), opening.value(0)},
        {WindowNames::CashPayments, true, Xyz, "prd 1",
         QStringLiteral("Purchase Invoice No. prd 1 names more than one open item of XYZ Supplies: choose the one this row settles."),
         {QStringLiteral("Bill|PRD 1|%1|126.00|126.00").arg(typed(day(20))),
          QStringLiteral("Production run|PRD 1|%1|40.00|40.00").arg(typed(day(25)))},
         {QStringLiteral("Bill"), QStringLiteral("Production run")},
         QStringLiteral("Purchase Invoice No. prd 1 names more than one open item of XYZ Supplies: Purchase Bill No. 4 dated %1 "
                        "(126.00, 126.00 open) and Production No. 1 dated %2 (40.00, 40.00 open). Nothing was saved; choose the one "
                        "it settles from the list F4 opens in its row.")
             .arg(on20, on25),
         0, billItem, runItem},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window.toStdString());
        CashBankVoucherForm* w = open(c.window);
        ASSERT_NE(w, nullptr);
        chooseAccount(w->BankCode, AccCashInHand);
        chooseAccount(w->PartyCode, c.party);

        ui::typeCell(w->AgingGrid, 0, AllocationModel::ColInvoice, QString::fromLatin1(c.number));
        ui::settle();
        QPointer<OpenItemChooser> list = chooser();
        ASSERT_FALSE(list.isNull());
        EXPECT_TRUE(list->isVisible());
        EXPECT_EQ(list->Prompt->text(), c.prompt);
        EXPECT_EQ(listed(list), c.listed);
        // Closed with none chosen: the row keeps the number and nothing else.
        ui::key(list->ItemsGrid, Qt::Key_Escape);
        ui::settle();
        EXPECT_TRUE(list.isNull() || !list->isVisible());
        EXPECT_EQ(ui::cell(w->AgingGrid, 0, AllocationModel::ColInvoice), QString::fromLatin1(c.number).trimmed());
        EXPECT_EQ(ui::cell(w->AgingGrid, 0, AllocationModel::ColDate), QString());
        EXPECT_EQ(ui::cell(w->AgingGrid, 0, AllocationModel::ColTotal), QString());

        const QList<qint64> counts = rowCounts();
        ui::click(w, QStringLiteral("SaveBttn"));
        s.messages.expectInformation(c.refusal, QStringLiteral("Cannot Save"));
        s.messages.expectNone();
        EXPECT_EQ(rowCounts(), counts);
        EXPECT_EQ(ui::cell(w->AgingGrid, 0, AllocationModel::ColInvoice), QString::fromLatin1(c.number).trimmed());

        // F4 lists them apart by their kind.
        PendingInvoicePicker* f4 = pressF4(w, 0);
        ASSERT_NE(f4, nullptr);
        QStringList kinds;
        for (int r = 0; r < ui::rowCount(f4->InvoicesGrid); ++r) kinds << ui::cell(f4->InvoicesGrid, r, 2);
        EXPECT_EQ(kinds, c.kinds);
        f4->close();
        ui::settle();

        // Typed again, one is picked from the list: the row takes it, and
        // the save settles it alone.
        ui::typeCell(w->AgingGrid, 0, AllocationModel::ColInvoice, QString::fromLatin1(c.number));
        ui::settle();
        list = chooser();
        ASSERT_FALSE(list.isNull());
        ui::doubleClickCell(list->ItemsGrid, c.picked, 0);
        ui::settle();
        EXPECT_EQ(w->AgingGrid->allocation()->rows().first().item, c.pickedItem);
        const Amount twin = DocumentRules::openItemBalance(db(), c.payable, c.twinItem);
        const qint64 before = w->LastSavedTranNo;
        ui::click(w, QStringLiteral("SaveBttn"));
        s.messages.expectNone();
        EXPECT_NE(w->LastSavedTranNo, before);
        EXPECT_EQ(DocumentRules::openItemBalance(db(), c.payable, c.pickedItem), Amount());
        EXPECT_EQ(DocumentRules::openItemBalance(db(), c.payable, c.twinItem), twin);
        s.closeAllWindows();
    }
    expectRuleHolds("settled");
}

// The twins of a credit note (two opening invoices "101" alike) and of a
// debit note (two opening bills "OB-9" alike): leaving the number box lists
// them; a save while none is chosen is refused naming both and keeps the
// note as typed; leaving the box again lists them again, and the one chosen
// is what the note returns.
TEST_F(TwinItems, AReturnOfANumberThatNamesTwinItemsReturnsTheOneChosenFromTheirList)
{
    openingTwins(OpenItemSide::invoices(), Abc, "ABC Traders", "101", day(10), "50", "60");
    openingTwins(OpenItemSide::billsOf(), Acme, "Acme Parts", "OB-9", day(20), "200", "300");
    openingLedger({{Abc, "ABC Traders", "110", nullptr}, {Acme, "Acme Parts", nullptr, "500"}});
    s.messages.expectNone();

    const QString on10 = Dates::documentFormat(day(10));
    const QString on20 = Dates::documentFormat(day(20));
    struct Case {
        const char* name;
        bool payable;
        qint64 party;
        std::function<DocumentEntryForm*()> type; // the note typed
        const char* box;
        QString prompt;
        QStringList listed;
        QString refusal;
        QList<qint64> items;
    };
    const QList<Case> cases = {
        {"credit note", false, Abc,
         [&]() -> DocumentEntryForm* {
             return typedNote(qobject_cast<SaleReturns*>(s.host->open(SaleReturns::Name, OpenMode::Child, RightSaleReturns)), "D1", "101",
                              Abc, "1", "5");
         },
         "D1", QStringLiteral("Sale Invoice No. 101 fits more than one invoice of the customer: choose the one this note returns."),
         {QStringLiteral("Opening invoice|101|%1|50.00|50.00").arg(typed(day(10))),
          QStringLiteral("Opening invoice|101|%1|60.00|60.00").arg(typed(day(10)))},
         QStringLiteral("Opening invoice No. 101 dated %1 (50.00, 50.00 open) and Opening invoice No. 101 dated %1 (60.00, 60.00 open) "
                        "fit this note and show the same number and date. Nothing was saved; choose the one it returns from their "
                        "list, which opens when you leave the \"Sale Invoice No.\" box.")
             .arg(on10),
         openingRows(false, Abc)},
        {"debit note", true, Acme,
         [&]() -> DocumentEntryForm* {
             const PurchaseKind& k = PurchaseKind::purchaseReturn();
             return typedNote(qobject_cast<PurchaseDocumentForm*>(s.host->open(k.windowName, OpenMode::Child, k.menuRight)), "D2", "1",
                              Acme, "1", "16");
         },
         "D2", QStringLiteral("Purchase No. 1 fits more than one bill of the vendor: choose the one this note returns."),
         {QStringLiteral("Opening bill|OB-9|%1|200.00|200.00").arg(typed(day(20))),
          QStringLiteral("Opening bill|OB-9|%1|300.00|300.00").arg(typed(day(20)))},
         QStringLiteral("Opening bill OB-9 dated %1 (200.00, 200.00 open) and Opening bill OB-9 dated %1 (300.00, 300.00 open) fit "
                        "this note and show the same number, vendor invoice number and date. Nothing was saved; choose the one it "
                        "returns from their list, which opens when you leave the \"Purchase No.\" box.")
             .arg(on20),
         openingRows(true, Acme)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentEntryForm* w = c.type();
        ASSERT_NE(w, nullptr);
        ui::settle();
        QPointer<OpenItemChooser> list = chooser();
        ASSERT_FALSE(list.isNull());
        EXPECT_EQ(list->Prompt->text(), c.prompt);
        EXPECT_EQ(listed(list), c.listed);
        list->close();
        ui::settle();

        w->findChild<QDateEdit*>(QStringLiteral("TrDate"))->setDate(day(40));
        const QList<qint64> counts = rowCounts();
        ui::click(w, QStringLiteral("SaveBttn"));
        s.messages.expectInformation(c.refusal, QStringLiteral("Cannot Save"));
        s.messages.expectNone();
        EXPECT_EQ(rowCounts(), counts);
        auto* box = ui::child<QLineEdit>(w, QString::fromLatin1(c.box));
        EXPECT_EQ(box->text(), QStringLiteral("%1").arg(c.payable ? 1 : 101));

        box->setFocus(Qt::TabFocusReason);
        ui::settle();
        ui::leave(box);
        ui::settle();
        list = chooser();
        ASSERT_FALSE(list.isNull());
        ui::doubleClickCell(list->ItemsGrid, 1, 0);
        ui::settle();
        ASSERT_TRUE(ReferenceLookup::named(box).has_value());
        EXPECT_EQ(ReferenceLookup::named(box)->item, c.items.value(1));
        if (c.payable) {
            EXPECT_EQ(ui::child<QLineEdit>(w, QStringLiteral("D1"))->text(), QStringLiteral("OB-9"));
        }

        const Amount first = DocumentRules::openItemBalance(db(), c.payable, c.items.value(0));
        const Amount second = DocumentRules::openItemBalance(db(), c.payable, c.items.value(1));
        ui::click(w, QStringLiteral("SaveBttn"));
        s.messages.expectNone();
        EXPECT_EQ(DocumentRules::openItemBalance(db(), c.payable, c.items.value(0)), first);
        EXPECT_LT(DocumentRules::openItemBalance(db(), c.payable, c.items.value(1)), second);
        const int type = c.payable ? TranPurchaseReturn : TranSaleReturn;
        EXPECT_EQ(count(QStringLiteral("SELECT RefSerial FROM Transactions WHERE TranType = %1").arg(type)), c.items.value(1));
        s.closeAllWindows();
    }
    expectRuleHolds("returned");
}

// Two logins on one company file: the first has a receipt of ABC Traders
// open while ABC's only open item of number 101 is an opening invoice; the
// second saves sale invoice 101 of ABC of the same date. The number typed
// in the first login's row now names both: it lists the opening invoice
// and the sale invoice apart by kind, and the one picked is settled.
TEST_F(TwinItems, TwoLoginsATwinSavedByTheOtherLoginIsListedBesideTheItemTheRowKnew)
{
    ASSERT_EQ(openingItems(OpenItemSide::invoices(), Abc, "ABC Traders", {{QStringLiteral("101"), typed(day(10)), QStringLiteral("50")}}),
              QStringLiteral("50.00"));
    openingLedger({{Abc, "ABC Traders", "50", nullptr}});
    CashBankVoucherForm* w = open(WindowNames::CashReceipts);
    ASSERT_NE(w, nullptr);
    chooseAccount(w->BankCode, AccCashInHand);
    chooseAccount(w->PartyCode, Abc);
    EXPECT_EQ(w->AgingGrid->allocation()->openItems().size(), 1);

    const QSqlDatabase theirs = secondLogin().ZELKconn;
    const qint64 invoice = DocumentStore(theirs, SaleInvoicesSimple::documentKind(), 1)
                               .save(0, build::withItemKeys(theirs, SaleInvoicePosting::post(rodInvoice(101, Abc, "ABC Traders", "2", "100"),
                                                                                           context())))
                               .tranNo;
    ASSERT_GT(invoice, 0);

    ui::typeCell(w->AgingGrid, 0, AllocationModel::ColInvoice, QStringLiteral("101"));
    ui::settle();
    QPointer<OpenItemChooser> list = chooser();
    ASSERT_FALSE(list.isNull());
    EXPECT_EQ(listed(list), (QStringList{QStringLiteral("Opening invoice|101|%1|50.00|50.00").arg(typed(day(10))),
                                         QStringLiteral("Sale invoice|101|%1|210.00|210.00").arg(typed(day(10)))}));
    ui::doubleClickCell(list->ItemsGrid, 1, 0);
    ui::settle();
    ui::click(w, QStringLiteral("SaveBttn"));
    s.messages.expectNone();
    EXPECT_EQ(DocumentRules::openBalance(db(), false, invoice), Amount());
    EXPECT_EQ(DocumentRules::openItemBalance(db(), false, openingRows(false, Abc).value(0)), A("50"));
    expectRuleHolds("two logins");
}

// The files of each version a program that settled by number wrote.
class TwinItemsOfOlderFile : public TwinItems, public ::testing::WithParamInterface<int> {};
// The files of each version a program that named no documents wrote.
class SettlementsOfOlderFile : public TwinItemsOfOlderFile {};

// An older company file holds, for a customer, opening invoices "200" alike
// of 40.00 each, "201" of 20.00 and "202" alike of 20.00 and 60.00, with a
// credit note of 50.00 against "200" and one against "202", which the older
// program took from the twins by number; for a supplier, opening bills
// "OB-200", "OB-201" and "OB-202" alike, with debit notes of 52.50. After the
// upgrade, from each version such a program wrote, the note of "200", which
// neither twin holds, settles all of the first and the rest of the second,
// in two rows that add up to its one row, its header naming the first; that
// of "202" goes whole to the twin that holds it, its header naming that one.
// No item is open below zero, Aging lists what the ledger holds, the next
// receipt (payment) is offered what is left of "200", and the notes reopen
// in their window and are saved again as they stand.
TEST_P(TwinItemsOfOlderFile, AReturnGoesWholeToATwinThatHoldsItElseIsCutOverThem)
{
    const auto items = [](const char* prefix, const QDate& on) {
        QList<QStringList> rows;
        for (const auto& [number, amount] : {std::pair{"200", "80"}, {"201", "20"}, {"202", "80"}})
            rows << QStringList{QString::fromLatin1(prefix) + QString::fromLatin1(number), typed(on), QString::fromLatin1(amount)};
        return rows;
    };
    ASSERT_EQ(openingItems(OpenItemSide::invoices(), Abc, "ABC Traders", items("", day(10))), QStringLiteral("180.00"));
    ASSERT_EQ(openingItems(OpenItemSide::billsOf(), Xyz, "XYZ Supplies", items("OB-", day(20))), QStringLiteral("180.00"));
    openingLedger({{Abc, "ABC Traders", "180", nullptr}, {Xyz, "XYZ Supplies", nullptr, "180"}});

    struct Side {
        bool payable;
        qint64 party;
        const char* prefix;
        QString window;
        int right;
        QStringList open;   // of "200" (twins), "201", "202" (twins), after the upgrade
        QStringList rows;   // the notes' rows
        QStringList aging;
        QString offered;
        QList<qint64> items;
        QList<qint64> notes;
    };
    const PurchaseKind& debit = PurchaseKind::purchaseReturn();
    QList<Side> sides = {
        {false, Abc, "", SaleReturns::Name, SaleReturns::ViewRight, {"0.00", "30.00", "20.00", "20.00", "10.00"},
         {"0: 40.00 = 0.00 + 40.00 + 0.00 + 0.00", "1: 10.00 = 0.00 + 10.00 + 0.00 + 0.00", "4: 50.00 = 0.00 + 50.00 + 0.00 + 0.00"},
         {"200 30.00", "201 20.00", "202 10.00", "202 20.00"}, "30.00", openingRows(false, Abc)},
        {true, Xyz, "OB-", debit.windowName, debit.openRight, {"0.00", "27.50", "20.00", "20.00", "7.50"},
         {"0: 40.00 = 0.00 + 40.00 + 0.00 + 0.00", "1: 12.50 = 0.00 + 12.50 + 0.00 + 0.00", "4: 52.50 = 0.00 + 52.50 + 0.00 + 0.00"},
         {"OB-200 27.50", "OB-201 20.00", "OB-202 20.00", "OB-202 7.50"}, "27.50", openingRows(true, Xyz)},
    };
    // As this program writes them, each against its number's one item.
    for (Side& c : sides) {
        ASSERT_EQ(c.items.size(), 3);
        for (const int i : {0, 2}) {
            const qint64 number = 200 + i;
            const qint64 docNo = c.notes.size() + 1;
            c.notes << (c.payable ? returnOf(debit.documentKind(),
                                             PurchasePosting::post(debitNote(docNo, Xyz, "XYZ Supplies", 1, QStringLiteral("OB-%1").arg(number),
                                                                             day(20), "1", "50"),
                                                                   context()),
                                             c.items[i])
                                  : returnOf(SaleReturns::documentKind(),
                                             SaleReturnPosting::post(creditNote(docNo, Abc, "ABC Traders", number, "1", "50", 0), context()),
                                             c.items[i]));
            ASSERT_GT(c.notes.last(), 0);
        }
    }
    s.messages.expectNone();

    // The older program's file: "200" is two items of 40.00 alike, "202"
    // two of 20.00 and 60.00.
    OlderCompany::takeBack(db(), GetParam());
    for (Side& c : sides) {
        c.items.append(splitItem(c.payable, c.items[2], "20"));
        c.items.insert(1, splitItem(c.payable, c.items[0], "40"));
    }
    OlderCompany::moveForward(db());
    // The program reads its lists once the start-up has moved the file
    // forward (which gives an older file's accounts and items their keys).
    s.ctx.reloadAccList();
    s.ctx.reloadInvList();

    const auto notesRows = [&](const Side& c) { return rowsOf(c.payable, c.notes[0], c.items) + rowsOf(c.payable, c.notes[1], c.items); };
    const QList<qint64> counts = rowCounts();
    for (const Side& c : sides) {
        SCOPED_TRACE(c.window.toStdString());
        EXPECT_EQ(openOfItems(c.payable, c.items), c.open);
        EXPECT_EQ(notesRows(c), c.rows);
        for (const auto& [note, item] : {std::pair{c.notes[0], c.items[0]}, {c.notes[1], c.items[4]}}) {
            EXPECT_EQ(count(QStringLiteral("SELECT RefSerial FROM Transactions WHERE TranNo = %1").arg(note)), item);
            EXPECT_EQ(count(QStringLiteral("SELECT RefTranNo FROM Transactions WHERE TranNo = %1").arg(note)),
                      YearHeaders::openingHeader(db(), 1));
        }
        EXPECT_EQ(aging(c.payable, c.party), c.aging);
        EXPECT_EQ(agingTotal(c.payable, c.party), ledger(c.payable, c.party));
        EXPECT_EQ(offered(c.payable, c.party, QByteArray(c.prefix).append("200").constData()), c.offered);
        s.messages.expectNone();
    }
    expectRuleHolds("upgraded");

    // The notes opened in their window and saved as they stand keep their
    // rows.
    for (const Side& c : sides) {
        SCOPED_TRACE(c.window.toStdString());
        for (const qint64 note : c.notes) {
            QWidget* w = OpenDocumentWindow(s.ctx, c.window, c.right, note);
            ASSERT_TRUE(w && ui::showActive(w));
            ui::click(w, QStringLiteral("SaveBttn"));
            s.messages.expectNone();
            s.closeAllWindows();
        }
        EXPECT_EQ(notesRows(c), c.rows);
        EXPECT_EQ(openOfItems(c.payable, c.items), c.open);
    }
    EXPECT_EQ(rowCounts(), counts);
    expectRuleHolds("saved again");

    // Cancelled by their tick, the notes settle nothing; the tick taken off
    // again, each stands as it stood, the note of "200" on both twins.
    const auto ticked = [&](const Side& c, bool cancelled) {
        for (const qint64 note : c.notes) {
            QWidget* w = OpenDocumentWindow(s.ctx, c.window, c.right, note);
            ASSERT_TRUE(w && ui::showActive(w));
            w->findChild<QCheckBox*>(QStringLiteral("CancelOption"))->setChecked(cancelled);
            ui::click(w, QStringLiteral("SaveBttn"));
            s.messages.expectNone();
            s.closeAllWindows();
        }
    };
    for (const Side& c : sides) {
        SCOPED_TRACE(c.window.toStdString());
        ticked(c, true);
        EXPECT_EQ(openOfItems(c.payable, c.items), QStringList({"40.00", "40.00", "20.00", "20.00", "60.00"}));
        EXPECT_EQ(aging(c.payable, c.party).size(), 5);
        EXPECT_EQ(agingTotal(c.payable, c.party), ledger(c.payable, c.party));
        ticked(c, false);
        EXPECT_EQ(notesRows(c), c.rows);
        EXPECT_EQ(openOfItems(c.payable, c.items), c.open);
        EXPECT_EQ(aging(c.payable, c.party), c.aging);
    }
    EXPECT_EQ(rowCounts(), counts);
    expectRuleHolds("cancelled and standing again");
}

// An older company file holds, for a customer, sale invoice 100 (3 rods at
// 10.00, 25.00 received with it: 5.00 open) beside an opening invoice "100"
// of its date (40.00), with a credit note of one rod (10.00) against
// invoice 100, which the older program took from them by number; for a
// supplier, bill 1 under the supplier's number "V-100" (31.50, 26.50 paid
// with it) beside an opening bill "V-100", with a debit note of one rod
// (10.50). After the upgrade the note's settlement sits on the opening item,
// the invoice (bill) holding too little of it; the note still names the
// invoice (bill) it took its rod back from, its header and its row, and
// counts against it: a second note of all three rods is refused. The note
// reopens and saves as it stands, and cancelled and taken out of
// cancellation stands as it stood.
TEST_P(TwinItemsOfOlderFile, AReturnKeepsNamingItsInvoiceWhenItsSettlementGoesToAnItemAlike)
{
    ASSERT_EQ(openingItems(OpenItemSide::invoices(), Abc, "ABC Traders", {{QStringLiteral("100"), typed(day(10)), QStringLiteral("40")}}),
              QStringLiteral("40.00"));
    ASSERT_EQ(openingItems(OpenItemSide::billsOf(), Xyz, "XYZ Supplies", {{QStringLiteral("V-100"), typed(day(20)), QStringLiteral("40")}}),
              QStringLiteral("40.00"));
    openingLedger({{Abc, "ABC Traders", "40", nullptr}, {Xyz, "XYZ Supplies", nullptr, "40"}});
    SaleInvoice sold = rodInvoice(100, Abc, "ABC Traders", "3", "10", 0);
    sold.received = A("25");
    sold.balance = A("5");
    PurchaseDocument bought = rodBill(1, Xyz, "XYZ Supplies", QStringLiteral("V-100"), "3", "10", day(20)); // 31.50
    bought.received = A("26.50");
    bought.balance = A("5");
    const qint64 invoice = saveInvoice(sold);
    const qint64 bill = saveBill(bought);
    ASSERT_GT(invoice, 0);
    ASSERT_GT(bill, 0);

    const PurchaseKind& debit = PurchaseKind::purchaseReturn();
    struct Side {
        bool payable;
        qint64 party;
        qint64 document;
        QString window;
        int right;
        DocumentKind kind;
        std::function<DocumentPosting(qint64 docNo, const char* quantity, const char* refund)> note;
        QString refusal;       // of the second note
        QStringList open;      // of the opening item and the invoice (bill), after the upgrade
        QString noteRow;       // the first note's row: the place of its item, and its amounts
        QList<qint64> items;   // the opening item, the invoice's (bill's)
        qint64 returned = 0;   // the first note
    };
    QList<Side> sides = {
        {false, Abc, invoice, SaleReturns::Name, SaleReturns::ViewRight, SaleReturns::documentKind(),
         [&](qint64 docNo, const char* quantity, const char* refund) {
             return SaleReturnPosting::post(creditNote(docNo, Abc, "ABC Traders", 100, quantity, "10", 0, refund), context());
         },
         QStringLiteral("Sale Invoice No. 100 sold 3 of Rod (ROD), and earlier returns took back 1 of them; this return cannot take back 3."),
         {"30.00", "5.00"}, QStringLiteral("0: 10.00 = 0.00 + 10.00 + 0.00 + 0.00")},
        {true, Xyz, bill, debit.windowName, debit.openRight, debit.documentKind(),
         [&](qint64 docNo, const char* quantity, const char* refund) {
             return PurchasePosting::post(debitNote(docNo, Xyz, "XYZ Supplies", 1, QStringLiteral("V-100"), day(20), quantity, "10", refund),
                                          context());
         },
         QStringLiteral("Purchase Bill No. 1 bought 3 of Rod (ROD), and earlier returns sent back 1 of them; this return cannot send back 3."),
         {"29.50", "5.00"}, QStringLiteral("0: 10.50 = 0.00 + 10.50 + 0.00 + 0.00")},
    };
    for (Side& c : sides) {
        c.items = openingRows(c.payable, c.party);
        ASSERT_EQ(c.items.size(), 1);
        c.items << count(QStringLiteral("SELECT Serial FROM %1 WHERE TranNo = %2").arg(NamedDocuments::openItemTable(c.payable)).arg(c.document));
        // This program can only write the note on the opening item, which
        // holds it; the older one took it by number.
        c.returned = returnOf(c.kind, c.note(1, "1", "0"), c.items[0]);
        ASSERT_GT(c.returned, 0);
    }
    s.messages.expectNone();

    OlderCompany::takeBack(db(), GetParam());
    // A program that named documents (version 13) named the invoice (bill)
    // of the number; an older one named nothing.
    for (const Side& c : sides) {
        if (GetParam() < 13) continue;
        Sql::run(db(), QStringLiteral("UPDATE Transactions SET RefTranNo = %1 WHERE TranNo = %2").arg(c.document).arg(c.returned));
        Sql::run(db(), QStringLiteral("UPDATE %1 SET RefTranNo = %2 WHERE TranNo = %3")
                           .arg(NamedDocuments::openItemTable(c.payable))
                           .arg(c.document)
                           .arg(c.returned));
    }
    OlderCompany::moveForward(db());
    s.ctx.reloadAccList();
    s.ctx.reloadInvList();

    const auto named = [&](const Side& c) {
        return QStringList{scalar(QStringLiteral("SELECT RefTranNo FROM Transactions WHERE TranNo = %1").arg(c.returned)).toString(),
                           scalar(QStringLiteral("SELECT RefSerial FROM Transactions WHERE TranNo = %1").arg(c.returned)).toString(),
                           scalar(QStringLiteral("SELECT group_concat(RefTranNo) FROM %1 WHERE TranNo = %2")
                                      .arg(NamedDocuments::openItemTable(c.payable))
                                      .arg(c.returned))
                               .toString()};
    };
    for (const Side& c : sides) {
        SCOPED_TRACE(c.window.toStdString());
        // Header: the invoice (bill) and its item; its row: the invoice (bill),
        // settling the opening item.
        const QStringList names{QString::number(c.document), QString::number(c.items[1]), QString::number(c.document)};
        EXPECT_EQ(named(c), names);
        EXPECT_EQ(rowsOf(c.payable, c.returned, c.items), QStringList{c.noteRow});
        EXPECT_EQ(openOfItems(c.payable, c.items), c.open);
        EXPECT_EQ(agingTotal(c.payable, c.party), ledger(c.payable, c.party));

        // A second note of all three rods, paid back in full, is refused.
        const QList<qint64> counts = rowCounts();
        EXPECT_EQ(refusalOf([&] { returnOf(c.kind, c.note(2, "3", c.payable ? "31.50" : "30"), c.items[1], c.document); }),
                  c.refusal + QStringLiteral(" Nothing was saved."));
        EXPECT_EQ(rowCounts(), counts);

        // Reopened and saved as it stands; cancelled; taken out of
        // cancellation.
        for (const int tick : {-1, 1, 0}) {
            QWidget* w = OpenDocumentWindow(s.ctx, c.window, c.right, c.returned);
            ASSERT_TRUE(w && ui::showActive(w));
            EXPECT_EQ(ui::child<QLineEdit>(w, QString::fromLatin1(c.payable ? "D2" : "D1"))->text(),
                      c.payable ? QStringLiteral("1") : QStringLiteral("100"));
            if (tick >= 0) w->findChild<QCheckBox*>(QStringLiteral("CancelOption"))->setChecked(tick == 1);
            ui::click(w, QStringLiteral("SaveBttn"));
            s.messages.expectNone();
            s.closeAllWindows();
            EXPECT_EQ(named(c), names) << tick;
            EXPECT_EQ(rowsOf(c.payable, c.returned, c.items), QStringList{c.noteRow}) << tick;
            EXPECT_EQ(openOfItems(c.payable, c.items), tick == 1 ? QStringList({"40.00", "5.00"}) : c.open) << tick;
            EXPECT_EQ(agingTotal(c.payable, c.party), ledger(c.payable, c.party)) << tick;
        }
    }
    expectRuleHolds("upgraded, saved again, cancelled and standing again");
}

// A customer's receipt 1 settled the opening invoices "100" of 60.00 and
// 70.00, and a cancelled credit note (paid back in full) returned "100";
// sale invoice 100 of the same date was saved after them; a supplier's
// payment, cancelled debit note and bill alike. An older company file of a
// program that named no documents opens with the receipt's (payment's) rows
// naming the opening items they settled, not the invoice (bill) made after
// them, nor nothing: the open items add up to the ledger. The note names
// the first opening item. The receipt (payment) saves again as it stands,
// and the note takes its tick off.
TEST_P(SettlementsOfOlderFile, ARowOfANumberNamesTheItemsOfDocumentsMadeBeforeItElseTheOpeningItems)
{
    const auto openings = [](const char* number, const QDate& on) {
        return QList<QStringList>{{QString::fromLatin1(number), typed(on), QStringLiteral("60")},
                                  {QString::fromLatin1(number), typed(on), QStringLiteral("70")}};
    };
    ASSERT_EQ(openingItems(OpenItemSide::invoices(), Abc, "ABC Traders", openings("100", day(10))), QStringLiteral("130.00"));
    ASSERT_EQ(openingItems(OpenItemSide::billsOf(), Xyz, "XYZ Supplies", openings("V-100", day(20))), QStringLiteral("130.00"));
    openingLedger({{Abc, "ABC Traders", "130", nullptr}, {Xyz, "XYZ Supplies", nullptr, "130"}});

    struct Side {
        bool payable;
        CashBankKind kind;
        qint64 party;
        const char* name;
        const char* number;
        QDate date;
        QStringList open; // of the opening items and the invoice (bill)
        QList<qint64> items;
        qint64 voucher = 0;
        qint64 note = 0;  // cancelled
    };
    QList<Side> sides = {
        {false, CashBankKind::cashReceipts(), Abc, "ABC Traders", "100", day(10), {"0.00", "0.00", "180.00"}},
        {true, CashBankKind::cashPayments(), Xyz, "XYZ Supplies", "V-100", day(20), {"0.00", "0.00", "210.00"}},
    };
    for (Side& c : sides) {
        c.items = openingRows(c.payable, c.party);
        ASSERT_EQ(c.items.size(), 2);
        c.voucher = cashVoucher(c.kind, c.party, c.name, day(22),
                                {row(c.payable, c.number, c.date, c.party, c.items[0], "60"), row(c.payable, c.number, c.date, c.party, c.items[1], "70")});
        ASSERT_GT(c.voucher, 0);
        if (c.payable) {
            PurchaseDocument d = debitNote(1, Xyz, "XYZ Supplies", 1, QStringLiteral("V-100"), day(20), "1", "10", "10.50");
            d.cancelled = true;
            c.note = returnOf(PurchaseKind::purchaseReturn().documentKind(), PurchasePosting::post(d, context()), c.items[0]);
        } else {
            SaleReturn n = creditNote(1, Abc, "ABC Traders", 100, "1", "10", 0, "10");
            n.cancelled = true;
            c.note = returnOf(SaleReturns::documentKind(), SaleReturnPosting::post(n, context()), c.items[0]);
        }
        ASSERT_GT(c.note, 0);
    }
    const qint64 invoice = saveInvoice(rodInvoice(100, Abc, "ABC Traders", "3", "60", 0));                      // 180.00
    const qint64 bill = saveBill(rodBill(1, Xyz, "XYZ Supplies", QStringLiteral("V-100"), "2", "100", day(20))); // 210.00
    ASSERT_GT(invoice, 0);
    ASSERT_GT(bill, 0);
    sides[0].items << count(QStringLiteral("SELECT Serial FROM AgingDr WHERE TranNo = %1").arg(invoice));
    sides[1].items << count(QStringLiteral("SELECT Serial FROM AgingCr WHERE TranNo = %1").arg(bill));
    s.messages.expectNone();
    expectRuleHolds("as written");

    OlderCompany::takeBack(db(), GetParam());
    OlderCompany::moveForward(db());
    s.ctx.reloadAccList();
    s.ctx.reloadInvList();

    const QStringList rows{QStringLiteral("0: 60.00 = 60.00 + 0.00 + 0.00 + 0.00"), QStringLiteral("1: 70.00 = 70.00 + 0.00 + 0.00 + 0.00")};
    for (const Side& c : sides) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rowsOf(c.payable, c.voucher, c.items), rows);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE TranNo = %2 AND RefTranNo = %3")
                            .arg(NamedDocuments::openItemTable(c.payable))
                            .arg(c.voucher)
                            .arg(YearHeaders::openingHeader(db(), 1))),
                  2);
        EXPECT_EQ(openOfItems(c.payable, c.items), c.open);
        EXPECT_EQ(agingTotal(c.payable, c.party), ledger(c.payable, c.party));
        EXPECT_EQ(count(QStringLiteral("SELECT RefTranNo FROM Transactions WHERE TranNo = %1").arg(c.note)), YearHeaders::openingHeader(db(), 1));
        EXPECT_EQ(count(QStringLiteral("SELECT RefSerial FROM Transactions WHERE TranNo = %1").arg(c.note)), c.items[0]);
    }
    expectRuleHolds("upgraded");
    for (const Side& c : sides) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(voucher(c.payable ? WindowNames::CashPayments : WindowNames::CashReceipts, c.party, {}, c.voucher), c.voucher);
        s.messages.expectNone();
        s.closeAllWindows();
        EXPECT_EQ(rowsOf(c.payable, c.voucher, c.items), rows);
        const PurchaseKind& debit = PurchaseKind::purchaseReturn();
        QWidget* w = OpenDocumentWindow(s.ctx, c.payable ? debit.windowName : SaleReturns::Name,
                                        c.payable ? debit.openRight : SaleReturns::ViewRight, c.note);
        ASSERT_TRUE(w && ui::showActive(w));
        w->findChild<QCheckBox*>(QStringLiteral("CancelOption"))->setChecked(false);
        ui::click(w, QStringLiteral("SaveBttn"));
        s.messages.expectNone();
        s.closeAllWindows();
        EXPECT_EQ(count(QStringLiteral("SELECT Cancel FROM Transactions WHERE TranNo = %1").arg(c.note)), 0);
    }
    expectRuleHolds("saved again");
}

INSTANTIATE_TEST_SUITE_P(Schemas, TwinItemsOfOlderFile, ::testing::Values(13, 12, 11, 10, 6),
                         [](const ::testing::TestParamInfo<int>& info) { return "Version" + std::to_string(info.param); });
INSTANTIATE_TEST_SUITE_P(Schemas, SettlementsOfOlderFile, ::testing::Values(12, 11, 10, 6),
                         [](const ::testing::TestParamInfo<int>& info) { return "Version" + std::to_string(info.param); });

// An older company file (version 12) holds, for a customer, sale invoice 100
// (30.00) beside three opening invoices "100" of its date (80.00, 100.00,
// 100.00), a receipt of 100.00 against "100" in one row and a credit note of
// 10.00 against the invoice; for a supplier, bill 1 (31.50) under the
// supplier's number "V-100" beside three opening bills "V-100" of its date, a
// payment of 100.00 in one row and a debit note of 10.50 against the bill.
// The older program settled them all by number. After the upgrade the note
// stays on the invoice (bill) its header names, which holds it, and the
// receipt (payment) fills the opening items in order: none is open below
// zero, Aging lists what the ledger holds, and both save again as they
// stand.
TEST_F(TwinItems, AnOlderFilesSettlementIsSharedOverTheInvoiceAndOpeningItemsOfItsNumber)
{
    const auto openings = [](const char* number, const QDate& on) {
        QList<QStringList> rows;
        for (const char* amount : {"80", "100", "100"}) rows << QStringList{QString::fromLatin1(number), typed(on), QString::fromLatin1(amount)};
        return rows;
    };
    ASSERT_EQ(openingItems(OpenItemSide::invoices(), Abc, "ABC Traders", openings("100", day(10))), QStringLiteral("280.00"));
    ASSERT_EQ(openingItems(OpenItemSide::billsOf(), Xyz, "XYZ Supplies", openings("V-100", day(20))), QStringLiteral("280.00"));
    openingLedger({{Abc, "ABC Traders", "280", nullptr}, {Xyz, "XYZ Supplies", nullptr, "280"}});
    const qint64 invoice = saveInvoice(rodInvoice(100, Abc, "ABC Traders", "1", "30", 0));
    const qint64 bill = saveBill(rodBill(1, Xyz, "XYZ Supplies", QStringLiteral("V-100"), "1", "30", day(20))); // 31.50
    ASSERT_GT(invoice, 0);
    ASSERT_GT(bill, 0);

    struct Side {
        bool payable;
        CashBankKind kind;
        qint64 party;
        const char* name;
        const char* number;
        QDate date;
        qint64 document;
        const char* leftOfDocument; // once the note took back 10.00 (10.50)
        QList<qint64> items; // the opening items, then the invoice's (bill's)
        QStringList open;
        QStringList voucherRows;
        QStringList noteRows;
        QStringList aging;
        qint64 voucher = 0;
        qint64 note = 0;
    };
    const PurchaseKind& debit = PurchaseKind::purchaseReturn();
    QList<Side> sides = {
        {false, CashBankKind::cashReceipts(), Abc, "ABC Traders", "100", day(10), invoice, "20", openingRows(false, Abc),
         {"0.00", "80.00", "100.00", "20.00"},
         {"0: 80.00 = 80.00 + 0.00 + 0.00 + 0.00", "1: 20.00 = 20.00 + 0.00 + 0.00 + 0.00"},
         {"3: 10.00 = 0.00 + 10.00 + 0.00 + 0.00"},
         {"100 100.00", "100 20.00", "100 80.00"}},
        {true, CashBankKind::cashPayments(), Xyz, "XYZ Supplies", "V-100", day(20), bill, "21", openingRows(true, Xyz),
         {"0.00", "80.00", "100.00", "21.00"},
         {"0: 80.00 = 80.00 + 0.00 + 0.00 + 0.00", "1: 20.00 = 20.00 + 0.00 + 0.00 + 0.00"},
         {"3: 10.50 = 0.00 + 10.50 + 0.00 + 0.00"},
         {"V-100 100.00", "V-100 21.00", "V-100 80.00"}},
    };
    for (Side& c : sides) {
        ASSERT_EQ(c.items.size(), 3);
        const QString table = NamedDocuments::openItemTable(c.payable);
        c.items << count(QStringLiteral("SELECT Serial FROM %1 WHERE TranNo = %2").arg(table).arg(c.document));
        // As this program writes them: the note on the invoice (bill), the
        // voucher settling what is left of it and the rest on the first
        // opening item.
        c.note = c.payable ? returnOf(debit.documentKind(),
                                      PurchasePosting::post(debitNote(1, Xyz, "XYZ Supplies", 1, QStringLiteral("V-100"), day(20), "1", "10"),
                                                            context()),
                                      c.items[3], c.document)
                           : returnOf(SaleReturns::documentKind(),
                                      SaleReturnPosting::post(creditNote(1, Abc, "ABC Traders", 100, "1", "10", 0), context()), c.items[3],
                                      c.document);
        AllocationRow onDocument = row(c.payable, c.number, c.date, c.party, c.items[3], c.leftOfDocument);
        onDocument.named = c.document;
        const Amount rest = A("100") - A(c.leftOfDocument);
        AllocationRow onOpening = row(c.payable, c.number, c.date, c.party, c.items[0], "0");
        onOpening.payment = onOpening.totPayment = rest;
        c.voucher = cashVoucher(c.kind, c.party, c.name, day(25), {onDocument, onOpening});
        ASSERT_GT(c.voucher, 0);
        ASSERT_GT(c.note, 0);
    }
    s.messages.expectNone();
    expectRuleHolds("as written");

    // The older program's file: nothing names a document, and the voucher
    // settled the number in one row of 100.00.
    OlderCompany::takeBack(db(), 12);
    for (const Side& c : sides) mergeRows(c.payable, c.voucher);
    OlderCompany::moveForward(db());

    for (const Side& c : sides) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(openOfItems(c.payable, c.items), c.open);
        EXPECT_EQ(rowsOf(c.payable, c.voucher, c.items), c.voucherRows);
        EXPECT_EQ(rowsOf(c.payable, c.note, c.items), c.noteRows);
        // Each row names the document of the item it settles.
        const QString table = NamedDocuments::openItemTable(c.payable);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 r INNER JOIN %1 o ON o.Serial = r.RefSerial WHERE r.TranNo IN (%2, %3) "
                                       "AND r.RefTranNo = o.TranNo")
                            .arg(table)
                            .arg(c.voucher)
                            .arg(c.note)),
                  3);
        EXPECT_EQ(count(QStringLiteral("SELECT RefTranNo FROM Transactions WHERE TranNo = %1").arg(c.note)), c.document);
        EXPECT_EQ(aging(c.payable, c.party), c.aging);
        EXPECT_EQ(agingTotal(c.payable, c.party), ledger(c.payable, c.party));
    }
    expectRuleHolds("upgraded");

    for (const Side& c : sides) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(voucher(c.payable ? WindowNames::CashPayments : WindowNames::CashReceipts, c.party, {}, c.voucher), c.voucher);
        s.messages.expectNone();
        s.closeAllWindows();
        QWidget* w = OpenDocumentWindow(s.ctx, c.payable ? debit.windowName : SaleReturns::Name,
                                        c.payable ? debit.openRight : SaleReturns::ViewRight, c.note);
        ASSERT_TRUE(w && ui::showActive(w));
        ui::click(w, QStringLiteral("SaveBttn"));
        s.messages.expectNone();
        s.closeAllWindows();
        EXPECT_EQ(openOfItems(c.payable, c.items), c.open);
    }
    expectRuleHolds("saved again");
}

// An older company file (version 13) holds twin opening items "300" of a
// customer (10.00 each) and "OB-300" of a supplier, each pair settled by one
// row of 20.00 that is all withholding tax (9.99) and discount (10.01). Cut
// over the twins, each part keeps every amount at or above zero and adds up:
// the discount's share gives way the cent the shares' rounding would take
// from the money. The voucher saves again as it stands.
TEST_F(TwinItems, AnOlderFilesRowCutOverTwinsKeepsEachAmountOfEachPartAtOrAboveZero)
{
    ASSERT_EQ(openingItems(OpenItemSide::invoices(), Abc, "ABC Traders",
                           {{QStringLiteral("300"), typed(day(10)), QStringLiteral("10")}, {QStringLiteral("300"), typed(day(10)), QStringLiteral("10")}}),
              QStringLiteral("20.00"));
    ASSERT_EQ(openingItems(OpenItemSide::billsOf(), Xyz, "XYZ Supplies",
                           {{QStringLiteral("OB-300"), typed(day(20)), QStringLiteral("10")},
                            {QStringLiteral("OB-300"), typed(day(20)), QStringLiteral("10")}}),
              QStringLiteral("20.00"));
    openingLedger({{Abc, "ABC Traders", "20", nullptr}, {Xyz, "XYZ Supplies", nullptr, "20"}});

    struct Side {
        bool payable;
        CashBankKind kind;
        qint64 party;
        const char* name;
        const char* number;
        QDate date;
        QList<qint64> items;
        qint64 voucher = 0;
    };
    QList<Side> sides = {
        {false, CashBankKind::cashReceipts(), Abc, "ABC Traders", "300", day(10), openingRows(false, Abc)},
        {true, CashBankKind::cashPayments(), Xyz, "XYZ Supplies", "OB-300", day(20), openingRows(true, Xyz)},
    };
    for (Side& c : sides) {
        ASSERT_EQ(c.items.size(), 2);
        const auto deductions = [&](int item, const char* tax, const char* discount) {
            AllocationRow r = row(c.payable, c.number, c.date, c.party, c.items[item], "10");
            r.payment = Amount();
            r.whTax = A(tax);
            r.discount = A(discount);
            return r;
        };
        c.voucher = cashVoucher(c.kind, c.party, c.name, day(25), {deductions(0, "5", "5"), deductions(1, "4.99", "5.01")});
        ASSERT_GT(c.voucher, 0);
    }
    s.messages.expectNone();
    OlderCompany::takeBack(db(), 13);
    for (const Side& c : sides) mergeRows(c.payable, c.voucher);
    OlderCompany::moveForward(db());

    const QStringList parts{QStringLiteral("0: 10.00 = 0.00 + 0.00 + 5.00 + 5.00"), QStringLiteral("1: 10.00 = 0.00 + 0.00 + 4.99 + 5.01")};
    for (const Side& c : sides) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rowsOf(c.payable, c.voucher, c.items), parts);
        EXPECT_EQ(openOfItems(c.payable, c.items), (QStringList{QStringLiteral("0.00"), QStringLiteral("0.00")}));
    }
    expectRuleHolds("upgraded");
    for (const Side& c : sides) {
        EXPECT_EQ(voucher(c.payable ? WindowNames::CashPayments : WindowNames::CashReceipts, c.party, {}, c.voucher), c.voucher);
        s.messages.expectNone();
        s.closeAllWindows();
        EXPECT_EQ(rowsOf(c.payable, c.voucher, c.items), parts);
    }
    expectRuleHolds("saved again");
}

// An older company file (version 13) holds a supplier's production run 1,
// whose outsourcing charge (40.00) stood as no open item then, and bill 1 of
// the run's date under the supplier's number "PRD 1" (126.00), with a
// payment of 166.00 against "PRD 1" in one row. Once the run's charge stands
// as an open item, the payment is shared over the bill and the charge.
TEST_F(TwinItems, AnOlderFilesPaymentIsSharedOverABillAndTheRunsChargeAlikeOnceTheChargeStands)
{
    build::item(db(), QStringLiteral("KIT"), QStringLiteral("Kit"));
    s.ctx.reloadInvList();
    const qint64 run = outsourcedRun(1, Xyz, "XYZ Supplies", "40");
    const qint64 bill = saveBill(rodBill(1, Xyz, "XYZ Supplies", QStringLiteral("PRD 1"), "3", "40", day(25))); // 126.00
    const qint64 runItem = count(QStringLiteral("SELECT Serial FROM AgingCr WHERE TranNo = %1").arg(run));
    const qint64 billItem = count(QStringLiteral("SELECT Serial FROM AgingCr WHERE TranNo = %1").arg(bill));
    AllocationRow onBill = row(true, "PRD 1", day(25), Xyz, billItem, "126");
    onBill.named = bill;
    AllocationRow onRun = row(true, "PRD 1", day(25), Xyz, runItem, "40");
    onRun.named = run;
    const qint64 payment = cashVoucher(CashBankKind::cashPayments(), Xyz, "XYZ Supplies", day(26), {onBill, onRun});
    ASSERT_GT(payment, 0);
    s.messages.expectNone();

    OlderCompany::takeBack(db(), 13);
    mergeRows(true, payment);
    OlderCompany::moveForward(db());

    const qint64 charge = count(QStringLiteral("SELECT Serial FROM AgingCr WHERE TranNo = %1").arg(run));
    ASSERT_GT(charge, 0);
    EXPECT_EQ(rowsOf(true, payment, {billItem, charge}),
              (QStringList{QStringLiteral("0: 126.00 = 126.00 + 0.00 + 0.00 + 0.00"), QStringLiteral("1: 40.00 = 40.00 + 0.00 + 0.00 + 0.00")}));
    EXPECT_EQ(openOfItems(true, {billItem, charge}), (QStringList{QStringLiteral("0.00"), QStringLiteral("0.00")}));
    EXPECT_EQ(aging(true, Xyz), QStringList());
    EXPECT_EQ(agingTotal(true, Xyz), ledger(true, Xyz));
    expectRuleHolds("upgraded");
}
