#include "cashbank/CashBankNote.h"

#include "cashbank/ReceiptPaymentNote.h"
#include "cashbank/PettyNote.h"
#include "common/printing/ReportHandOver.h"
#include "common/session/LoginContext.h"
#include "data/Codes.h"
#include "data/Columns.h"
#include "data/DbError.h"
#include "data/Sql.h"

namespace CashBankNote {

namespace {

// The note's fields name their column in lower case, as the layouts always
// have (fields are matched without regard to case).
QString lower(Columns::Name column) { return QString(column).toLower(); }

} // namespace

bool isPayment(int docType) { return docType == TranBankPayment || docType == TranCashPayment; }

void fillHeading(ReportLayout& l, const LoginContext& ctx, int docType)
{
    l.item(QStringLiteral("CoName")).text = ctx.BizName;
    l.item(QStringLiteral("CoAdd")).text = ctx.BizAdd;
    l.item(QStringLiteral("CoTel")).text = ctx.BizTel;
    const bool payment = isPayment(docType);
    l.item(QStringLiteral("VLabel")).text = payment ? QStringLiteral("PAYMENT NOTE") : QStringLiteral("RECEIPT NOTE");
    l.item(QStringLiteral("PartyName")).text = payment ? QStringLiteral("Payment To:") : QStringLiteral("Received From:");
    l.item(QStringLiteral("NatureLbl")).text = payment ? QStringLiteral("Payment Type:") : QStringLiteral("Receipt Type:");
}

void noteHeading(ReportBand& b, int width, int titleWidth)
{
    b.label(QStringLiteral("CoName"), QString(), 0, 0, width, 435).size(15.75).bold();
    b.label(QStringLiteral("CoAdd"), QString(), 0, 432, width, 285).size(9);
    b.label(QStringLiteral("CoTel"), QString(), 0, 720, width, 285).size(9);
    b.shade(QStringLiteral("HeadLine"), 0, 1008, width, 45, QColor(0x80, 0x80, 0x80));
    b.label(QStringLiteral("VLabel"), QString(), 4896, 1224, titleWidth, 420).center().size(15.75).bold().italic();
    b.label(QStringLiteral("Label1"), QStringLiteral("Date"), 0, 1296, 570, 285).size(9).italic();
    b.field(QStringLiteral("TranDate"), QStringLiteral("TranDate"), 576, 1296, 1440, 285).size(9.75).bold().date(QStringLiteral("d-M-yyyy"));
    b.label(QStringLiteral("Label2"), QStringLiteral("Serial No"), 2448, 1296, 1005, 285).size(9).italic();
    b.field(QStringLiteral("DocNo"), QStringLiteral("DocNo"), 3456, 1296, 1290, 285).size(9.75).bold().number(QStringLiteral("0"));
}

void chequeRows(ReportBand& b, int top, const ChequeWidths& w)
{
    b.label(QStringLiteral("NatureLbl"), QStringLiteral("Payment Type"), 0, top, w.caption, 285).size(9).italic();
    b.field(QStringLiteral("text3"), lower(Columns::CashBank::MoneyMode), w.caption, top, w.nature, 285).size(9).bold();
    b.label(QStringLiteral("Label3"), QStringLiteral("Cheque No."), 3744, top, 1155, 285).size(9).italic();
    b.field(QStringLiteral("chqno"), QStringLiteral("chqno"), 4896, top, w.number, 285).size(9).bold();
    b.label(QStringLiteral("Label4"), QStringLiteral("Dated"), 7632, top, 720, 285).size(9).italic();
    b.field(QStringLiteral("chqdt"), QStringLiteral("chqdt"), 8352, top, w.date, 285).size(9).bold();
    b.field(QStringLiteral("cstatus"), QStringLiteral("cstatus"), 0, top + 144, 9795, 720).center().overprints().size(27.75).bold().italic();
    b.label(QStringLiteral("Label5"), QStringLiteral("Drawn On"), 0, top + 288, w.caption, 285).size(9).italic();
    b.field(QStringLiteral("chqbank"), QStringLiteral("chqbank"), w.caption, top + 288, w.bank, 285).size(9).bold();
}

void signatures(ReportBand& band, int top, int byLineTop)
{
    const struct {
        int left;
        const char* caption;
    } signers[] = {{0, "Prepared By"}, {4032, "Received By"}, {8064, "Approved By"}};
    int n = 0;
    for (const auto& s : signers) {
        band.line(QStringLiteral("SignLine%1").arg(++n), s.left, top, 1725, 0);
        band.label(QStringLiteral("SignLbl%1").arg(n), QString::fromLatin1(s.caption), s.left, top, 1725, 285).size(9).bold().italic();
    }
    band.label(QStringLiteral("PrintByLbl"), QString(), 0, byLineTop, 2880, 285).size(9).italic();
}

ReportData noteData(const QSqlDatabase& db, qint64 tranNo, int docType, const QString& currencyName)
{
    // The bank a cheque is drawn on: the one typed on a receipt, the paying
    // bank account's name on a bank payment (a cash payment has none). The
    // column follows the document type, never input.
    const QString drawnOn = docType == TranBankPayment ? Columns::CashBank::AccountName : Columns::CashBank::ChequeBank;
    Sql head(db, QStringLiteral(
                     "SELECT TranNo, DocNo, %2, TranDate, %3, \"%4\", \"%4\" AS Remarks, %5 AS ChqNo, "
                     "%6 AS ChqDt, %7, %8, %9, %1 AS ChqBank, %10, %11, %12, %13, %14, TrAmount, %15, %16, %17, "
                     "CASE WHEN COALESCE(Cancel, 0) = 0 THEN '' ELSE 'CANCELLED' END AS CStatus "
                     "FROM Transactions WHERE TranNo = :t")
                     .arg(drawnOn, Columns::SecondNumber, Columns::CashBank::Nature, Columns::Remarks,
                          Columns::CashBank::ChequeNo, Columns::CashBank::ChequeDate, Columns::CashBank::PartyName,
                          Columns::CashBank::AccountName, Columns::CashBank::MoneyMode, Columns::CashBank::ChequeBank,
                          Columns::CashBank::Invoices, Columns::CashBank::Discount, Columns::CashBank::AdvanceAdjusted,
                          Columns::CashBank::WithholdingTax, Columns::CashBank::Payment, Columns::CashBank::Advance,
                          Columns::TotalInWords));
    head.bind(QStringLiteral(":t"), tranNo).exec();
    ReportData notes = ReportRows::read(head, {Columns::CashBank::Discount, Columns::CashBank::AdvanceAdjusted,
                                               Columns::CashBank::WithholdingTax, QStringLiteral("TrAmount"),
                                               Columns::CashBank::Payment, Columns::CashBank::Advance});
    // The currency name comes before the stored words as printed text, never
    // as part of the statement.
    for (ReportRow& r : notes)
        r.set(QStringLiteral("WordsAmount"), currencyName + u' ' + r.value(Columns::TotalInWords).toString());

    // The side of the petty lines is the document type's, never input.
    const QString side = isPayment(docType) ? QStringLiteral("Debit") : QStringLiteral("Credit");
    Sql lines(db, QStringLiteral("SELECT TranNo, AccCode, AccName, \"Desc\", %1 AS Amt FROM SubTransactions "
                                 "WHERE TranNo = :t AND %1 IS NOT NULL AND %1 <> 0 ORDER BY Serial")
                      .arg(side));
    lines.bind(QStringLiteral(":t"), tranNo).exec();
    ReportRows::relate(notes, ReportRows::read(lines, {QStringLiteral("Amt")}), QStringLiteral("TranNo"),
                       QStringLiteral("TranNo"));
    return notes;
}

void print(LoginContext& ctx, qint64 tranNo, int docType, const QString& pettyNature)
{
    ReportData notes = noteData(ctx.ZELKconn, tranNo, docType, ctx.CurrencyName);
    if (notes.isEmpty())
        throw DbError(DbError::Kind::Other, QStringLiteral("The saved voucher was not found; nothing was printed."));

    if (notes.first().value(Columns::CashBank::Nature).toString() == pettyNature) {
        const ReportLayout l = PettyNote::prepared(ctx, docType);
        ReportHandOver::show(ctx, l, notes, ReportHandOver::ByLine::UserName);
        return;
    }
    const ReportLayout l = ReceiptPaymentNote::prepared(ctx, docType, notes.first());
    ReportData note = {notes.first().withoutChildren()};
    ReportHandOver::show(ctx, l, note, ReportHandOver::ByLine::UserName);
}

} // namespace CashBankNote
