#include "PurchaseFixture.h"

#include "common/controls/AmountEntryBox.h"

#include <functional>

namespace {

class PurchaseChecksWindow : public PurchaseKindFixture {};

struct Case {
    const char* name;
    std::function<void(PurchaseDocumentForm*, PurchaseFixture&)> spoil;
    QString bill;    // the bill's refusal
    QString ret;     // the return's (empty: the bill's)
};


} // namespace

INSTANTIATE_TEST_SUITE_P(Kinds, PurchaseChecksWindow,
                         ::testing::Values(PurchaseKind::Which::Bill, PurchaseKind::Which::Return), purchaseKindName);

// Each fault on an otherwise good document is refused with its own text,
// titled "Cannot Save", and nothing is written.
TEST_P(PurchaseChecksWindow, EachFaultIsRefusedInOrderAndNothingIsWritten)
{
    purchase(type(), 5);
    const auto dateOf = [](PurchaseDocumentForm* w, const QDate& d) { w->TrDate->setDate(d); };
    const QList<Case> cases = {
        {"duplicate number", [](PurchaseDocumentForm* w, PurchaseFixture&) { ui::type(w, QStringLiteral("DocNo"), QStringLiteral("5")); },
         QStringLiteral("This Serial No. already exists. Saving this would create duplicate values.")},
        {"before the year",
         [&](PurchaseDocumentForm* w, PurchaseFixture&) { dateOf(w, s.ctx.FYStart.addDays(-1)); },
         QStringLiteral("Transaction date cannot be before starting date of financial year.")},
        {"after the year, without a vendor", // only the first fault is told
         [&](PurchaseDocumentForm* w, PurchaseFixture&) {
             dateOf(w, s.ctx.FYEnd.addDays(1));
             chooseVendor(w, QString());
         },
         QStringLiteral("Transaction date cannot be after ending date of financial year.")},
        {"no number", [](PurchaseDocumentForm* w, PurchaseFixture&) { w->DocNo->clear(); },
         QStringLiteral("Serial number must be a numeric figure.")},
        {"returned bill not a number", [](PurchaseDocumentForm* w, PurchaseFixture&) {
             ui::type(w, QStringLiteral("D2"), QStringLiteral("17a"));
             chooseVendor(w, QString());
         },
         QString(), QStringLiteral("Purchase number must be a numeric figure.")},
        {"returned bill empty", [](PurchaseDocumentForm* w, PurchaseFixture&) { w->D2->clear(); }, QString(),
         QStringLiteral("Purchase number must be a numeric figure.")},
        {"no vendor invoice", [](PurchaseDocumentForm* w, PurchaseFixture&) { w->D1->clear(); },
         QStringLiteral("Select correct vendor invoice number.")},
        {"no expense account", [](PurchaseDocumentForm* w, PurchaseFixture&) {
             ui::type(w, QStringLiteral("IncomeCode"), QStringLiteral("99"));
             ui::leave(w->IncomeCode);
         },
         QStringLiteral("Select a correct expense account.")},
        {"no vendor", [](PurchaseDocumentForm* w, PurchaseFixture&) { chooseVendor(w, QString()); },
         QStringLiteral("Select a correct vendor. You may select Account Code '21001001' for a Retail / Cash Purchase."),
         QStringLiteral("Select a correct vendor. You may select Account Code '21001001' for a Retail / Cash Purchase Return.")},
        {"retail vendor with a balance", [](PurchaseDocumentForm* w, PurchaseFixture&) {
             chooseVendor(w, QStringLiteral("21001001"));
             ui::type(w, QStringLiteral("Received"), QStringLiteral("26.24"));
         },
         QStringLiteral("Select a correct vendor to give credit for balance amount. Credit cannot be given to a Retail / "
                        "Cash Purchase Account."),
         QStringLiteral("Select a correct vendor to give debit for balance amount. Debit cannot be given to a Retail / "
                        "Cash Purchase account.")},
        {"location not listed", [](PurchaseDocumentForm* w, PurchaseFixture&) {
             ui::type(w, QStringLiteral("LocationList"), QStringLiteral("Nowhere"));
         },
         QStringLiteral("Select a correct location of inventory.")},
        {"location empty", [](PurchaseDocumentForm* w, PurchaseFixture&) { w->LocationList->setEditText(QString()); },
         QStringLiteral("Select a correct location of inventory.")},
        {"job not listed", [](PurchaseDocumentForm* w, PurchaseFixture&) {
             ui::type(w, QStringLiteral("JobList"), QStringLiteral("J-9"));
         },
         QStringLiteral("Select a correct job or leave it blank if you do not want to save a job reference.")},
        {"employee not listed", [](PurchaseDocumentForm* w, PurchaseFixture&) {
             ui::type(w, QStringLiteral("EmpList"), QStringLiteral("Nobody"));
         },
         QStringLiteral("Select a correct employee or leave it blank if you do not want to save an employee reference.")},
        {"paid a cent above the total", [](PurchaseDocumentForm* w, PurchaseFixture&) {
             ui::type(w, QStringLiteral("Received"), QStringLiteral("26.26"));
         },
         QStringLiteral("Amount paid cannot be greater then the total payable."),
         QStringLiteral("Amount received cannot be greater then the total receivable.")},
        {"net total below zero", [](PurchaseDocumentForm* w, PurchaseFixture&) {
             ui::type(w, QStringLiteral("Discount"), QStringLiteral("30"));
         },
         QStringLiteral("Net total cannot be less than zero.")},
    };

    PurchaseDocumentForm* w = open(kind());
    const qint64 before = scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions")).toLongLong();
    for (const Case& c : cases) {
        const QString expected = kind().isBill() ? c.bill : (c.ret.isEmpty() ? c.bill : c.ret);
        if (expected.isEmpty()) continue; // a return's own check
        ui::click(w, QStringLiteral("CancelBttn")); // a new document
        fillHeader(w);
        // One line worth 25.00: 25.00 + 1.25 VAT.
        addLine(w, 0, QStringLiteral("ROD"), QStringLiteral("2"), QStringLiteral("12.50"));
        w->TrDate->setDate(s.ctx.FYStart.addDays(3));
        ASSERT_EQ(w->NetTotal->text(), QStringLiteral("26.25")) << c.name;
        c.spoil(w, *this);
        ui::click(w, QStringLiteral("SaveBttn"));
        s.messages.expectInformation(expected, QStringLiteral("Cannot Save"));
        s.messages.expectNone();
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions")).toLongLong(), before) << c.name;
        EXPECT_EQ(w->RecordMode, -1) << c.name;
        if (QString::fromLatin1(c.name) == u"duplicate number") {
            EXPECT_EQ(ui::focusedName(), QStringLiteral("DocNo"));
        }
    }
}
