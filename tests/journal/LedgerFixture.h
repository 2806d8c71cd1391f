#pragma once

#include "JournalFixture.h"

#include "journal/LedgerQuery.h"

// The cash account's year: an opening debit of 1,000.00, a voucher paying
// out 250.00 on 15 January, a receipt of 400.00 on 20 January with a line
// holding no amount, and a cancelled document of 999.00 the same day.
class LedgerFixture : public JournalFixture {
protected:
    void SetUp() override
    {
        JournalFixture::SetUp();
        start = s.ctx.FYStart;
        build::Document opening;
        opening.type = TranOpeningBalance;
        opening.date = start.addDays(-1);
        opening.postings = {{Cash, Amount::fromUnits(1000), std::nullopt}};
        openingTran = build::document(db(), opening);
        voucherTran = storeVoucher(1, jan(15), QStringLiteral("Paid out"), QStringLiteral("250"));
        build::Document receipt;
        receipt.type = TranCashReceipt;
        receipt.date = jan(20);
        receipt.postings = {{Cash, Amount::fromUnits(400), std::nullopt},
                            {Discount, std::nullopt, Amount::fromUnits(400)},
                            {Cash, std::nullopt, std::nullopt}};
        receiptTran = build::document(db(), receipt);
        build::Document cancelled = receipt;
        cancelled.cancelled = true;
        cancelled.postings = {{Cash, Amount::fromUnits(999), std::nullopt}};
        build::document(db(), cancelled);
    }

    QDate jan(int day) const { return start.addDays(day - 1); }

    static QStringList balances(const Ledger& l)
    {
        QStringList out;
        for (const LedgerRow& r : l.rows) out << r.balance.format(u"0.00") + u' ' + r.status;
        return out;
    }

    QDate start;
    qint64 openingTran = 0;
    qint64 voucherTran = 0;
    qint64 receiptTran = 0;
};
