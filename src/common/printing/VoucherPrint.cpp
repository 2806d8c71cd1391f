#include "common/printing/VoucherPrint.h"

#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/printing/ReportHandOver.h"
#include "common/printing/Voucher1.h"
#include "common/printing/Voucher2.h"
#include "common/printing/VoucherLayout.h"
#include "data/Codes.h"
#include "data/DbError.h"
#include "data/Sql.h"

namespace VoucherPrint {

ReportData voucherData(const QSqlDatabase& db, qint64 tranNo, const QString& currencyName)
{
    Sql head(db, QStringLiteral("SELECT TranNo, DocNo, TranDate, \"Desc\", :currency || ' ' || COALESCE(WordsAmt, '') AS WordsAmt, "
                                "TranType, CASE WHEN COALESCE(Cancel, 0) = 0 THEN '' ELSE 'CANCELLED' END AS CStatus "
                                "FROM Transactions WHERE TranNo = :t"));
    head.bind(QStringLiteral(":currency"), currencyName).bind(QStringLiteral(":t"), tranNo).exec();
    ReportData vouchers = ReportRows::read(head);

    // An empty amount sorts below every number: debit lines first, largest
    // first, then the credit lines, largest first.
    Sql lines(db, QStringLiteral("SELECT Serial, AccCode, AccName, TranNo, \"Desc\", Debit, Credit FROM SubTransactions "
                                 "WHERE TranNo = :t AND (Debit <> 0 OR Credit <> 0) "
                                 "ORDER BY CASE WHEN Debit IS NULL THEN 1 ELSE 0 END, Debit DESC, "
                                 "CASE WHEN Credit IS NULL THEN 1 ELSE 0 END, Credit DESC, Serial"));
    lines.bind(QStringLiteral(":t"), tranNo).exec();
    const ReportData children =
        ReportRows::read(lines, {QStringLiteral("Debit"), QStringLiteral("Credit")}, ReportRows::NullAmounts::Empty);
    ReportRows::relate(vouchers, children, QStringLiteral("TranNo"), QStringLiteral("TranNo"));
    return vouchers;
}

QString layoutFor(int docType)
{
    switch (docType) {
    case TranBankPayment:
    case TranCashPayment:
    case TranBankReceipt:
    case TranCashReceipt:
    case TranGeneralJournal:
        return Voucher1::Name;
    default:
        return Voucher2::Name;
    }
}

ReportLayout prepared(const LoginContext& ctx, int docType)
{
    ReportLayout l = layoutFor(docType) == Voucher1::Name ? Voucher1::layout() : Voucher2::layout();
    VoucherLayout::initialize(l, ctx, docType);
    return l;
}

bool print(LoginContext& ctx, qint64 tranNo, int docType)
{
    ctx.DocType = docType;
    // Whatever an earlier print left in the member is replaced.
    ctx.VoucherRst.clear();
    try {
        ctx.VoucherRst = voucherData(ctx.ZELKconn, tranNo, ctx.CurrencyName);
    } catch (const DbError& e) {
        ctx.VoucherRst.clear();
        ctx.messages().error(e);
        return false;
    }
    ReportHandOver::show(ctx, prepared(ctx, docType), ctx.VoucherRst, ReportHandOver::ByLine::UserName);
    return true;
}

} // namespace VoucherPrint
