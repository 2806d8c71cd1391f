#include "common/CompanySettings.h"

#include "common/LoginContext.h"
#include "data/Sql.h"

namespace CompanySettings {

bool loadYear(LoginContext& ctx, int fyid) { return loadYear(ctx, ctx.ZELKconn, fyid); }

bool loadYear(LoginContext& ctx, const QSqlDatabase& db, int fyid)
{
    Sql q(db, QStringLiteral("SELECT FYID, FinancialYearStart, FinancialYearEnd FROM FinancialYear WHERE FYID = :id"));
    q.bind(QStringLiteral(":id"), fyid).exec();
    if (!q.next()) return false;
    ctx.FYID = int(q.integer(QStringLiteral("FYID")));
    ctx.FYStart = q.date(QStringLiteral("FinancialYearStart"));
    ctx.FYEnd = q.date(QStringLiteral("FinancialYearEnd"));
    return true;
}

QString telephoneLine(const QString& telephones, const QString& fax)
{
    QString line = QStringLiteral("Tel: ") + telephones;
    if (!fax.isEmpty()) line += QStringLiteral("   Fax: ") + fax;
    return line;
}

int loadCompany(LoginContext& ctx) { return loadCompany(ctx, ctx.ZELKconn); }

int loadCompany(LoginContext& ctx, const QSqlDatabase& db)
{
    Sql q(db, QStringLiteral("SELECT * FROM businessinfo LIMIT 1"));
    q.exec();
    if (!q.next()) return 0;
    const auto s = [&q](const char* c) { return q.text(QString::fromLatin1(c)); };
    const auto n = [&q](const char* c) { return int(q.integer(QString::fromLatin1(c))); };
    ctx.BizName = s("name");
    ctx.BizAdd = s("address");
    ctx.trn = s("salestaxreg");
    ctx.eMail = s("email");
    ctx.thanks = s("description");
    ctx.OdbcName = s("ODBC");
    ctx.CustomPrint = n("custPrint") == 1;
    ctx.BizTel = telephoneLine(s("telephones"), s("fax"));
    ctx.BizEMail = QStringLiteral("E-Mail: ") + s("email");
    ctx.QuoteType = n("QF");
    ctx.QuoteTM = n("QTM");
    ctx.POType = n("POF");
    ctx.POTM = n("POTM");
    ctx.DCType = n("DCF");
    ctx.DCTM = n("DCTM");
    ctx.InvoiceType = n("SIF");
    ctx.InvoiceTM = n("SITM");
    ctx.CurrencyName = s("currencyname");
    ctx.CurrencySymbol = s("ccode");
    ctx.SLocation = n("stocklocationid");
    const int movement = n("StockMovement");
    ctx.setStockMovement(movement);
    return movement;
}

} // namespace CompanySettings
