#include "sales/POSInvoiceChecks.h"

#include "data/AccountKinds.h"
#include "data/Amount.h"
#include "data/Codes.h"
#include "data/Columns.h"
#include "data/MasterReferences.h"
#include "data/Sql.h"
#include "sales/SaleInvoice.h"

namespace POSInvoiceChecks {

std::optional<Refusal> validate(const Input& in)
{
    if (in.partyName.isEmpty())
        return DocumentChecks::cannotSave(QStringLiteral(
            "Select a correct customer. You may select Account Code '12001001' for a Walk-in (Cash) Customer."));
    if (auto r = DocumentChecks::stockLists(in.location, in.job, in.employee)) return r;
    if (in.debitAccount.isEmpty()) return DocumentChecks::cannotSave(QStringLiteral("Select a correct account to debit."));
    // A sale below zero (negative lines or a discount larger than them) has
    // no sound posting: its debit row would be left out.
    const Amount net = in.netTotal;
    if (net < Amount()) return DocumentChecks::cannotSave(DocumentChecks::NetTotalBelowZero);
    // A sale is stored as received in full: what was handed over must cover it.
    if (in.payMode != SaleInvoice::PayModeCreditCard && in.tendered < net)
        return DocumentChecks::cannotSave(ShortTender);
    return std::nullopt;
}

std::optional<Refusal> cardAccount(const QSqlDatabase& db, const CardSetting& card)
{
    const QString code = card.code.trimmed();
    const QString wayOut = QStringLiteral(" Nothing was saved; choose the card account again under Other Settings.");
    QString named = QStringLiteral("The card account chosen under Other Settings, ") + code;
    if (!card.name.trimmed().isEmpty() && card.name.trimmed() != code) named += QStringLiteral(" (%1)").arg(card.name.trimmed());
    // The account kept with the setting, where it stands now.
    if (card.key != 0) {
        if (const auto moved = MasterReferences::moved(db, MasterReferences::Master::Account, code, card.key)) {
            QString text = named + (moved->newCode.isEmpty() ? QStringLiteral(", was deleted")
                                                             : QStringLiteral(", was given the new code %1").arg(moved->newCode));
            if (!moved->nowName.isEmpty())
                text += QStringLiteral(", and %1 now names another account, %2").arg(code, moved->nowName);
            return DocumentChecks::cannotSave(text + u'.' + wayOut, QStringLiteral("ACodeTxt"));
        }
    }
    // The account under the code: one the till's debit account box takes
    // (cash and bank accounts only).
    const qint64 number = code.toLongLong();
    Sql q(db, QStringLiteral("SELECT AccName, Level1ID FROM AccLevel3 WHERE AccCode = :code"));
    q.bind(QStringLiteral(":code"), number).exec();
    if (QString::number(number) != code || !q.next())
        return DocumentChecks::cannotSave(named + QStringLiteral(", names no account.") + wayOut, QStringLiteral("ACodeTxt"));
    const qint64 typeId = q.value(1).toLongLong();
    if (!AccountKinds::takes(AccountKinds::boxOf(TranSaleInvoice, Columns::SaleInvoice::DebitAccount).takes, typeId)) {
        if (card.name.trimmed().isEmpty()) named += QStringLiteral(" (%1)").arg(q.value(0).toString().trimmed());
        const QString word = MasterReferences::accountWord(typeId);
        const QString article = word.startsWith(u'a') ? QStringLiteral(", is an ") : QStringLiteral(", is a ");
        return DocumentChecks::cannotSave(named + article + word + QStringLiteral(", not a cash or bank account.") + wayOut,
                                          QStringLiteral("ACodeTxt"));
    }
    return std::nullopt;
}

} // namespace POSInvoiceChecks
