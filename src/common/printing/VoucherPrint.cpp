#include "common/printing/VoucherPrint.h"

#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/printing/ReportHandOver.h"
#include "common/printing/VoucherWithLineRemarks.h"
#include "common/printing/VoucherWithoutLineRemarks.h"
#include "common/printing/VoucherLayout.h"
#include "data/Codes.h"
#include "data/Columns.h"
#include "data/DbError.h"
#include "data/Sql.h"

namespace VoucherPrint {

namespace {

const QString HeadColumns = QStringLiteral(
    "SELECT TranNo, DocNo, TranDate, \"%1\", :currency || ' ' || COALESCE(%2, '') AS %2, "
    "TranType, CASE WHEN COALESCE(Cancel, 0) = 0 THEN '' ELSE 'CANCELLED' END AS CStatus FROM Transactions ")
                                  .arg(Columns::Remarks, Columns::TotalInWords);

// The posting lines of the documents a condition on Transactions (alias t)
// selects, with the values already bound by bindValues. An empty amount
// sorts below every number: debit lines first, largest first, then the
// credit lines, largest first.
template <typename Bind>
ReportData lineRows(const QSqlDatabase& db, const QString& documents, Bind bindValues)
{
    Sql lines(db, QStringLiteral("SELECT s.Serial, s.AccCode, s.AccName, s.TranNo, s.\"Desc\", s.Debit, s.Credit FROM SubTransactions s "
                                 "WHERE s.TranNo IN (SELECT t.TranNo FROM Transactions t WHERE %1) AND (s.Debit <> 0 OR s.Credit <> 0) "
                                 "ORDER BY s.TranNo, CASE WHEN s.Debit IS NULL THEN 1 ELSE 0 END, s.Debit DESC, "
                                 "CASE WHEN s.Credit IS NULL THEN 1 ELSE 0 END, s.Credit DESC, s.Serial")
                      .arg(documents));
    bindValues(lines);
    lines.exec();
    return ReportRows::read(lines, {QStringLiteral("Debit"), QStringLiteral("Credit")}, ReportRows::NullAmounts::Empty);
}

} // namespace

ReportData voucherData(const QSqlDatabase& db, qint64 tranNo, const QString& currencyName)
{
    Sql head(db, HeadColumns + QStringLiteral("WHERE TranNo = :t"));
    head.bind(QStringLiteral(":currency"), currencyName).bind(QStringLiteral(":t"), tranNo).exec();
    ReportData vouchers = ReportRows::read(head);
    const ReportData children = lineRows(db, QStringLiteral("t.TranNo = :t"), [tranNo](Sql& q) { q.bind(QStringLiteral(":t"), tranNo); });
    ReportRows::relate(vouchers, children, QStringLiteral("TranNo"), QStringLiteral("TranNo"));
    return vouchers;
}

ReportData batchData(const QSqlDatabase& db, const Batch& b, const QString& currencyName)
{
    QString where = QStringLiteral("t.TranType = :type AND t.FYID = :fyid");
    if (b.kind == Batch::Kind::Dates) where += QStringLiteral(" AND t.TranDate >= :from AND t.TranDate <= :to");
    if (b.kind == Batch::Kind::Serials) where += QStringLiteral(" AND t.DocNo >= :from AND t.DocNo <= :to");
    const auto bindValues = [&b](Sql& q) {
        q.bind(QStringLiteral(":type"), b.docType).bind(QStringLiteral(":fyid"), b.fyid);
        if (b.kind == Batch::Kind::Dates) q.bind(QStringLiteral(":from"), b.from).bind(QStringLiteral(":to"), b.to);
        if (b.kind == Batch::Kind::Serials) q.bind(QStringLiteral(":from"), b.serialFrom).bind(QStringLiteral(":to"), b.serialTo);
    };
    Sql head(db, HeadColumns + QStringLiteral("t WHERE ") + where + QStringLiteral(" ORDER BY t.DocNo"));
    head.bind(QStringLiteral(":currency"), currencyName);
    bindValues(head);
    head.exec();
    ReportData vouchers = ReportRows::read(head);
    if (vouchers.isEmpty()) return vouchers;
    ReportRows::relate(vouchers, lineRows(db, where, bindValues), QStringLiteral("TranNo"), QStringLiteral("TranNo"));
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
        return VoucherWithLineRemarks::Name;
    default:
        return VoucherWithoutLineRemarks::Name;
    }
}

ReportLayout prepared(const LoginContext& ctx, int docType)
{
    ReportLayout l = layoutFor(docType) == VoucherWithLineRemarks::Name ? VoucherWithLineRemarks::layout() : VoucherWithoutLineRemarks::layout();
    VoucherLayout::initialize(l, ctx, docType);
    return l;
}

bool print(LoginContext& ctx, qint64 tranNo, int docType)
{
    ReportData voucher;
    try {
        voucher = voucherData(ctx.ZELKconn, tranNo, ctx.CurrencyName);
    } catch (const DbError& e) {
        ctx.messages().error(e);
        return false;
    }
    ReportHandOver::show(ctx, prepared(ctx, docType), voucher, ReportHandOver::ByLine::UserName);
    return true;
}

BatchResult printBatch(LoginContext& ctx, const Batch& batch)
{
    ReportData vouchers;
    try {
        vouchers = batchData(ctx.ZELKconn, batch, ctx.CurrencyName);
    } catch (const DbError& e) {
        ctx.messages().error(e);
        return BatchResult::Failed;
    }
    if (vouchers.isEmpty()) return BatchResult::Empty;
    ReportHandOver::show(ctx, prepared(ctx, batch.docType), vouchers, ReportHandOver::ByLine::UserName);
    return BatchResult::Printed;
}

} // namespace VoucherPrint
