#include "core/documents/ReturnedItems.h"
#include "data/Codes.h"
#include "data/Sql.h"
#include "data/YearHeaders.h"
#include "support/Builders.h"
#include "support/TempCompany.h"

#include <gtest/gtest.h>

namespace {

constexpr qint64 CustomerA = 12001001;
constexpr qint64 CustomerB = 12001002;
constexpr qint64 SupplierS = 21001001;
constexpr qint64 SupplierT = 21001002;

} // namespace

// What a return window's number names, sale side and supplier side: the
// year's standing invoice (bill) of the number or its opening items, told
// apart by the note's party, date and supplier's number; several items the
// note cannot tell apart (an invoice beside an opening item of its number
// too) are undecided, saying why and listing them to choose from; one chosen
// before is found again by its identity alone.
TEST(ReturnedItems, ANumberNamesTheItemTheNoteCanTellApartOrIsUndecidedSayingWhy)
{
    TempCompany c;
    const QSqlDatabase db = c.db();
    const QDate d = build::yearStart(db);
    const qint64 header = YearHeaders::openingHeader(db, 1);
    const auto document = [&](int type, qint64 docNo, qint64 party, const QDate& date, const QString& vendor = {}, bool cancelled = false) {
        build::Document doc;
        doc.type = type;
        doc.docNo = docNo;
        doc.date = date;
        doc.partyCode2 = party;
        doc.d1 = vendor;
        doc.cancelled = cancelled;
        const qint64 tranNo = build::document(db, doc);
        if (!cancelled) build::openItemRow(db, {tranNo, docNo, vendor, date, party, type, Amount::fromUnits(100)}, type == TranPurchaseBill);
        return tranNo;
    };
    const auto opening = [&](qint64 docNo, qint64 party, const QDate& date, const QString& vendor = {}) {
        const bool payable = !vendor.isEmpty();
        build::openItemRow(db, {header, docNo, vendor, date, party, TranOpeningBalance, Amount::fromUnits(100)}, payable);
        return Sql(db, QStringLiteral("SELECT MAX(Serial) FROM %1").arg(payable ? QStringLiteral("AgingCr") : QStringLiteral("AgingDr")))
            .scalar()
            .toLongLong();
    };
    const qint64 invoice5 = document(TranSaleInvoice, 5, CustomerA, d.addDays(10));
    const qint64 opening5 = opening(5, CustomerA, d.addDays(3));
    const qint64 opening7a = opening(7, CustomerA, d.addDays(3));
    const qint64 opening7b = opening(7, CustomerB, d.addDays(3));
    opening(8, CustomerA, d.addDays(4));
    opening(8, CustomerA, d.addDays(4));
    document(TranSaleInvoice, 9, CustomerA, d.addDays(10), {}, true);
    const qint64 bill1 = document(TranPurchaseBill, 1, SupplierT, d.addDays(20), QStringLiteral("T-1"));
    opening(1, SupplierS, d.addDays(2), QStringLiteral("OB-1"));
    const qint64 openingOB2 = opening(1, SupplierS, d.addDays(2), QStringLiteral("OB-2"));

    struct Case {
        const char* name;
        bool payable;
        qint64 docNo;
        ReturnedItems::Shown shown;
        qint64 item;           // the item found; 0: none
        const char* undecided; // the start of why none is taken
        QStringList choices = {}; // the kinds of the items listed to choose from
    };
    const qint64 ownOf5 = Sql(db, QStringLiteral("SELECT Serial FROM AgingDr WHERE TranNo = %1").arg(invoice5)).scalar().toLongLong();
    const qint64 ownOf1 = Sql(db, QStringLiteral("SELECT Serial FROM AgingCr WHERE TranNo = %1").arg(bill1)).scalar().toLongLong();
    const QList<Case> cases = {
        {"an invoice and an opening item of its number", false, 5, {CustomerA, {}, {}}, 0, "Sale Invoice No. 5 dated",
         {QStringLiteral("Sale invoice"), QStringLiteral("Opening invoice")}},
        {"the opening item the note's date shows", false, 5, {CustomerA, d.addDays(3), {}}, opening5, nullptr},
        {"the invoice the note's date shows", false, 5, {CustomerA, d.addDays(10), {}}, ownOf5, nullptr},
        {"opening items of two customers, none chosen", false, 7, {}, 0, "Sale invoice No. 7 is open for more than one customer"},
        {"the note's customer's", false, 7, {CustomerB, {}, {}}, opening7b, nullptr},
        {"the first of another customer's, which the save refuses", false, 7, {CustomerA + 5, {}, {}}, opening7a, nullptr},
        {"two opening items alike", false, 8, {CustomerA, d.addDays(4), {}}, 0, "Opening invoice No. 8 dated",
         {QStringLiteral("Opening invoice"), QStringLiteral("Opening invoice")}},
        {"a cancelled invoice", false, 9, {CustomerA, {}, {}}, 0, nullptr},
        {"no such number", false, 10, {}, 0, nullptr},
        {"a bill of another supplier before opening bills", true, 1, {}, ownOf1, nullptr},
        {"opening bills the supplier's number does not tell apart", true, 1, {SupplierS, {}, {}}, 0, "Opening bill OB-1 dated",
         {QStringLiteral("Opening bill"), QStringLiteral("Opening bill")}},
        {"the opening bill of the supplier's number", true, 1, {SupplierS, {}, QStringLiteral(" ob-2 ")}, openingOB2, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const ReturnedItems::Found found = ReturnedItems::lookUp(db, k.payable, 1, k.docNo, k.shown);
        EXPECT_EQ(found.item ? found.item->named.item : 0, k.item);
        if (k.undecided) {
            EXPECT_TRUE(found.undecided.startsWith(QString::fromLatin1(k.undecided))) << found.undecided.toStdString();
        } else {
            EXPECT_EQ(found.undecided, QString());
        }
        QStringList kinds;
        for (const ItemChoice::Candidate& i : found.choices) kinds << ItemChoice::kindOf(k.payable, i.type);
        EXPECT_EQ(kinds, k.choices);
        // One found is found again by its identity.
        if (found.item) {
            const std::optional<ReturnedItems::Item> again = ReturnedItems::chosen(db, k.payable, 1, found.item->named);
            ASSERT_TRUE(again.has_value());
            EXPECT_EQ(again->named.item, k.item);
        }
    }

    // Chosen, an opening item is found by its own row whatever it shows
    // now, and not once it is gone.
    Sql::run(db, QStringLiteral("UPDATE AgingDr SET DocNo = 55 WHERE Serial = %1").arg(opening7b));
    EXPECT_EQ(ReturnedItems::chosen(db, false, 1, {header, opening7b})->docNo, 55);
    Sql::run(db, QStringLiteral("DELETE FROM AgingDr WHERE Serial = %1").arg(opening7b));
    EXPECT_FALSE(ReturnedItems::chosen(db, false, 1, {header, opening7b}).has_value());
}
