#include "frame/BusinessInfo.h"

#include "common/session/CompanySettings.h"
#include "common/session/LoginContext.h"
#include "data/Sql.h"
#include "data/WriteTransaction.h"

BusinessInfo BusinessInfo::read(const QSqlDatabase& db)
{
    Sql q(db, QStringLiteral("SELECT name, address, telephones, fax, website, email, ntn, salestaxreg, description, "
                             "custPrint, ODBC FROM businessinfo LIMIT 1"));
    q.exec();
    BusinessInfo info;
    if (!q.next()) return info;
    info.name = q.text(QStringLiteral("name"));
    info.address = q.text(QStringLiteral("address"));
    info.telephones = q.text(QStringLiteral("telephones"));
    info.fax = q.text(QStringLiteral("fax"));
    info.website = q.text(QStringLiteral("website"));
    info.email = q.text(QStringLiteral("email"));
    info.ntn = q.text(QStringLiteral("ntn"));
    info.salesTaxReg = q.text(QStringLiteral("salestaxreg"));
    info.description = q.text(QStringLiteral("description"));
    info.customPrint = q.integer(QStringLiteral("custPrint")) == 1;
    info.odbc = q.text(QStringLiteral("ODBC"));
    return info;
}

void BusinessInfo::save(const QSqlDatabase& db) const
{
    WriteTransaction tx(db);
    Sql q(db, QStringLiteral("UPDATE businessinfo SET name = :name, address = :address, telephones = :tel, fax = :fax, "
                             "website = :web, email = :email, ntn = :ntn, salestaxreg = :trn, description = :desc, "
                             "custPrint = :cust, ODBC = :odbc"));
    q.bind(QStringLiteral(":name"), name)
        .bind(QStringLiteral(":address"), address)
        .bind(QStringLiteral(":tel"), telephones)
        .bind(QStringLiteral(":fax"), fax)
        .bind(QStringLiteral(":web"), website)
        .bind(QStringLiteral(":email"), email)
        .bind(QStringLiteral(":ntn"), ntn)
        .bind(QStringLiteral(":trn"), salesTaxReg)
        .bind(QStringLiteral(":desc"), description)
        .bind(QStringLiteral(":cust"), customPrint ? 1 : 0)
        .bind(QStringLiteral(":odbc"), odbc)
        .exec();
    tx.commit();
}

void BusinessInfo::applyTo(LoginContext& ctx) const
{
    ctx.BizName = name;
    ctx.BizAdd = address;
    ctx.thanks = description;
    ctx.trn = salesTaxReg;
    ctx.eMail = email;
    ctx.BizTel = CompanySettings::telephoneLine(telephones, fax);
    ctx.CustomPrint = customPrint;
    ctx.BizEMail = QStringLiteral("E-Mail: ") + email;
}
