#pragma once

#include "core/documents/DocumentPosting.h"
#include "core/documents/ItemLineModel.h"
#include "core/documents/TradeDocument.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

// What every trade document (sale invoices, purchase bills, returns of
// both) writes alike: its Transactions row, its StockFlow lines, the
// narration of its lines, its open item and its double-entry lines in one
// of two shapes, goods coming in or going out, from the figures of its
// totals. No database, no window.
namespace TradePosting {

// The header of a trade document as its window shows it.
struct Header {
    int tranType = 0;
    QString docNo;
    QDate date;
    QString terms;          // Nature
    qint64 employee = 0;
    qint64 job = 0;
    QString remarks;        // Desc
    QString d1;
    QString d1Date;
    QString d2;
    QString d2Date;
    QString accountCode;    // PartyCode: the income or expense account
    QString partyCode;      // PartyCode2: the customer or vendor
    QString partyName;      // Text1
    QString partyAddress;   // Text2
    QString partyTel;       // Text3
    QMap<QString, QString> texts; // the further text columns the kind fills, by column (the others are empty)
    Amount discount;        // the figures of the totals boxes
    Amount carriage;
    Amount netTotal;
    Amount received;
    Amount balance;
    qint64 location = 0;
    bool cancelled = false;
    bool invLedger = false; // the document does not move stock
};

// The numeric reading of a typed number (a returned document's number,
// "(12)" is -12); anything else counts 0.
Amount numeric(const QString& text);
// A code box's text as a code (0 when it is none).
qint64 code(const QString& text);

// The 47 columns of the Transactions row. The stored words are those of
// the net total's size, and " only.".
RowValues header(const Header& fields, const PostingContext& context);

// One StockFlow row per filled line (the quantity in quantityField), with
// the header's location and job.
QList<RowValues> stockLines(const QList<ItemLine>& lines, const QString& quantityField, qint64 location, qint64 job);

// The narration of the lines: "(name - quantityunit @symbolrate =symbolvalue) "
// for each filled line in order, numbers in their plain form, the value
// rounded to the cent.
QString lineNarration(const QList<ItemLine>& lines, const QString& currencySymbol);

// An open item (AgingDr or AgingCr row).
struct OpenItem {
    int tranType = 0;
    qint64 docNo = 0;
    qint64 docNo2 = 0;
    std::optional<QString> vendorInvNo; // payables only
    QDate date;
    QDate date2;
    qint64 partyCode = 0;
    Amount trAmount;
    Amount returned;   // Return
    Amount payment;
    Amount totPayment;
};
RowValues openItem(const OpenItem& item, int fyid);

// An account of a double-entry line.
struct Account {
    qint64 code = 0;
    QString name;
};

// What the double-entry lines of a trade document are made of.
struct Entries {
    Account account;        // the income or expense account, for the gross total
    Account party;          // the customer or vendor
    Account cash;           // where an amount paid or received at once goes
    qint64 vatAccount = 0;
    QString vatName;        // the VAT line's account name
    QString vatNameNegative; // the same for a negative VAT (empty: vatName)
    QString accountDesc;    // Desc of the account and VAT lines
    QString partyDesc;      // Desc of the party lines
    QString cashDesc;       // Desc of the cash line
    Amount gross;
    Amount vat;
    Amount net;
    Amount received;
    bool paid = false;        // something paid or received at once
    bool balanceLeft = false; // a balance stays open with the party

    // The amounts from the document's totals: something is paid when the
    // amount paid or received is above 0, a balance left when the balance
    // is (a total below zero pays nothing and leaves nothing).
    void readTotals(const TradeDocument& document);
};

// Goods coming in (a purchase bill, a sale return): Dr account gross; Dr VAT
// (Cr when negative); Dr party what is paid while a balance is left; Cr cash
// what is paid; Cr party the net total while a balance is left.
QList<LedgerLine> goodsIn(const Entries& entries);
// Goods going out (a sale invoice, a purchase return): Dr cash what is
// received; Dr party the net total while a balance is left; Cr party what is
// received while a balance is left; Cr account gross; Cr VAT (Dr when
// negative).
QList<LedgerLine> goodsOut(const Entries& entries);

} // namespace TradePosting
