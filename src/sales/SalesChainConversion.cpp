#include "sales/SalesChainConversion.h"

#include "common/documents/DocumentRows.h"
#include "common/session/LoginContext.h"
#include "data/Codes.h"

namespace SalesChainConversion {

namespace {

PostingContext posting(const Context& c)
{
    PostingContext p;
    p.fyid = c.fyid;
    p.user = c.user;
    p.now = c.now;
    p.invLedger = c.invLedger;
    p.currencySymbol = c.currencySymbol;
    return p;
}

DocumentKind kindOf(int tranType)
{
    DocumentKind k;
    k.tranType = tranType;
    return k;
}

// The header every converted document starts from: the number, the date,
// the source's customer (code and the texts it keeps), terms and remarks,
// its total as amount and balance, at the default location.
RowValues convertedHeader(int tranType, qint64 number, const RowValues& source, const Context& c, bool movesNoStock)
{
    DocumentRows::Header f;
    f.tranType = tranType;
    f.docNo = number;
    f.date = c.date;
    f.remarks = source.text(QStringLiteral("Desc"));
    f.locationFrom = c.location;
    f.locationTo = c.location;
    f.total = source.amount(QStringLiteral("TrAmount"));
    f.cancelled = source.yes(QStringLiteral("Cancel"));
    f.invLedger = movesNoStock;
    RowValues h = DocumentRows::header(f, posting(c));
    for (const char* column : {"Nature", "PartyCode", "PartyCode2", "Text1", "Text2", "Text3"})
        h.set(QString::fromLatin1(column), source.value(QString::fromLatin1(column)));
    h.set(QStringLiteral("Balance"), f.total);
    return h;
}

RowValues markText(const QString& column, const QString& prefix, qint64 number)
{
    RowValues m;
    m.set(column, prefix + QString::number(number));
    return m;
}

} // namespace

Context contextOf(const LoginContext& login, int invLedger)
{
    Context c;
    c.fyid = login.FYID;
    c.user = login.ZELKUser;
    c.now = QDateTime::currentDateTime();
    c.date = DocumentConversion::targetDate(login.FYStart, login.FYEnd, c.now.date());
    c.location = login.SLocation;
    c.invLedger = invLedger;
    c.currencySymbol = login.CurrencySymbol;
    return c;
}

DocumentConversion::Plan toSaleOrder(const StoredDocument& quotation, const Context& c)
{
    const RowValues source = quotation.header;
    const QList<RowValues> lines = quotation.lines;
    return {kindOf(TranSaleOrder),
            [=](qint64 number) {
                DocumentPosting p;
                p.header = convertedHeader(TranSaleOrder, number, source, c, true);
                p.header.set(QStringLiteral("EmpID"), source.integer(QStringLiteral("EmpID")));
                p.lines = DocumentConversion::copyLines(lines, c.location, 0);
                return p;
            },
            [](qint64 number) { return markText(QStringLiteral("Text9"), QStringLiteral("Order No. "), number); }};
}

} // namespace SalesChainConversion
