#include "InvoiceFixture.h"

#include "common/documents/FindDocumentForm.h"
#include "sales/FindSalesSimple.h"

#include <QHeaderView>
#include <QScreen>

namespace {

class FindSales : public InvoiceFixture {
protected:
    static constexpr qint64 Brien = 12001006;

    explicit FindSales(int user = 1)
        : InvoiceFixture(user)
    {
    }

    void SetUp() override
    {
        InvoiceFixture::SetUp();
        build::customer(db(), {Brien, QStringLiteral("O'Brien Traders"), Amount(), QString(), QString(), QString(), QString(), 0});
        start = build::yearStart(db());
        first = invoice(1);
        update(first, QStringLiteral("TranDate = :d, Nature = '30 days', D1 = 'PO-7', D1Date = '01/02/2025', D2 = 'DC-1', "
                                     "D2Date = '03/02/2025', TrAmount = 15000000, TimeAdded = '2025-03-04T10:11:12', "
                                     "UserEdited = 3, TimeEdited = '2025-03-05T08:09:10'"),
               start.addDays(10));
        second = invoice(2, false, Brien);
        update(second, QStringLiteral("TranDate = :d, Nature = 'Cash', TrAmount = 15005000"), start.addDays(5));
        third = invoice(3, true);
        update(third, QStringLiteral("TranDate = :d, Nature = '30 days net'"), start.addDays(20));
        // Not listed: another year, a missing location, a missing user.
        build::Document other;
        other.type = 32;
        other.docNo = 4;
        other.fyid = 2;
        build::document(db(), other);
        update(invoice(5), QStringLiteral("LocationFrom = 99"));
        update(invoice(6), QStringLiteral("UserAdded = 9"));
        Sql(db(), QStringLiteral("INSERT OR IGNORE INTO Users (UserID, UserName, Password, Notes) VALUES (3, 'Clerk', '', '')")).exec();
    }

    void update(qint64 tran, const QString& sets, const QDate& date = QDate())
    {
        Sql q(db(), QStringLiteral("UPDATE Transactions SET %1 WHERE TranNo = :t").arg(sets));
        if (date.isValid()) q.bind(QStringLiteral(":d"), date);
        q.bind(QStringLiteral(":t"), tran).exec();
    }

    // The find window as the invoice window's Find button opens it.
    FindSalesSimple* openFind()
    {
        SaleInvoicesSimple* w = open();
        ui::click(w, QStringLiteral("EditBttn"));
        auto* f = qobject_cast<FindSalesSimple*>(s.host->find(FindSalesSimple::Name));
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
        if (f->ValueBox->isVisibleTo(f)) ui::type(f, QStringLiteral("ValueBox"), value);
        ui::click(f, QStringLiteral("FindBttn"));
    }

    static void clickHeader(QTableView* grid, int column)
    {
        QHeaderView* h = grid->horizontalHeader();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(column) + 4, h->height() / 2));
        QApplication::processEvents();
    }

    QDate start;
    qint64 first = 0;
    qint64 second = 0;
    qint64 third = 0;
};

class FindSalesOperator : public FindSales {
protected:
    FindSalesOperator()
        : FindSales(3)
    {
    }
};

} // namespace

TEST_F(FindSales, FindButtonListsTheYearsInvoicesWithTheirColumnsAndWhoWroteThem)
{
    FindSalesSimple* f = openFind();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(s.modalOpened, QStringList{FindSalesSimple::Name});
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Find Sales"));
    EXPECT_EQ(f->ColList->currentText(), QStringLiteral("Serial No."));
    EXPECT_EQ(f->ColList->count(), 9);
    EXPECT_TRUE(f->TrDate->isHidden());
    EXPECT_EQ(f->TrDate->date(), QDate::currentDate()); // today lies in the year

    EXPECT_EQ(listed(f), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    QStringList headers;
    for (int c = 0; c < f->TranGrid->model()->columnCount(); ++c)
        headers << f->TranGrid->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(headers, (QStringList{QStringLiteral("Serial No."), QStringLiteral("      Date"), QStringLiteral("        P. O. No."),
                                    QStringLiteral("  P. O. Date"), QStringLiteral("        D. C. No."), QStringLiteral("  D. C. Date"),
                                    QStringLiteral("Customer"), QStringLiteral("Terms of Payment"), QStringLiteral("        Amount"),
                                    QStringLiteral("    Status")}));
    QStringList row;
    for (int c = 0; c < 10; ++c) row << ui::cell(f->TranGrid, 0, c);
    EXPECT_EQ(row, (QStringList{QStringLiteral("1"), start.addDays(10).toString(QStringLiteral("dd-MM-yyyy")), QStringLiteral("PO-7"),
                                QStringLiteral("01/02/2025"), QStringLiteral("DC-1"), QStringLiteral("03/02/2025"),
                                QStringLiteral("Harbour Stores"), QStringLiteral("30 days"), QStringLiteral("1500.00"), QString()}));
    EXPECT_EQ(ui::cell(f->TranGrid, 1, 8), QStringLiteral("1500.50"));
    EXPECT_EQ(ui::cell(f->TranGrid, 2, 9), QStringLiteral("Cancelled"));

    // No heading, figure or date is cut (a heading that wraps needs its
    // widest word; text gives way where the screen is narrower than the
    // columns); the window stays within the screen.
    const QFontMetrics headerFont(f->TranGrid->horizontalHeader()->font());
    const QFontMetrics cellFont(f->TranGrid->font());
    const bool wraps = int(f->TranGrid->horizontalHeader()->defaultAlignment()) & Qt::TextWordWrap;
    for (int c = 0; c < 10; ++c) {
        int needed = 0;
        for (const QString& word : wraps ? headers[c].split(u' ', Qt::SkipEmptyParts) : QStringList{headers[c]})
            needed = qMax(needed, headerFont.horizontalAdvance(word));
        for (int r = 0; r < ui::rowCount(f->TranGrid); ++r) {
            const QString text = ui::cell(f->TranGrid, r, c);
            // Text (names, terms, the status word) gives way on this 800-pixel
            // screen; figures, numbers and dates do not.
            if (c < 6 || c == 8) needed = qMax(needed, cellFont.horizontalAdvance(text));
        }
        EXPECT_GT(f->TranGrid->columnWidth(c), needed) << headers[c].toStdString();
    }
    EXPECT_LE(f->width(), f->screen()->availableGeometry().width());

    // The panel follows the selected row.
    EXPECT_EQ(f->TranNo->text(), QString::number(first));
    EXPECT_EQ(f->ChqBank->text(), s.ctx.UName);
    EXPECT_EQ(f->Text2->text(), QStringLiteral("04-03-2025 10:11:12"));
    EXPECT_EQ(f->Text1->text(), QStringLiteral("Clerk"));
    EXPECT_EQ(f->Text3->text(), QStringLiteral("05-03-2025 08:09:10"));
    ui::pickRow(f, QStringLiteral("TranGrid"), 1);
    EXPECT_EQ(f->TranNo->text(), QString::number(second));
    EXPECT_EQ(f->Text1->text(), s.ctx.UName);
}

TEST_F(FindSales, EachSearchColumnFindsWhatItShould)
{
    FindSalesSimple* f = openFind();
    ASSERT_NE(f, nullptr);
    struct Case {
        const char* entry;
        QString value;
        QStringList found;
    };
    const QStringList one{QStringLiteral("1")};
    const QStringList two{QStringLiteral("2")};
    const QStringList none;
    const QList<Case> cases = {
        {"Serial No.", QStringLiteral("2"), two},
        {"Serial No.", QStringLiteral("2.5"), none},
        {"Terms of Payment", QStringLiteral("30 DAYS"), one},       // the whole text, any case
        {"Terms of Payment", QStringLiteral("30"), none},
        {"Terms of Payment", QStringLiteral("30%"), {QStringLiteral("1"), QStringLiteral("3")}}, // typed wildcards act
        {"Terms of Payment", QStringLiteral("_ash"), two},
        {"Purchase Order No.", QStringLiteral("po-7"), one},
        {"Purchase Order Date", QStringLiteral("01/02/2025"), one},
        {"Delivery Challan No.", QStringLiteral("DC-1"), one},
        {"Delivery Challan Date", QStringLiteral("03/02/2025"), one},
        {"Customer Name", QStringLiteral("harb"), {QStringLiteral("1"), QStringLiteral("3")}},
        {"Customer Name", QStringLiteral("o'brien"), two}, // a quote is only a character
        {"Customer Name", QStringLiteral("' OR 1=1 --"), none},
        {"Amount", QStringLiteral("1500"), one},
        {"Amount", QStringLiteral("1,500.00"), one},
        {"Amount", QStringLiteral("1500.5"), two},
    };
    for (const Case& c : cases) {
        search(f, QString::fromLatin1(c.entry), c.value);
        EXPECT_EQ(listed(f), c.found) << c.entry << " " << c.value.toStdString();
    }

    // The date search takes the picker's date and never asks for a value.
    ui::pick(f, QStringLiteral("ColList"), QStringLiteral("Date"));
    EXPECT_TRUE(f->ValueBox->isHidden());
    EXPECT_FALSE(f->TrDate->isHidden());
    f->TrDate->setDate(start.addDays(5));
    ui::click(f, QStringLiteral("FindBttn"));
    EXPECT_EQ(listed(f), two);
    ui::pick(f, QStringLiteral("ColList"), QStringLiteral("Amount"));
    EXPECT_FALSE(f->ValueBox->isHidden());
    EXPECT_TRUE(f->TrDate->isHidden());

    ui::click(f, QStringLiteral("RefBttn"));
    EXPECT_EQ(listed(f), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
}

TEST_F(FindSales, AMissingOrWrongValueIsRefusedAndKeepsTheList)
{
    FindSalesSimple* f = openFind();
    ASSERT_NE(f, nullptr);
    search(f, QStringLiteral("Serial No."), QStringLiteral("2"));
    const QList<std::pair<const char*, QString>> cases = {
        {"Serial No.", QString()},
        {"Serial No.", QStringLiteral("two")},
        {"Terms of Payment", QString()},
        {"Purchase Order No.", QString()},
        {"Purchase Order Date", QString()},
        {"Delivery Challan No.", QString()},
        {"Delivery Challan Date", QString()},
        {"Customer Name", QString()},
        {"Amount", QStringLiteral("word")},
        {"Amount", QString()},
    };
    const QMap<QString, QString> messages = {
        {QStringLiteral("Serial No."), QStringLiteral("Give serial no. to find.")},
        {QStringLiteral("Terms of Payment"), QStringLiteral("Give terms of payment to find.")},
        {QStringLiteral("Purchase Order No."), QStringLiteral("Give purchase order no. to find.")},
        {QStringLiteral("Purchase Order Date"), QStringLiteral("Give purchase order date to find.")},
        {QStringLiteral("Delivery Challan No."), QStringLiteral("Give delivery challan no. to find.")},
        {QStringLiteral("Delivery Challan Date"), QStringLiteral("Give delivery challan date to find.")},
        {QStringLiteral("Customer Name"), QStringLiteral("Give customer name to find.")},
        {QStringLiteral("Amount"), QStringLiteral("Give amount to find.")},
    };
    for (const auto& [entry, value] : cases) {
        const QString e = QString::fromLatin1(entry);
        ui::pick(f, QStringLiteral("ColList"), e);
        f->ValueBox->setText(value);
        f->FindBttn->setFocus();
        ui::click(f, QStringLiteral("FindBttn"));
        s.messages.expectInformation(messages.value(e), QStringLiteral("Cannot Find"));
        EXPECT_EQ(listed(f), QStringList{QStringLiteral("2")}) << entry;
        EXPECT_EQ(QApplication::focusWidget(), f->ValueBox) << entry;
    }
}

TEST_F(FindSales, OnlyTheSerialAndDateHeadersSortTheRowsShown)
{
    FindSalesSimple* f = openFind();
    ASSERT_NE(f, nullptr);
    ui::pickRow(f, QStringLiteral("TranGrid"), 2);
    clickHeader(f->TranGrid, 1);
    EXPECT_EQ(listed(f), (QStringList{QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("3")}));
    EXPECT_EQ(f->TranNo->text(), QString::number(third)); // the selection stays on its invoice
    clickHeader(f->TranGrid, 6);
    clickHeader(f->TranGrid, 8);
    EXPECT_EQ(listed(f), (QStringList{QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("3")}));
    clickHeader(f->TranGrid, 0);
    EXPECT_EQ(listed(f), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));

    // Sorting orders the rows already found.
    search(f, QStringLiteral("Customer Name"), QStringLiteral("harb"));
    clickHeader(f->TranGrid, 1);
    EXPECT_EQ(listed(f), (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
}

TEST_F(FindSales, DoubleClickOrEnterOpensTheInvoiceAndClosesTheFindWindow)
{
    FindSalesSimple* f = openFind();
    ASSERT_NE(f, nullptr);
    auto* w = qobject_cast<SaleInvoicesSimple*>(s.host->find(SaleInvoicesSimple::Name));
    ui::doubleClickCell(f->TranGrid, 1, 3);
    ui::settle();
    EXPECT_EQ(s.host->find(FindSalesSimple::Name), nullptr);
    EXPECT_EQ(w->RecordMode, 0);
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("2"));
    EXPECT_EQ(w->PartyNameTxt->text(), QStringLiteral("O'Brien Traders"));

    // A cancelled invoice opens like any other, by Enter on its row.
    f = openFind();
    ASSERT_NE(f, nullptr);
    ui::pickRow(f, QStringLiteral("TranGrid"), 2);
    ui::key(f->TranGrid, Qt::Key_Return);
    ui::settle();
    EXPECT_EQ(s.host->find(FindSalesSimple::Name), nullptr);
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("3"));
    EXPECT_TRUE(w->CancelOption->isChecked());

    // With nothing listed there is nothing to open.
    f = openFind();
    ASSERT_NE(f, nullptr);
    search(f, QStringLiteral("Serial No."), QStringLiteral("99"));
    EXPECT_TRUE(f->TranNo->text().isEmpty());
    ui::key(f->TranGrid, Qt::Key_Return);
    EXPECT_EQ(s.host->find(FindSalesSimple::Name), f);
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("3"));
}

TEST_F(FindSales, OutsideTheYearTheDateSearchStartsOnTheYearsFirstDay)
{
    s.ctx.FYStart = QDate(2001, 4, 1);
    s.ctx.FYEnd = QDate(2002, 3, 31);
    auto* f = qobject_cast<FindSalesSimple*>(s.host->open(FindSalesSimple::Name, OpenMode::Modal));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->TrDate->date(), QDate(2001, 4, 1));
}

TEST_F(FindSalesOperator, WithoutTheViewRightAnOperatorSearchesButOpensNothing)
{
    s.refuse(RightViewSaleInvoices);
    FindSalesSimple* f = openFind();
    ASSERT_NE(f, nullptr);
    auto* w = qobject_cast<SaleInvoicesSimple*>(s.host->find(SaleInvoicesSimple::Name));
    ui::doubleClickCell(f->TranGrid, 0, 0);
    s.messages.expectInformation(QStringLiteral("You do not have access to ") + defaultRightName(RightViewSaleInvoices),
                                 QStringLiteral("Not Allowed"));
    EXPECT_EQ(s.host->find(FindSalesSimple::Name), f);
    EXPECT_EQ(w->RecordMode, -1);
    search(f, QStringLiteral("Customer Name"), QStringLiteral("brien"));
    EXPECT_EQ(listed(f), QStringList{QStringLiteral("2")});
}
