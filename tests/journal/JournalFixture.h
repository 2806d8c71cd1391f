#pragma once

#include "core/documents/DocumentStore.h"
#include "common/documents/PettyLineGrid.h"
#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/RightIds.h"
#include "data/Sql.h"
#include "journal/GeneralJournal.h"
#include "journal/JournalWindows.h"
#include "support/Builders.h"
#include "support/TestSession.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// A logged-in session with the journal windows registered, an open job and
// an active employee. The chart's own accounts serve the lines.
class JournalFixture : public ::testing::Test {
protected:
    static constexpr qint64 Discount = AccDiscountGiven; // "Discount Given to Parties"
    static constexpr qint64 Tax = AccAdvanceTax;         // "Advance Income Tax Deducted"
    static constexpr qint64 Cash = AccCashInHand;        // "Cash in Hand"

    explicit JournalFixture(int user = 1)
        : s(user)
    {
    }

    void SetUp() override
    {
        registerJournalWindows(*s.host);
        job = build::job(db(), 7, QStringLiteral("Shop fit"));
        employee = build::employee(db(), QStringLiteral("Nadia"));
        s.ctx.reloadAccList();
    }

    void TearDown() override { s.closeAllWindows(); }

    QSqlDatabase db() const { return s.db(); }
    QVariant scalar(const QString& sql) const { return Sql(db(), sql).scalar(); }
    qint64 count(const QString& sql) const { return scalar(sql).toLongLong(); }

    // The window from the menu, or asked for a stored voucher (tranNo).
    GeneralJournal* open(qint64 tranNo = 0)
    {
        auto* w = qobject_cast<GeneralJournal*>(
            tranNo ? s.host->openOn(WindowNames::GeneralJournal, OpenMode::Child, {.tranNo = tranNo}, RightGeneralJournal)
                   : s.host->open(WindowNames::GeneralJournal, OpenMode::Child, RightGeneralJournal));
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(ui::showActive(w));
        }
        return w;
    }

    // A line typed as a user types it: the account, then the description
    // and the amount on its side when given.
    static void line(PettyLineGrid* grid, int row, qint64 account, const QString& debit, const QString& credit = QString(),
                     const QString& desc = QString())
    {
        ui::typeCell(grid, row, PettyLineModel::ColAccCode, QString::number(account));
        if (!desc.isEmpty()) ui::typeCell(grid, row, PettyLineModel::ColDesc, desc);
        if (!debit.isEmpty()) ui::typeCell(grid, row, PettyLineModel::ColAmount, debit);
        if (!credit.isEmpty()) ui::typeCell(grid, row, PettyLineModel::ColOtherAmount, credit);
    }

    // The voucher of the first example: two debits, one credit and a line
    // with an account and no amount.
    void typeExample(GeneralJournal* w)
    {
        ui::type(w, QStringLiteral("Desc"), QStringLiteral("Year-end adjustments"));
        line(w->Grid, 0, Discount, QStringLiteral("150"), QString(), QStringLiteral("Allowed to customer"));
        line(w->Grid, 1, Tax, QStringLiteral("25.50"));
        line(w->Grid, 2, Cash, QString(), QStringLiteral("175.50"), QStringLiteral("Cash paid"));
        line(w->Grid, 3, Tax, QString());
    }

    // The lines of a voucher as stored: "code:debit:credit:desc" in Serial
    // order, an empty amount as "-".
    QString ledger(qint64 tranNo) const
    {
        Sql q(db(), QStringLiteral("SELECT AccCode, COALESCE(CAST(Debit AS TEXT), '-'), COALESCE(CAST(Credit AS TEXT), '-'), "
                                   "\"Desc\" FROM SubTransactions WHERE TranNo = :t ORDER BY Serial"));
        q.bind(QStringLiteral(":t"), tranNo).exec();
        QStringList out;
        while (q.next())
            out << QStringLiteral("%1:%2:%3:%4").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                                   q.value(3).toString());
        return out.join(u',');
    }
    QList<qint64> serials(qint64 tranNo) const
    {
        Sql q(db(), QStringLiteral("SELECT Serial FROM SubTransactions WHERE TranNo = :t ORDER BY Serial"));
        q.bind(QStringLiteral(":t"), tranNo).exec();
        QList<qint64> out;
        while (q.next()) out << q.value(0).toLongLong();
        return out;
    }
    qint64 lastVoucher() const { return count(QStringLiteral("SELECT MAX(TranNo) FROM Transactions WHERE TranType = 41")); }
    // Rows of the tables a voucher writes, to show that nothing changed.
    QString snapshot() const
    {
        QStringList parts;
        for (const char* t : {"Transactions", "SubTransactions"})
            parts << scalar(QStringLiteral("SELECT COUNT(*) || ':' || COALESCE(MAX(rowid), 0) FROM %1").arg(QString::fromLatin1(t)))
                         .toString();
        parts << scalar(QStringLiteral("SELECT GROUP_CONCAT(TranNo || '/' || DocNo || '/' || COALESCE(TimeEdited, '') || '/' "
                                       "|| Cancel) FROM Transactions"))
                     .toString();
        parts << scalar(QStringLiteral("SELECT GROUP_CONCAT(Serial || '/' || COALESCE(Debit, '') || '/' || COALESCE(Credit, '')) "
                                       "FROM SubTransactions"))
                     .toString();
        return parts.join(u' ');
    }

    // A voucher stored as the window stores it.
    qint64 storeVoucher(qint64 docNo, const QDate& date, const QString& desc, const QString& amount, bool cancelled = false,
                        int fyid = 1, qint64 employeeId = 0)
    {
        JournalVoucher v;
        v.docNo = QString::number(docNo);
        v.date = date;
        v.desc = desc;
        v.cancelled = cancelled;
        v.employee = employeeId;
        PettyLine dr;
        dr.accCode = QString::number(Discount);
        dr.accName = QStringLiteral("Discount Given to Parties");
        dr.amount = Amount::parse(amount);
        PettyLine cr;
        cr.accCode = QString::number(Cash);
        cr.accName = QStringLiteral("Cash in Hand");
        cr.otherAmount = Amount::parse(amount);
        v.lines = {dr, cr};
        PostingContext pc;
        pc.fyid = fyid;
        pc.user = 1;
        pc.now = QDateTime::currentDateTime();
        DocumentStore store(db(), GeneralJournal::documentKind(), fyid);
        return store.save(0, GeneralJournalPosting::post(v, pc)).tranNo;
    }

    TestSession s;
    qint64 job = 0;
    qint64 employee = 0;
};
