#pragma once

#include <QSqlDatabase>
#include <QString>

class LoginContext;

// Fills the login context from the stored settings, in the order the login
// fills it: the year, then the company header texts and the template-report
// settings, the layout codes and margins, the currency, the default stock
// location and the stock-movement flags. Throws DbError.
namespace CompanySettings {

// Reads the financial year into FYID, FYStart and FYEnd; false when the
// year does not exist.
bool loadYear(LoginContext& ctx, int fyid);
// The same, read through another connection (the login's own).
bool loadYear(LoginContext& ctx, const QSqlDatabase& db, int fyid);
// Reads the businessinfo row into the company, layout, currency, location
// and stock-movement members; returns businessinfo.StockMovement (0 when
// Null) so the caller can warn about an invalid code.
int loadCompany(LoginContext& ctx);
int loadCompany(LoginContext& ctx, const QSqlDatabase& db);
// "Tel: " + telephones, with "   Fax: " + fax only when a fax is given.
QString telephoneLine(const QString& telephones, const QString& fax);

} // namespace CompanySettings

// Settings of the person using this machine, not of the company or of the
// login user: kept per system user in QSettings, under the program's
// application names as organisation and "section/key" as the key path.
// Values are stored as text; check boxes as "0" or "1".
namespace UserSettings {

inline const QString MainApp = QStringLiteral("Corvella"); // printers, scanner, VAT
inline const QString CardApp = QStringLiteral("Marnock");  // the card-payment account

QString read(const QString& app, const QString& section, const QString& key, const QString& fallback = QString());
// False when the store could not be written.
bool write(const QString& app, const QString& section, const QString& key, const QString& value);

// The point-of-sale receipt printer (Printer/Pos); empty when never set.
QString posPrinter();
bool setPosPrinter(const QString& name);
// The barcode label printer (Printer/Barcode); empty when never set.
QString barcodePrinter();
bool setBarcodePrinter(const QString& name);
// Items are entered with a barcode scanner (Barcod/scanner); off by default.
bool useBarcodeScanner();
bool setUseBarcodeScanner(bool on);
// Prices include VAT (VAT/Include); on by default.
bool priceIncludesVat();
bool setPriceIncludesVat(bool on);
// The items window deducts the included VAT from a typed selling price
// (VAT/INC, a setting of that window alone); off by default.
bool itemPriceIncludesVat();
bool setItemPriceIncludesVat(bool on);
// The cash or bank account a card payment is received into (CC/Default of
// the card application): the code as chosen, empty when never saved.
QString cardPaymentAccount();
// Beside the code, the account's own key (AccLevel3.AccKey, CC/DefaultKey)
// and name (CC/DefaultName) as they stood when it was chosen, so that the
// till knows the account when its code later names another; 0 and empty
// when none was kept (no account, or a setting of an older program).
qint64 cardPaymentAccountKey();
QString cardPaymentAccountName();
bool setCardPaymentAccount(const QString& code, qint64 key = 0, const QString& name = QString());

} // namespace UserSettings
