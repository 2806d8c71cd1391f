#pragma once

#include "data/Amount.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <utility>

// The figures of the welcome dashboard for one day of the current year,
// read from the stored documents (not cancelled, of the year) in one call.
// Holds no widget; the welcome window shows what it returns.
struct DashboardFigures {
    // A block of accounts: the balance at the start of the day, the day's
    // debits and credits, and the balance at the end of the day. The year's
    // opening-balance document counts, being a document of the year.
    struct Balances {
        Amount opening;
        Amount debits;
        Amount credits;
        Amount closing;
    };

    // Sale invoices (full and point-of-sale) and sales-tax invoices of the
    // day, less the day's sale returns.
    Amount sales;
    Balances cash;      // cash and bank accounts
    Balances customers;
    Balances vendors;
    // Active items, services left out, whose stock balance of the year is
    // at or below their re-order level. Not limited to the day; an item
    // without any stock line in the year is not counted.
    int belowReorder = 0;

    // Reads every figure for the day. Throws DbError.
    static DashboardFigures compute(const QSqlDatabase& db, int fyid, const QDate& day);

    // Which blocks the user may see (a refused block shows "N.A.").
    struct Access {
        bool sales = true;
        bool cash = true;
        bool customers = true;
        bool vendors = true;
    };

    // The text of every figure label, by the label's name: a zero shows
    // "NIL", any other amount the currency symbol, a blank and the whole
    // amount, negative ones in parentheses. The vendor block is shown with
    // the signs reversed, so a credit balance reads positive.
    QList<std::pair<QString, QString>> labelTexts(const Access& access, const QString& currencySymbol) const;

    // The texts every amount label shows before the first refresh, when
    // its block is refused, and the count label's suffix.
    static const QString Nil;
    static const QString NotAvailable;
    static const QString ItemsSuffix;

    // One amount as a label shows it.
    static QString amountText(Amount value, const QString& currencySymbol);
    // The count label's text: the count followed by " Items".
    static QString countText(int count);
    // The names of the amount labels (all but the count), in screen order.
    static const QStringList& amountLabels();
};
