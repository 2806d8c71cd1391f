/*
 * Carries the company details between the one settings row of businessinfo, the fields of
 * BusinessInfo and the running LoginContext. read() fetches the row and of() turns it into fields;
 * save() needs that same row back, to compare the switch and to write through it. Saving does not
 * touch the session: applyTo() is a separate step that copies the values in and announces the
 * change.
 */
#include "frame/BusinessInfo.h"

#include "common/session/CompanySettings.h"
#include "common/session/LoginContext.h"

// Pairs each column name with the caption for it. The column names here must match the keys used
// in of() and save(), which look the values up by the same text.
const SettingsRow::Table& BusinessInfo::table()
{
    static const SettingsRow::Table t{QStringLiteral("businessinfo"),
                                      {{QStringLiteral("name"), QStringLiteral("Business Name")},
                                       {QStringLiteral("address"), QStringLiteral("Address")},
                                       {QStringLiteral("telephones"), QStringLiteral("Phone(s)")},
                                       {QStringLiteral("fax"), QStringLiteral("Fax")},
                                       {QStringLiteral("website"), QStringLiteral("Website")},
                                       {QStringLiteral("email"), QStringLiteral("E-Mail")},
                                       {QStringLiteral("ntn"), QStringLiteral("N.T.N.")},
                                       {QStringLiteral("salestaxreg"), QStringLiteral("TRN")},
                                       {QStringLiteral("description"), QStringLiteral("Deals In")},
                                       {QStringLiteral("custPrint"), QStringLiteral("Custom Voucher")},
                                       {QStringLiteral("ODBC"), QStringLiteral("ODBC Name")}},
                                      QString(),
                                      QStringLiteral("the company settings")};
    return t;
}

SettingsRow BusinessInfo::read(const QSqlDatabase& db) { return SettingsRow::read(db, table()); }

BusinessInfo BusinessInfo::of(const SettingsRow& row)
{
    BusinessInfo info;
    info.name = row.text(QStringLiteral("name"));
    info.address = row.text(QStringLiteral("address"));
    info.telephones = row.text(QStringLiteral("telephones"));
    info.fax = row.text(QStringLiteral("fax"));
    info.website = row.text(QStringLiteral("website"));
    info.email = row.text(QStringLiteral("email"));
    info.ntn = row.text(QStringLiteral("ntn"));
    info.salesTaxReg = row.text(QStringLiteral("salestaxreg"));
    info.description = row.text(QStringLiteral("description"));
    // Only a stored 1 turns the switch on; empty, 0 or another number such as 2 reads as off.
    info.customPrint = row.value(QStringLiteral("custPrint")).toInt() == 1;
    info.odbc = row.text(QStringLiteral("ODBC"));
    return info;
}

BusinessInfo BusinessInfo::save(const QSqlDatabase& db, const SettingsRow& asRead) const
{
    // The switch is compared as the window showed it: ticked only for 1.
    const int readSwitch = asRead.value(QStringLiteral("custPrint")).toInt() == 1 ? 1 : 0;
    const QVariantMap values{{QStringLiteral("name"), name},
                             {QStringLiteral("address"), address},
                             {QStringLiteral("telephones"), telephones},
                             {QStringLiteral("fax"), fax},
                             {QStringLiteral("website"), website},
                             {QStringLiteral("email"), email},
                             {QStringLiteral("ntn"), ntn},
                             {QStringLiteral("salestaxreg"), salesTaxReg},
                             {QStringLiteral("description"), description},
                             {QStringLiteral("ODBC"), odbc}};
    QVariantMap all = values;
    // The switch is passed on only if its on/off state changed. With 2 stored it reads as off;
    // saved while still off, 0 equals 0 and custPrint is left out of the map, so the 2 is not
    // replaced by 0 here. Switched on, 1 differs from 0 and a 1 is passed.
    if ((customPrint ? 1 : 0) != readSwitch) all.insert(QStringLiteral("custPrint"), customPrint ? 1 : 0);
    // The result is built from the row that the save returns, not from this object's fields.
    return of(asRead.save(db, all));
}

// Website, N.T.N. and ODBC name are not copied to the session. The description goes into thanks,
// and telephones and fax are joined into one line.
void BusinessInfo::applyTo(LoginContext& ctx) const
{
    ctx.BizName = name;
    ctx.BizAdd = address;
    ctx.thanks = description;
    ctx.trn = salesTaxReg;
    ctx.eMail = email;
    ctx.BizTel = CompanySettings::telephoneLine(telephones, fax);
    ctx.CustomPrint = customPrint;
    // The caption is added even when the address is empty, so BizEMail is never an empty text;
    // eMail holds the bare address.
    ctx.BizEMail = QStringLiteral("E-Mail: ") + email;
    // Called last, so a listener finds every field already updated; with no listener set the call
    // is skipped.
    if (ctx.onCompanyChanged) ctx.onCompanyChanged();
}
