#include "common/session/CompanySettings.h"

#include "common/session/LoginContext.h"
#include "data/Sql.h"

#include <QSettings>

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

namespace UserSettings {

namespace {
QString path(const QString& section, const QString& key) { return section + QLatin1Char('/') + key; }

// A stored check-box value read as a number: anything but 0 is ticked.
bool flag(const QString& section, const QString& key, bool fallback)
{
    return read(MainApp, section, key, fallback ? QStringLiteral("1") : QStringLiteral("0")).trimmed().toInt() != 0;
}
QString flagText(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }
} // namespace

QString read(const QString& app, const QString& section, const QString& key, const QString& fallback)
{
    const QSettings store(app, QString());
    return store.value(path(section, key), fallback).toString();
}

bool write(const QString& app, const QString& section, const QString& key, const QString& value)
{
    QSettings store(app, QString());
    store.setValue(path(section, key), value);
    store.sync();
    return store.status() == QSettings::NoError;
}

QString posPrinter() { return read(MainApp, QStringLiteral("Printer"), QStringLiteral("Pos")); }
bool setPosPrinter(const QString& name) { return write(MainApp, QStringLiteral("Printer"), QStringLiteral("Pos"), name); }
QString barcodePrinter() { return read(MainApp, QStringLiteral("Printer"), QStringLiteral("Barcode")); }
bool setBarcodePrinter(const QString& name) { return write(MainApp, QStringLiteral("Printer"), QStringLiteral("Barcode"), name); }
bool useBarcodeScanner() { return flag(QStringLiteral("Barcod"), QStringLiteral("scanner"), false); }
bool setUseBarcodeScanner(bool on) { return write(MainApp, QStringLiteral("Barcod"), QStringLiteral("scanner"), flagText(on)); }
bool priceIncludesVat() { return flag(QStringLiteral("VAT"), QStringLiteral("Include"), true); }
bool setPriceIncludesVat(bool on) { return write(MainApp, QStringLiteral("VAT"), QStringLiteral("Include"), flagText(on)); }
bool itemPriceIncludesVat() { return flag(QStringLiteral("VAT"), QStringLiteral("INC"), false); }
bool setItemPriceIncludesVat(bool on) { return write(MainApp, QStringLiteral("VAT"), QStringLiteral("INC"), flagText(on)); }
QString cardPaymentAccount() { return read(CardApp, QStringLiteral("CC"), QStringLiteral("Default")); }
qint64 cardPaymentAccountKey() { return read(CardApp, QStringLiteral("CC"), QStringLiteral("DefaultKey")).trimmed().toLongLong(); }
QString cardPaymentAccountName() { return read(CardApp, QStringLiteral("CC"), QStringLiteral("DefaultName")); }
bool setCardPaymentAccount(const QString& code, qint64 key, const QString& name)
{
    // The three together, in one write of the store.
    QSettings store(CardApp, QString());
    store.setValue(path(QStringLiteral("CC"), QStringLiteral("Default")), code);
    store.setValue(path(QStringLiteral("CC"), QStringLiteral("DefaultKey")), key != 0 ? QString::number(key) : QString());
    store.setValue(path(QStringLiteral("CC"), QStringLiteral("DefaultName")), name);
    store.sync();
    return store.status() == QSettings::NoError;
}

} // namespace UserSettings
