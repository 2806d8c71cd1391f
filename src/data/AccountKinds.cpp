/*
 * Decides which main account types an account box accepts, and refuses a document whose header
 * breaks that rule. boxesOf is the table of boxes per document type, read by both boxOf and
 * requireTaken. requireTaken looks up the main type of the account in each box, tests it with
 * takes, and throws at the first misfit with a message built from shown, whatItIs and takenText.
 * typeCondition states the rule of takes in SQL, so the two must change together, and a new Takes
 * value needs a case in each switch over it. Nothing is remembered between calls.
 */
#include "data/AccountKinds.h"

#include "data/Codes.h"
#include "data/Columns.h"
#include "data/DbError.h"
#include "data/KeptStatement.h"
#include "data/MasterReferences.h"
#include "data/Sql.h"

#include <QList>

#include <stdexcept>

namespace AccountKinds {

namespace {

// "40001001 (Sales)", or the code alone when the account has no name.
QString shown(const QString& code, const QString& name)
{
    const QString n = name.trimmed();
    // A name that only repeats the code adds nothing, so account 40001001 named "40001001" is
    // shown as the code alone.
    return n.isEmpty() || n == code ? code : code + QStringLiteral(" (") + n + u')';
}

// What the account is, against what the box takes: "is not a customer",
// "is a vendor".
QString whatItIs(Takes box, qint64 typeId)
{
    switch (box) {
    case Takes::Customers: return QStringLiteral("is not a customer");
    case Takes::Suppliers: return QStringLiteral("is not a vendor");
    case Takes::CashOrBank: return QStringLiteral("is not a cash or bank account");
    case Takes::Cash: return QStringLiteral("is not a cash account");
    case Takes::Bank: return QStringLiteral("is not a bank account");
    // Only this case reads typeId: a NoParty box refuses customers and vendors alone, so the word
    // is chosen from the account's own type.
    case Takes::NoParty: return QStringLiteral("is a ") + MasterReferences::accountWord(typeId);
    case Takes::Any: break;
    }
    return {};
}

} // namespace

bool takes(Takes box, qint64 typeId)
{
    switch (box) {
    case Takes::Any: return true;
    case Takes::Customers: return typeId == AccTypeCustomers;
    case Takes::Suppliers: return typeId == AccTypeSuppliers;
    // An account with no main type, read as 0, passes here but fails the cases that compare for
    // equality.
    case Takes::NoParty: return typeId != AccTypeCustomers && typeId != AccTypeSuppliers;
    case Takes::CashOrBank: return typeId == AccTypeCash || typeId == AccTypeBanks;
    case Takes::Cash: return typeId == AccTypeCash;
    case Takes::Bank: return typeId == AccTypeBanks;
    }
    return false;
}

QString typeCondition(Takes box, const QString& typeColumn)
{
    switch (box) {
    case Takes::Any: return {};
    case Takes::Customers: return QStringLiteral("%1 = %2").arg(typeColumn).arg(int(AccTypeCustomers));
    case Takes::Suppliers: return QStringLiteral("%1 = %2").arg(typeColumn).arg(int(AccTypeSuppliers));
    case Takes::NoParty:
        // In SQL, NULL NOT IN (...) is NULL rather than true, which would drop accounts with no
        // main type. Reading NULL as 0 keeps them, in step with takes.
        return QStringLiteral("COALESCE(%1, 0) NOT IN (%2, %3)").arg(typeColumn).arg(int(AccTypeCustomers)).arg(int(AccTypeSuppliers));
    case Takes::CashOrBank:
        return QStringLiteral("%1 IN (%2, %3)").arg(typeColumn).arg(int(AccTypeCash)).arg(int(AccTypeBanks));
    case Takes::Cash: return QStringLiteral("%1 = %2").arg(typeColumn).arg(int(AccTypeCash));
    case Takes::Bank: return QStringLiteral("%1 = %2").arg(typeColumn).arg(int(AccTypeBanks));
    }
    return {};
}

QString takenText(Takes box)
{
    switch (box) {
    case Takes::Any: return QStringLiteral("any account");
    case Takes::Customers: return QStringLiteral("customers only");
    case Takes::Suppliers: return QStringLiteral("vendors only");
    case Takes::NoParty: return QStringLiteral("no customer or vendor");
    case Takes::CashOrBank: return QStringLiteral("cash and bank accounts only");
    case Takes::Cash: return QStringLiteral("cash accounts only");
    case Takes::Bank: return QStringLiteral("bank accounts only");
    }
    return {};
}

QString refusal(Takes box, const QString& code, const QString& name, qint64 typeId, const QString& what)
{
    const QString theBox = what.isEmpty() ? QStringLiteral("this box") : QStringLiteral("the ") + what + QStringLiteral(" box");
    return shown(code, name) + u' ' + whatItIs(box, typeId) + QStringLiteral(": ") + theBox + QStringLiteral(" takes ")
         + takenText(box) + u'.';
}

QList<HeaderBox> boxesOf(int tranType)
{
    // requireTaken checks the boxes in the order listed here, so with two wrong accounts the
    // refusal names the earlier box.
    switch (tranType) {
    case TranSaleInvoice:
        // The sale invoice and the till sale: the customer whose open item
        // the sale writes, the income account credited, and the account the
        // money received goes into (cash in hand, a bank, the card account).
        return {{Columns::Trade::Party, Takes::Customers, QStringLiteral("customer")},
                {Columns::Trade::Account, Takes::NoParty, QStringLiteral("income account")},
                {Columns::SaleInvoice::DebitAccount, Takes::CashOrBank, QStringLiteral("debit account")}};
    case TranSaleReturn:
        return {{Columns::Trade::Party, Takes::Customers, QStringLiteral("customer")},
                {Columns::Trade::Account, Takes::NoParty, QStringLiteral("income account")}};
    case TranPurchaseBill:
    case TranPurchaseReturn:
        return {{Columns::Trade::Party, Takes::Suppliers, QStringLiteral("vendor")},
                {Columns::Trade::Account, Takes::NoParty, QStringLiteral("expense account")}};
    case TranBankReceipt:
    case TranCashReceipt:
    case TranBankPayment:
    case TranCashPayment: {
        // The party of the voucher's party mode, and the account the money
        // is received into or paid from (in the petty mode too; the petty
        // lines take any account).
        const bool receipt = tranType == TranBankReceipt || tranType == TranCashReceipt;
        const bool bank = tranType == TranBankReceipt || tranType == TranBankPayment;
        // A cash receipt has receipt true and bank false, which gives a customer party and a cash
        // account; a bank payment gives a vendor and a bank account.
        return {{Columns::CashBank::PartyAccount, receipt ? Takes::Customers : Takes::Suppliers,
                 receipt ? QStringLiteral("customer") : QStringLiteral("vendor")},
                {Columns::CashBank::Account, bank ? Takes::Bank : Takes::Cash,
                 bank ? QStringLiteral("bank account") : QStringLiteral("cash account")}};
    }
    case TranProduction:
        return {{Columns::Production::InputAccount, Takes::NoParty, QStringLiteral("input account")},
                {Columns::Production::OutputAccount, Takes::NoParty, QStringLiteral("output account")},
                {Columns::Production::Party, Takes::Suppliers, QStringLiteral("outsourcing party")}};
    default: return {};
    }
}

HeaderBox boxOf(int tranType, Columns::Name column)
{
    // The list from boxesOf lives until the loop ends, and the match is returned by value, so the
    // caller holds no reference into it.
    for (const HeaderBox& box : boxesOf(tranType)) {
        if (box.column == column) return box;
    }
    throw std::logic_error(QStringLiteral("document type %1 declares no account box in %2").arg(tranType).arg(column).toStdString());
}

void requireTaken(const QSqlDatabase& db, int tranType, const QStringList& columns, const QVariantList& values)
{
    const QList<HeaderBox> boxes = boxesOf(tranType);
    if (boxes.isEmpty()) return;
    // Matches names without regard to case, as SQL does for column names. columns and values run
    // in parallel; a column the header does not carry gives an invalid value, which reads as empty
    // text below, so its box is skipped.
    const auto valueOf = [&](QLatin1StringView column) {
        for (qsizetype i = 0; i < columns.size(); ++i) {
            if (columns.at(i).compare(column, Qt::CaseInsensitive) == 0) return values.value(i);
        }
        return QVariant();
    };
    for (const HeaderBox& box : boxes) {
        // The code as the column keeps it: a number, or digits in a text
        // column; 0, empty or no number names no account.
        bool number = false;
        const qint64 code = valueOf(box.column).toString().trimmed().toLongLong(&number);
        if (!number || code == 0) continue;
        KeptStatement kept(db, QStringLiteral("SELECT AccName, Level1ID FROM AccLevel3 WHERE AccCode = :code"));
        Sql& q = *kept;
        q.bind(QStringLiteral(":code"), code).exec();
        if (!q.next()) continue;
        const qint64 typeId = q.value(1).toLongLong();
        if (takes(box.takes, typeId)) continue;
        const QString& what = box.what;
        const QString document = tranTypeName(tranType) + QStringLiteral(" No. ") + valueOf(QLatin1StringView("DocNo")).toString();
        // The texts go in by one arg call, so a percent sign and digit in an account name are not
        // taken for a place marker. Sale invoice 12 with 40001001 (Sales) in its debit box gives
        // "Sale Invoice No. 12 names 40001001 (Sales) as its debit account, but it is not a cash
        // or bank account". That nothing was saved holds only if the caller rolls back on this
        // exception.
        throw DbError(DbError::Kind::Refused,
                      QStringLiteral("%1 names %2 as its %3, but it %4: the %3 box takes %5. Nothing was saved; choose another %3.")
                          .arg(document, shown(QString::number(code), q.value(0).toString()), what, whatItIs(box.takes, typeId),
                               takenText(box.takes)));
    }
}

} // namespace AccountKinds
