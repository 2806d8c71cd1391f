#include "POSFixture.h"

#include "common/documents/FindDocumentForm.h"
#include "sales/FindSalesPOS.h"

#include <QHeaderView>

namespace {

class FindTillSales : public POSFixture {
protected:
    explicit FindTillSales(int user = 1)
        : POSFixture(user)
    {
    }

    void SetUp() override
    {
        POSFixture::SetUp();
        Sql(db(), QStringLiteral("INSERT OR IGNORE INTO Users (UserID, UserName, Password, Notes) VALUES (3, 'Clerk Amina', '', '')"))
            .exec();
        const qint64 sami = build::employee(db(), QStringLiteral("Sami Haddad"));
        first = tillSale(1);
        cancelled = tillSale(2, true);
        invoice(3); // a sale invoice of the full window: never listed here
        fourth = tillSale(4);
        Sql q(db(), QStringLiteral("UPDATE Transactions SET Text1 = 'O''Hara Stores', EmpID = :e, UserEdited = 3, "
                                   "TrAmount = 1000000 WHERE TranNo = :t"));
        q.bind(QStringLiteral(":e"), sami).bind(QStringLiteral(":t"), fourth).exec();
    }

    FindSalesPOS* openFind()
    {
        SaleInvoicesPOS* w = openTill();
        ui::click(w, QStringLiteral("EditBttn"));
        auto* f = qobject_cast<FindSalesPOS*>(s.host->find(FindSalesPOS::Name));
        EXPECT_NE(f, nullptr);
        if (f) {
            EXPECT_TRUE(ui::showActive(f));
        }
        return f;
    }

    static QStringList listed(FindDocumentForm* f) { return ui::texts(f, QStringLiteral("TranGrid")); }

    void search(FindDocumentForm* f, const QString& entry, const QString& value)
    {
        ui::pick(f, QStringLiteral("ColList"), entry);
        if (f->ValueBox->isVisibleTo(f)) {
            f->ValueBox->setText(value);
            f->FindBttn->setFocus();
        }
        ui::click(f, QStringLiteral("FindBttn"));
    }

    qint64 first = 0;
    qint64 cancelled = 0;
    qint64 fourth = 0;
};

class FindTillSalesOperator : public FindTillSales {
protected:
    FindTillSalesOperator()
        : FindTillSales(3)
    {
    }
};

} // namespace

TEST_F(FindTillSales, ListsTheYearsTillSalesOnlyWithWhoLastSavedThem)
{
    FindSalesPOS* f = openFind();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(s.modalOpened, QStringList{FindSalesPOS::Name});
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Find Sales"));
    EXPECT_EQ(ui::entries(f->ColList), (QStringList{QStringLiteral("Serial No."), QStringLiteral("Date"),
                                                    QStringLiteral("Customer Name"), QStringLiteral("Employee"),
                                                    QStringLiteral("User Login"), QStringLiteral("Amount")}));
    QStringList headers;
    for (int c = 0; c < f->TranGrid->model()->columnCount(); ++c)
        headers << f->TranGrid->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(headers, (QStringList{QStringLiteral("Serial No."), QStringLiteral("Date"), QStringLiteral("Customer"),
                                    QStringLiteral("Employee"), QStringLiteral("User Login"), QStringLiteral("Amount"),
                                    QStringLiteral("Status")}));
    // The kind-1 invoice numbered 3 is not a till sale.
    EXPECT_EQ(listed(f), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4")}));
    QStringList row;
    for (int c = 2; c < 7; ++c) row << ui::cell(f->TranGrid, 2, c);
    EXPECT_EQ(row, (QStringList{QStringLiteral("O'Hara Stores"), QStringLiteral("Sami Haddad"), QStringLiteral("Clerk Amina"),
                                QStringLiteral("100.00"), QString()}));
    EXPECT_EQ(ui::cell(f->TranGrid, 1, 6), QStringLiteral("Cancelled"));
}

TEST_F(FindTillSales, EachSearchFindsWhatItShouldAndRefusesWhatDoesNotFit)
{
    FindSalesPOS* f = openFind();
    ASSERT_NE(f, nullptr);
    struct Case {
        const char* entry;
        QString value;
        QStringList found;
    };
    const QStringList four{QStringLiteral("4")};
    const QList<Case> cases = {
        {"Serial No.", QStringLiteral("2"), {QStringLiteral("2")}},
        {"Serial No.", QStringLiteral("3"), {}}, // the full window's invoice
        {"Customer Name", QStringLiteral("hara"), four},
        {"Customer Name", QStringLiteral("WALK-IN"), {QStringLiteral("1"), QStringLiteral("2")}},
        {"Customer Name", QStringLiteral("o'h"), four},
        {"Employee", QStringLiteral("HADD"), four},
        {"Employee", QStringLiteral("general"), {}},
        {"User Login", QStringLiteral("amina"), four},
        {"User Login", QStringLiteral("%"), {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4")}}, // typed wildcards act
        {"User Login", QStringLiteral("a_ina"), four},
        {"Amount", QStringLiteral("100"), four},
        {"Amount", QStringLiteral("105.00"), {QStringLiteral("1"), QStringLiteral("2")}},
    };
    for (const Case& c : cases) {
        search(f, QString::fromLatin1(c.entry), c.value);
        EXPECT_EQ(listed(f), c.found) << c.entry << " " << c.value.toStdString();
    }

    const QList<std::tuple<const char*, QString, const char*>> refused = {
        {"Serial No.", QStringLiteral("12a"), "Give serial no. to find."},
        {"Serial No.", QString(), "Give serial no. to find."},
        {"Customer Name", QString(), "Give customer name to find."},
        {"Employee", QString(), "Give employee name to find."},
        {"User Login", QString(), "Give user login to find."},
        {"Amount", QStringLiteral("ten"), "Give amount to find."},
    };
    for (const auto& [entry, value, message] : refused) {
        search(f, QString::fromLatin1(entry), value);
        s.messages.expectInformation(QString::fromLatin1(message), QStringLiteral("Cannot Find"));
        EXPECT_EQ(listed(f), (QStringList{QStringLiteral("1"), QStringLiteral("2")})) << entry; // the last list stays
        EXPECT_EQ(QApplication::focusWidget(), f->ValueBox) << entry;
    }
    ui::click(f, QStringLiteral("RefBttn"));
    EXPECT_EQ(listed(f), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4")}));
}

TEST_F(FindTillSales, ACancelledSaleOpensInTheTill)
{
    FindSalesPOS* f = openFind();
    ASSERT_NE(f, nullptr);
    auto* w = qobject_cast<SaleInvoicesPOS*>(s.host->find(SaleInvoicesPOS::Name));
    ui::doubleClickCell(f->TranGrid, 1, 2);
    ui::settle();
    EXPECT_EQ(s.host->find(FindSalesPOS::Name), nullptr);
    EXPECT_EQ(w->RecordMode, 0);
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("2"));
    EXPECT_TRUE(w->CancelOption->isChecked());
    s.messages.expectNone();
}

TEST_F(FindTillSalesOperator, WithoutTheViewRightTheFindWindowStaysOpen)
{
    s.refuse(RightViewPOSInvoices);
    FindSalesPOS* f = openFind();
    ASSERT_NE(f, nullptr);
    auto* w = qobject_cast<SaleInvoicesPOS*>(s.host->find(SaleInvoicesPOS::Name));
    ui::doubleClickCell(f->TranGrid, 2, 0);
    s.messages.expectInformation(QStringLiteral("You do not have access to ") + defaultRightName(RightViewPOSInvoices),
                                 QStringLiteral("Not Allowed"));
    EXPECT_EQ(s.host->find(FindSalesPOS::Name), f);
    EXPECT_EQ(w->RecordMode, -1);
}
