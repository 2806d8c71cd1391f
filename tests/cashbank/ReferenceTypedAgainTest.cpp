// A number typed into a box or cell that names another document is looked
// up afresh whenever it is typed, the same number typed again too. Two
// logins on one company file: one types a document against number N; the
// other renumbers document N and makes a new one under N. The first one's
// save is refused ("... choose the invoice again"); typing N again takes
// the document that holds it now, and the save goes through against it.

#include "OpenItemsFixture.h"

#include "core/documents/DocumentReferences.h"
#include "purchases/GatePassesIn.h"
#include "support/StoredAgain.h"

namespace {

class ReferenceTypedAgain : public OpenItemsLedger {
protected:
    static DocumentKind kindOf(int type)
    {
        DocumentKind k;
        k.tranType = type;
        if (type == TranSaleInvoice) k.openItems = OpenItemTable::Receivable;
        if (type == TranPurchaseBill) k.openItems = OpenItemTable::Payable;
        return k;
    }

    // The documents named: an invoice of ABC Traders and a bill of XYZ
    // Supplies (supplier's number "V-<n>") of rods on day 10 and 20, and a
    // purchase order of XYZ Supplies on day 5 (the new one on day 6); the
    // store's TranNo. Made on the connection given (the other login's for
    // the new ones).
    qint64 invoiceOn(const QSqlDatabase& on, qint64 n, const char* quantity)
    {
        return DocumentStore(on, SaleInvoicesSimple::documentKind(), 1)
            .save(0, build::withItemKeys(on, SaleInvoicePosting::post(rodInvoice(n, Abc, "ABC Traders", quantity, "100"), context())))
            .tranNo;
    }
    qint64 billOn(const QSqlDatabase& on, qint64 n, const char* quantity)
    {
        return DocumentStore(on, PurchaseKind::bill().documentKind(), 1)
            .save(0, build::withItemKeys(on, PurchasePosting::post(rodBill(n, Xyz, "XYZ Supplies", vendor(n), quantity, "100", day(20)),
                                                                   context())))
            .tranNo;
    }
    qint64 orderOn(const QSqlDatabase& on, qint64 n, bool again)
    {
        build::Document o;
        o.type = TranPurchaseOrder;
        o.docNo = n;
        o.date = day(again ? 6 : 5);
        o.partyCode = o.partyCode2 = Xyz;
        o.text1 = QStringLiteral("XYZ Supplies");
        o.invLedger = true;
        o.total = A("400");
        o.stock = {{QStringLiteral("ROD"), A("4"), std::nullopt, A("400"), 1, {}, A("100")}};
        return build::document(on, o);
    }
    static QString vendor(qint64 n) { return QStringLiteral("V-%1").arg(n); }

    // The window of a bill or gate pass with its order's number typed, the
    // vendor chosen and one line of rods.
    template <class Window>
    Window* againstOrder(const QString& name, int right, qint64 order)
    {
        auto* w = qobject_cast<Window*>(s.host->open(name, OpenMode::Child, right));
        if (!w || !ui::showActive(w)) return nullptr;
        ui::type(w, QStringLiteral("D1"), QStringLiteral("DC-1"));
        ui::type(w, QStringLiteral("D2"), QString::number(order));
        ui::type(w, QStringLiteral("PartyCodeTxt"), QString::number(Xyz));
        ui::leave(w->PartyCodeTxt);
        ui::typeInGrid(w->Grid, 0, ItemLineModel::ColItemCode, QStringLiteral("ROD"));
        ui::typeInGrid(w->Grid, 0, ItemLineModel::ColQuantity, QStringLiteral("1"));
        return w;
    }
};

// A box or cell that names a document by its number: the kind of the
// document named, how it is made under a number (on a connection), how the
// other login renumbers it, the window typed against it, and the number
// typed again there.
struct Case {
    QString name;
    int namedType;
    const char* noun;
    std::function<qint64(const QSqlDatabase& on, qint64 n, bool again)> make;
    std::function<QString(const QSqlDatabase& on, qint64 tran, qint64 n)> renumber;
    std::function<QWidget*(qint64 n)> type;
    std::function<void(QWidget* w, qint64 n)> typeAgain;
    // Saved with Ctrl+S while the focus is still in the box typed again.
    bool saveFromBox = false;
};

} // namespace

TEST_F(ReferenceTypedAgain, EveryBoxAndCellNamingADocumentLooksItsNumberUpAfreshWhenTypedAgain)
{
    const auto invoiceRenumbered = [](const QSqlDatabase& on, qint64 tran, qint64 n) {
        return build::renumber(on, kindOf(TranSaleInvoice), 1, tran, n + 8);
    };
    // A bill takes another number and supplier's number.
    const auto billRenumbered = [](const QSqlDatabase& on, qint64 tran, qint64 n) {
        return build::renumber(on, kindOf(TranPurchaseBill), 1, tran, n + 8, vendor(n + 8));
    };
    const auto orderRenumbered = [](const QSqlDatabase& on, qint64 tran, qint64 n) {
        return build::renumber(on, kindOf(TranPurchaseOrder), 1, tran, n + 8);
    };
    QList<Case> cases;
    for (const CashBankKind& kind : CashBankKind::all()) {
        const bool payable = kind.side() == OpenItemTable::Payable;
        cases.append(
            {kind.name, payable ? TranPurchaseBill : TranSaleInvoice, payable ? "bill" : "invoice",
             [this, payable](const QSqlDatabase& on, qint64 n, bool) { return payable ? billOn(on, n, "4") : invoiceOn(on, n, "4"); },
             payable ? std::function(billRenumbered) : std::function(invoiceRenumbered),
             [this, kind, payable](qint64 n) -> QWidget* {
                 CashBankVoucherForm* w = open(kind.name);
                 if (!w) return nullptr;
                 chooseAccount(w->BankCode, kind.isBank() ? CityBank : AccCashInHand);
                 chooseAccount(w->PartyCode, payable ? Xyz : Abc);
                 ui::typeCell(w->AgingGrid, 0, AllocationModel::ColInvoice, payable ? vendor(n) : QString::number(n));
                 ui::typeCell(w->AgingGrid, 0, AllocationModel::ColTotal, QStringLiteral("100"));
                 return w;
             },
             [payable](QWidget* w, qint64 n) {
                 ui::typeCell(static_cast<CashBankVoucherForm*>(w)->AgingGrid, 0, AllocationModel::ColInvoice,
                              payable ? vendor(n) : QString::number(n));
             }});
    }
    // The return notes' boxes, typed and left (the look-up runs on leaving).
    const auto typeAgainIn = [](const char* box) {
        return [box](QWidget* w, qint64 n) {
            ui::type(w, QString::fromLatin1(box), QString::number(n));
            ui::leave(ui::child<QLineEdit>(w, QString::fromLatin1(box)));
        };
    };
    cases.append({QStringLiteral("credit note"), TranSaleInvoice, "invoice",
                  [this](const QSqlDatabase& on, qint64 n, bool) { return invoiceOn(on, n, "4"); }, invoiceRenumbered,
                  [this](qint64 n) -> QWidget* { return saleReturn(n, Abc, "1", "100"); }, typeAgainIn("D1")});
    cases.append({QStringLiteral("debit note"), TranPurchaseBill, "bill", [this](const QSqlDatabase& on, qint64 n, bool) { return billOn(on, n, "4"); },
                  billRenumbered, [this](qint64 n) -> QWidget* { return purchaseReturn(n, Xyz, "1", "100"); }, typeAgainIn("D2")});
    // The order boxes: typed again and saved at once with Ctrl+S, the focus
    // still in the box (the new order's date, which the look-up brings, is
    // another).
    const auto typeAgainAndStay = [](QWidget* w, qint64 n) { ui::type(w, QStringLiteral("D2"), QString::number(n)); };
    const PurchaseKind& bill = PurchaseKind::bill();
    cases.append({QStringLiteral("purchase bill"), TranPurchaseOrder, "purchase order", [this](const QSqlDatabase& on, qint64 n, bool again) { return orderOn(on, n, again); },
                  orderRenumbered,
                  [this, &bill](qint64 n) -> QWidget* { return againstOrder<PurchaseDocumentForm>(bill.windowName, bill.menuRight, n); },
                  typeAgainAndStay, true});
    cases.append({QStringLiteral("inward gate pass"), TranPurchaseOrder, "purchase order", [this](const QSqlDatabase& on, qint64 n, bool again) { return orderOn(on, n, again); },
                  orderRenumbered,
                  [this](qint64 n) -> QWidget* { return againstOrder<GatePassesIn>(GatePassesIn::Name, GatePassesIn::MenuRight, n); },
                  typeAgainAndStay, true});

    qint64 n = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const qint64 first = c.make(db(), n, false);
        QWidget* mine = c.type(n);
        ASSERT_NE(mine, nullptr);
        s.messages.expectNone();

        // The other login renumbers document N and makes a new one under N.
        LoginContext& other = secondLogin();
        ASSERT_EQ(c.renumber(other.ZELKconn, first, n), QString());
        const qint64 second = c.make(other.ZELKconn, n, true);
        ASSERT_GT(second, 0);

        // Refused, naming both: nothing is written.
        const QList<qint64> counts = rowCounts();
        ASSERT_TRUE(ui::showActive(mine));
        ui::click(mine, QStringLiteral("SaveBttn"));
        const ScriptedMessages::Box refused = s.messages.take();
        EXPECT_TRUE(refused.text.contains(QStringLiteral(" is now ")) && refused.text.endsWith(QStringLiteral(
                        "Nothing was saved; choose the %1 again.").arg(QString::fromLatin1(c.noun))))
            << refused.text.toStdString();
        s.messages.expectNone();
        EXPECT_EQ(rowCounts(), counts);

        // The same number typed again names the document that holds it now.
        c.typeAgain(mine, n);
        if (c.saveFromBox) {
            ui::key(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        } else {
            ui::click(mine, QStringLiteral("SaveBttn"));
        }
        s.messages.expectNone();
        const QStringList namingSecond = DocumentReferences::namedBy(db(), second);
        EXPECT_EQ(namingSecond.size(), 1) << namingSecond.join(u',').toStdString();
        EXPECT_EQ(DocumentReferences::namedBy(db(), first), QStringList());
        expectRuleHolds(c.name.toLatin1().constData());
        s.closeAllWindows();
        n += 20;
    }
}
