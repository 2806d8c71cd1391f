// What every document window does with a stored document it opens,
// whatever wrote it: the next new document starts as a fresh window's does
// (nothing the stored one filled into a box the window keeps hidden stays
// with it), and a Print or Voucher of the document left as opened writes
// nothing.

#include "app/Registrations.h"
#include "common/documents/DocumentEntryForm.h"
#include "common/documents/OpenDocumentWindow.h"
#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/RightIds.h"
#include "data/Sql.h"
#include "support/Builders.h"
#include "support/MainSession.h"
#include "support/MasterWindows.h"
#include "support/TestSession.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>

namespace {

// Both tests walk one table of document windows. For a row, filledDocument builds a document and
// then overwrites its Transactions row by direct SQL, OpenDocumentWindow shows it, and the test
// clicks a button and compares a snapshot from before with one from after: hidden box contents in
// the first test, table rows in the second. The rows of a test share one session and database, so
// stored documents pile up from row to row.
int menuRight(const QString& window) { return MainSession::menuRight(window); }

struct DocumentWindow {
    QString window;
    int tranType;
    int viewRight;
};

// Rows differ by window, not by type or right: two windows open TranSaleInvoice, and the two
// adjustment windows share one view right. A window left out of this list is tested by neither
// test.
QList<DocumentWindow> documentWindows()
{
    namespace W = WindowNames;
    return {
        {W::SaleInvoicesSimple, TranSaleInvoice, RightViewSaleInvoices},
        {W::SaleInvoicesPOS, TranSaleInvoice, RightViewPOSInvoices},
        {W::SaleReturns, TranSaleReturn, RightViewSaleReturns},
        {W::Quotations, TranQuotation, RightViewQuotations},
        {W::SaleOrders, TranSaleOrder, RightViewSaleOrders},
        {W::DeliveryChallans, TranDeliveryChallan, RightViewDeliveryChallans},
        {W::GatePassesOut, TranOutwardGatePass, RightViewOutwardGatePasses},
        {W::PurchaseOrders, TranPurchaseOrder, RightViewPurchaseOrders},
        {W::GatePassesIn, TranInwardGatePass, RightViewInwardGatePasses},
        {W::PurchaseBillsSimple, TranPurchaseBill, RightViewPurchases},
        {W::PurchaseReturns, TranPurchaseReturn, RightViewPurchaseReturns},
        {W::CashReceipts, TranCashReceipt, RightViewCashReceipts},
        {W::BankReceipts, TranBankReceipt, RightViewBankReceipts},
        {W::CashPayments, TranCashPayment, RightViewCashPayments},
        {W::BankPayments, TranBankPayment, RightViewBankPayments},
        {W::GeneralJournal, TranGeneralJournal, RightViewGeneralJournal},
        {W::AddInventory, TranAddAdjustment, RightViewAdjustments},
        {W::ReduceInventory, TranReduceAdjustment, RightViewAdjustments},
        {W::InventoryTransfers, TranInventoryTransfer, RightViewTransfers},
        {W::Production, TranProduction, RightViewProduction},
    };
}

// What the boxes a window does not show hold (the parts of grids, lists and
// date boxes aside), by name.
QStringList hiddenBoxes(QWidget* window)
{
    QStringList out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // isVisibleTo asks whether the widget would show if the window did, so a box counts as
        // hidden when a container around it is hidden too. Unnamed widgets are skipped because the
        // name is what tells the entries apart.
        if (w->isVisibleTo(window) || w->objectName().isEmpty()) continue;
        bool part = false;
        // Climbs to the window looking for an owner, so the line edit inside an editable combo box
        // is not listed apart from the combo, which reports its own text below.
        for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
            part = part || qobject_cast<QAbstractItemView*>(p) || qobject_cast<QAbstractSpinBox*>(p) || qobject_cast<QComboBox*>(p);
        if (part) continue;
        // Each entry reads name=value, with 1 or 0 for a checkable button. Other kinds of widget,
        // labels for instance, add nothing.
        if (auto* b = qobject_cast<QLineEdit*>(w)) out << w->objectName() + u'=' + b->text();
        else if (auto* n = qobject_cast<QPlainTextEdit*>(w)) out << w->objectName() + u'=' + n->toPlainText();
        else if (auto* c = qobject_cast<QComboBox*>(w)) out << w->objectName() + u'=' + c->currentText();
        else if (auto* a = qobject_cast<QAbstractButton*>(w); a && a->isCheckable())
            out << w->objectName() + u'=' + (a->isChecked() ? u'1' : u'0');
    }
    // Sorted so that two snapshots compare equal whatever order the children were found in.
    out.sort();
    return out;
}

class StoredDocuments : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerAllWindows(*s.host);
        build::customer(db(), 12001005, QStringLiteral("Harbour Stores"));
        build::account(db(), 21001005, QStringLiteral("Delta Supplies"));
        build::account(db(), 11001001, QStringLiteral("City Bank"));
        build::item(db(), QStringLiteral("PEN01"), QStringLiteral("Blue Pen"));
        yard = build::location(db(), QStringLiteral("Yard"));
        job = build::job(db(), 7, QStringLiteral("Shop fitting"));
        employee = build::employee(db(), QStringLiteral("Sam Clerk"));
        // The accounts and items above went straight into the database, so the session's lists are
        // reloaded before any window opens.
        s.ctx.reloadAccList();
        s.ctx.reloadInvList();
    }
    void TearDown() override { s.closeAllWindows(); }

    QSqlDatabase db() const { return s.db(); }

    // A stored document of the kind whose every text column holds something
    // a new document never starts with, naming the second location, a job
    // and an employee.
    qint64 filledDocument(const DocumentWindow& d)
    {
        build::Document doc;
        doc.type = d.tranType;
        // Sale invoices and returns carry 40001001 as the first party and the customer as the
        // second; the other kinds carry the customer in both.
        doc.partyCode = d.tranType == TranSaleInvoice || d.tranType == TranSaleReturn ? 40001001 : 12001005;
        doc.partyCode2 = 12001005;
        doc.total = Amount::fromUnits(10);
        doc.stock = {{QStringLiteral("PEN01"), std::nullopt, Amount::fromUnits(1), Amount::fromUnits(10)}};
        doc.postings = {{12001005, Amount::fromUnits(10), std::nullopt}, {40001001, std::nullopt, Amount::fromUnits(10)}};
        const qint64 tran = build::document(db(), doc);
        QStringList sets;
        // The columns come from the live schema, so a text column added to Transactions later is
        // filled without a change here.
        Sql info(db(), QStringLiteral("SELECT name, type FROM pragma_table_info('Transactions')"));
        info.exec();
        while (info.next()) {
            const QString name = info.value(0).toString();
            if (info.value(1).toString().compare(QStringLiteral("TEXT"), Qt::CaseInsensitive) != 0) continue;
            // Dates and times keep what the builder stored, since '2' would not read as either.
            if (name == QStringLiteral("TranDate") || name.startsWith(QStringLiteral("Time"))) continue;
            sets << QStringLiteral("\"%1\" = '2'").arg(name);
        }
        // The till lists only its own sales.
        if (d.window == WindowNames::SaleInvoicesPOS) sets << QStringLiteral("Text12 = '0'");
        // Must follow the loop: when a column is set twice in one UPDATE, SQLite keeps the
        // rightmost value, so this bank account replaces the '2' given to Text4. The till's Text12
        // relies on the same rule.
        sets << QStringLiteral("Text4 = '11001001'");
        // arg fills every place with the same number, so yard goes into both locations and job
        // into both job columns.
        sets << QStringLiteral("LocationFrom = %1, LocationTo = %1, JobIDFrom = %2, JobIDTo = %2, EmpID = %3")
                    .arg(yard)
                    .arg(job)
                    .arg(employee);
        // The joined list is put in first, so it must hold no % marker of its own, or the second
        // arg would fill that as well.
        Sql::run(db(), QStringLiteral("UPDATE Transactions SET %1 WHERE TranNo = %2").arg(sets.join(QStringLiteral(", "))).arg(tran));
        return tran;
    }

    qint64 yard = 0;
    qint64 job = 0;
    qint64 employee = 0;
    TestSession s;
};

} // namespace

TEST_F(StoredDocuments, ANewDocumentAfterAStoredOneStartsAsInAFreshWindow)
{
    for (const DocumentWindow& d : documentWindows()) {
        SCOPED_TRACE(d.window.toStdString());
        auto* w = qobject_cast<DocumentEntryForm*>(s.host->open(d.window, OpenMode::Child, menuRight(d.window)));
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(ui::showActive(w));
        // Taken before any stored document is loaded; this is the state the window has to return
        // to.
        const QStringList fresh = hiddenBoxes(w);

        const qint64 tran = filledDocument(d);
        // The stored document must load into this same window. In a second window, nothing could
        // be left over from the first and the comparison would prove nothing.
        ASSERT_EQ(OpenDocumentWindow(s.ctx, d.window, d.viewRight, tran), w);
        ASSERT_EQ(w->TranNo->text(), QString::number(tran));
        s.messages.clear(); // what a window says of a document of test rows is not looked at here
        ui::click(w, QStringLiteral("AddBttn"));
        EXPECT_EQ(w->RecordMode, -1);
        QStringList after = hiddenBoxes(w);
        // The number offered may move on once a document is stored, so its value is blanked in
        // both lists: DocNo=5 becomes DocNo=. The anchor leaves alone names that merely end in
        // DocNo.
        after.replaceInStrings(QRegularExpression(QStringLiteral("^DocNo=.*")), QStringLiteral("DocNo="));
        QStringList expected = fresh;
        expected.replaceInStrings(QRegularExpression(QStringLiteral("^DocNo=.*")), QStringLiteral("DocNo="));
        EXPECT_EQ(after, expected);
        s.messages.clear();
        // Closed so that the next row starts from a newly opened window.
        s.closeAllWindows();
    }
}

TEST_F(StoredDocuments, APrintOrVoucherOfADocumentLeftAsOpenedWritesNothingInEveryWindow)
{
    // Each entry carries its own ordering, so equal contents give equal text.
    const QStringList tables{QStringLiteral("Transactions ORDER BY TranNo"), QStringLiteral("StockFlow ORDER BY FlowId"),
                             QStringLiteral("SubTransactions ORDER BY Serial"), QStringLiteral("AgingDr ORDER BY Serial"),
                             QStringLiteral("AgingCr ORDER BY Serial")};
    for (const DocumentWindow& d : documentWindows()) {
        // Stored once for both buttons; the second pass can reuse it because the first must have
        // left it unchanged.
        const qint64 tran = filledDocument(d);
        for (const char* button : {"PrintBill0", "PrintBill1"}) {
            SCOPED_TRACE(d.window.toStdString() + " " + button);
            auto* w = qobject_cast<DocumentEntryForm*>(OpenDocumentWindow(s.ctx, d.window, d.viewRight, tran));
            ASSERT_NE(w, nullptr);
            ASSERT_TRUE(ui::showActive(w));
            ASSERT_EQ(w->TranNo->text(), QString::number(tran));
            auto* command = ui::child<QAbstractButton>(w, QString::fromLatin1(button));
            if (!command->isVisibleTo(w)) continue; // a kind without a print or a voucher
            // Taken after opening, so the comparison covers only what the button causes.
            const QString before = master::tableRows(db(), tables);
            s.messages.clear();
            ui::click(w, QString::fromLatin1(button));
            // The till takes a tender before it goes on.
            if (auto* tender = w->findChild<QLineEdit*>(QStringLiteral("Received")); tender && tender->hasFocus()) {
                // 1000 is well over the document's total of 10, and Return hands it over.
                ui::keys(tender, QStringLiteral("1000"));
                ui::key(tender, Qt::Key_Return);
            }
            // Waits for the window to reach the mode a new document has, as after Add in the other
            // test. Comparing earlier could miss a late write.
            EXPECT_TRUE(ui::waitFor([w] { return w->RecordMode == -1; }));
            EXPECT_EQ(master::tableRows(db(), tables), before);
            s.messages.clear();
            s.closeAllWindows();
        }
    }
}
