#include "JournalFixture.h"

#include "common/documents/FindDocumentForm.h"
#include "journal/FindGJV.h"

#include <QHeaderView>
#include <QPointer>
#include <QStandardItemModel>

namespace {

// Vouchers of this year (one cancelled, one naming an employee), one of
// another year and a receipt, each with its own description.
class FindGJVWindow : public JournalFixture {
protected:
    explicit FindGJVWindow(int user = 1)
        : JournalFixture(user)
    {
    }

    void SetUp() override
    {
        JournalFixture::SetUp();
        day = s.ctx.FYStart.addDays(10);
        first = storeVoucher(1, day, QStringLiteral("Rent for May"), QStringLiteral("12.50"));
        second = storeVoucher(2, day.addDays(3), QStringLiteral("Owner's drawings"), QStringLiteral("300"), false, 1, employee);
        storeVoucher(3, day, QStringLiteral("Wrong entry"), QStringLiteral("40"), true);
        storeVoucher(9, day, QStringLiteral("Rent for May"), QStringLiteral("12.50"), false, 2);
        build::Document receipt;
        receipt.type = TranBankReceipt;
        receipt.docNo = 4;
        build::document(db(), receipt);
    }

    FindDocumentForm* openFind()
    {
        auto* f = qobject_cast<FindDocumentForm*>(s.host->open(FindGJV::Name, OpenMode::Modal));
        EXPECT_NE(f, nullptr);
        return f;
    }

    static QStringList column(FindDocumentForm* f, int c)
    {
        QStringList out;
        for (int r = 0; r < ui::rowCount(f->TranGrid); ++r) out << ui::cell(f->TranGrid, r, c);
        return out;
    }

    // Chooses a search, types its value and presses "FInd".
    static void find(FindDocumentForm* f, int entry, const QString& value)
    {
        ui::pick(f, QStringLiteral("ColList"), f->ColList->itemText(entry));
        if (f->ValueBox->isVisible()) {
            // Selecting the old text and deleting it, then typing the new.
            ui::type(f, QStringLiteral("ValueBox"), QString());
            ui::key(f->ValueBox, Qt::Key_Delete);
            ui::keys(f->ValueBox, value);
        }
        ui::click(f, QStringLiteral("FindBttn"));
    }

    QDate day;
    qint64 first = 0;
    qint64 second = 0;
};

class FindGJVOperator : public FindGJVWindow {
protected:
    FindGJVOperator()
        : FindGJVWindow(3)
    {
    }
};

} // namespace

TEST_F(FindGJVWindow, ListsTheYearsJournalVouchersWithTheirEmployeeAndStatus)
{
    FindDocumentForm* f = openFind();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Find Genral Journal"));
    EXPECT_EQ(ui::child<QLabel>(f, QStringLiteral("Heading"))->text(), QStringLiteral("General Journal Vouchers"));
    EXPECT_EQ(ui::entries(f->ColList),
              (QStringList{"Serial No.", "Date", "Remarks / Description", "Amount"}));
    QStringList captions;
    for (int c = 0; c < f->TranGrid->model()->columnCount(); ++c)
        captions << f->TranGrid->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(captions, (QStringList{"Serial No.", "      Date", "Description", "Employee", "        Amount", "       Status"}));

    EXPECT_EQ(column(f, 0), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(column(f, 1)[0], day.toString(QStringLiteral("dd-MM-yyyy")));
    EXPECT_EQ(column(f, 3), (QStringList{"", "Nadia", ""}));
    EXPECT_EQ(column(f, 4), (QStringList{"12.50", "300.00", "40.00"}));
    EXPECT_EQ(column(f, 5), (QStringList{"", "", "Cancelled"}));
}

TEST_F(FindGJVWindow, EachSearchFindsItsVoucherOrRefusesItsValue)
{
    FindDocumentForm* f = openFind();
    const struct {
        int entry;
        QString value;
        QStringList found;
    } searches[] = {
        {0, QStringLiteral("2"), {"2"}},
        {0, QStringLiteral("9"), {}}, // another year's serial
        {2, QStringLiteral("rent"), {"1"}},
        {2, QStringLiteral("Owner's"), {"2"}},
        {3, QStringLiteral("12.5"), {"1"}},
        {3, QStringLiteral("300"), {"2"}},
    };
    for (const auto& c : searches) {
        find(f, c.entry, c.value);
        EXPECT_EQ(column(f, 0), c.found) << c.value.toStdString();
    }
    // The date search reads the picker alone.
    ui::pick(f, QStringLiteral("ColList"), QStringLiteral("Date"));
    EXPECT_FALSE(f->ValueBox->isVisible());
    f->TrDate->setDate(day);
    ui::click(f, QStringLiteral("FindBttn"));
    EXPECT_EQ(column(f, 0), (QStringList{"1", "3"}));

    const struct {
        int entry;
        QString value;
        QString message;
    } refusals[] = {
        {0, QStringLiteral("two"), QStringLiteral("Give serial no. to find.")},
        {2, QString(), QStringLiteral("Give remarks / description to find.")},
        {3, QStringLiteral("x"), QStringLiteral("Give amount paid to find.")},
    };
    for (const auto& c : refusals) {
        find(f, c.entry, c.value);
        s.messages.expectInformation(c.message, QStringLiteral("Cannot Find"));
        EXPECT_EQ(column(f, 0), (QStringList{"1", "3"})) << "the list stays as it was";
    }
    ui::click(f, QStringLiteral("RefBttn"));
    EXPECT_EQ(column(f, 0), (QStringList{"1", "2", "3"}));
}

TEST_F(FindGJVWindow, ADoubleClickOpensTheVoucherInTheJournalWindowAndCloses)
{
    GeneralJournal* w = open();
    // The find window is deleted once it closes: held through a guarded pointer.
    QPointer<FindDocumentForm> f = openFind();
    ui::doubleClickCell(f->TranGrid, 1, 0);
    EXPECT_EQ(w->RecordMode, 0);
    EXPECT_EQ(w->DocNo->text(), QStringLiteral("2"));
    EXPECT_EQ(w->EmpList->currentText(), QStringLiteral("Nadia"));
    EXPECT_EQ(w->CTot->text(), QStringLiteral("300.00"));
    EXPECT_TRUE(f.isNull() || !f->isVisible());
}

TEST_F(FindGJVOperator, AnOperatorWithoutTheViewRightStaysInTheFindWindow)
{
    GeneralJournal* w = open();
    s.refuse(RightViewGeneralJournal);
    FindDocumentForm* f = openFind();
    ui::doubleClickCell(f->TranGrid, 0, 0);
    s.messages.expectInformation(QStringLiteral("You do not have access to ") + defaultRightName(RightViewGeneralJournal),
                                 QStringLiteral("Not Allowed"));
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(w->RecordMode, -1);
}
