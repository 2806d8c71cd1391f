#include "accounts/AccountChartStore.h"

#include "data/Amount.h"
#include "data/DbError.h"
#include "data/MasterReferences.h"
#include "data/Sql.h"
#include "data/WriteTransaction.h"

namespace AccountChartStore {

namespace {

QList<MasterRow> read(const QSqlDatabase& db, const QString& text, qint64 key = 0)
{
    Sql q(db, text);
    if (text.contains(QStringLiteral(":k"))) q.bind(QStringLiteral(":k"), key);
    q.exec();
    return MasterData::rows(q);
}

// A rename or rewrite that finds no row: another program deleted it.
void requireRow(const Sql& q, const QString& what)
{
    if (q.rowsAffected() == 0) throw DbError(DbError::Kind::Other, what + QStringLiteral(" is no longer in the chart of accounts."), q.text());
}

bool isIdColumn(const QString& column)
{
    return column == QLatin1String("EmpID") || column == QLatin1String("SectorID") || column == QLatin1String("Region1ID")
        || column == QLatin1String("Region2ID");
}

// A stored credit limit (whole ten-thousandths) stays; typed text is read as
// an amount; anything else is 0.
qint64 creditLimit(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        return v.toLongLong();
    default:
        break;
    }
    const QString typed = MasterData::text(v).trimmed();
    if (typed.isEmpty()) return 0;
    const auto amount = Amount::parse(typed);
    return amount ? amount->raw() : 0;
}

} // namespace

QList<MasterRow> natures(const QSqlDatabase& db) { return read(db, QStringLiteral("SELECT * FROM FSNature ORDER BY NatureID")); }

QList<MasterRow> mainTypes(const QSqlDatabase& db)
{
    return read(db, QStringLiteral("SELECT TypeID, Type, NatureID FROM AccLevel1 ORDER BY TypeID"));
}

QList<MasterRow> subTypes(const QSqlDatabase& db, qint64 typeId)
{
    return read(db, QStringLiteral("SELECT * FROM AccLevel2 WHERE TypeID = :k ORDER BY Level2ID"), typeId);
}

QList<MasterRow> accounts(const QSqlDatabase& db, qint64 level2Id)
{
    return read(db, QStringLiteral("SELECT * FROM AccLevel3 WHERE Level2ID = :k ORDER BY AccCode"), level2Id);
}

std::optional<qint64> addMainType(const QSqlDatabase& db, int natureId, const QString& name)
{
    WriteTransaction t(db);
    const auto code = AccountCodes::nextMainType(db, natureId);
    if (!code) return std::nullopt;
    Sql q(db, QStringLiteral("INSERT INTO AccLevel1 (TypeID, Type, NatureID) VALUES (:t, :n, :nat)"));
    q.bind(QStringLiteral(":t"), *code).bind(QStringLiteral(":n"), name).bind(QStringLiteral(":nat"), natureId).exec();
    t.commit();
    return code;
}

void renameMainType(const QSqlDatabase& db, qint64 typeId, const QString& name)
{
    WriteTransaction t(db);
    Sql q(db, QStringLiteral("UPDATE AccLevel1 SET Type = :n WHERE TypeID = :t"));
    q.bind(QStringLiteral(":n"), name).bind(QStringLiteral(":t"), typeId).exec();
    requireRow(q, QStringLiteral("The main account type %1").arg(typeId));
    t.commit();
}

std::optional<qint64> addSubType(const QSqlDatabase& db, qint64 typeId, const QString& name)
{
    WriteTransaction t(db);
    const auto code = AccountCodes::nextSubType(db, typeId);
    if (!code) return std::nullopt;
    Sql q(db, QStringLiteral("INSERT INTO AccLevel2 (Level2ID, L2AccName, TypeID) VALUES (:s, :n, :t)"));
    q.bind(QStringLiteral(":s"), *code).bind(QStringLiteral(":n"), name).bind(QStringLiteral(":t"), typeId).exec();
    t.commit();
    return code;
}

void renameSubType(const QSqlDatabase& db, qint64 level2Id, const QString& name)
{
    WriteTransaction t(db);
    Sql q(db, QStringLiteral("UPDATE AccLevel2 SET L2AccName = :n WHERE Level2ID = :s"));
    q.bind(QStringLiteral(":n"), name).bind(QStringLiteral(":s"), level2Id).exec();
    requireRow(q, QStringLiteral("The sub account type %1").arg(level2Id));
    t.commit();
}

MasterRow withPartyDefaults(const MasterRow& party)
{
    MasterRow out;
    for (const QString& column : PartyColumns) {
        const QVariant v = party.value(column);
        if (column == QLatin1String("CreditLimit")) {
            out.insert(column, creditLimit(v));
        } else if (isIdColumn(column)) {
            const qint64 none = column == QLatin1String("EmpID") ? 0 : 1;
            out.insert(column, MasterData::number(v).value_or(none));
        } else {
            out.insert(column, MasterData::text(v));
        }
    }
    return out;
}

namespace {

void bindEntry(Sql& q, const AccountEntry& entry)
{
    q.bind(QStringLiteral(":AccName"), entry.name)
        .bind(QStringLiteral(":Level1ID"), entry.typeId)
        .bind(QStringLiteral(":Level2ID"), entry.level2Id);
    const MasterRow party = withPartyDefaults(entry.party);
    for (const QString& column : PartyColumns) q.bind(u':' + column, party.value(column));
}

// The account manager the account names is on record (another program may
// have deleted the employee since the window listed it).
void requireMasters(const QSqlDatabase& db, qint64 accCode, const AccountEntry& entry)
{
    MasterReferences::requireInRow(db, QStringLiteral("AccLevel3"), QStringLiteral("AccCode"), accCode, entry.name);
}

} // namespace

std::optional<qint64> addAccount(const QSqlDatabase& db, const AccountEntry& entry)
{
    WriteTransaction t(db);
    const auto code = AccountCodes::nextAccount(db, entry.level2Id);
    if (!code) return std::nullopt;
    Sql q(db, QStringLiteral("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID, Contact, Address, Branch, AccountTitle, "
                             "AccountNo, Phone, Mobile, Fax, EMail, Website, SalesTaxRegnNo, NTN, CreditLimit, CreditTerms, Remarks, "
                             "\"Default\", EmpID, SectorID, Region1ID, Region2ID) VALUES (:AccCode, :AccName, :Level1ID, :Level2ID, "
                             ":Contact, :Address, :Branch, :AccountTitle, :AccountNo, :Phone, :Mobile, :Fax, :EMail, :Website, "
                             ":SalesTaxRegnNo, :NTN, :CreditLimit, :CreditTerms, :Remarks, 0, :EmpID, :SectorID, :Region1ID, :Region2ID)"));
    q.bind(QStringLiteral(":AccCode"), *code);
    bindEntry(q, entry);
    q.exec();
    requireMasters(db, *code, entry);
    t.commit();
    return code;
}

bool updateAccount(const QSqlDatabase& db, qint64 accCode, const AccountEntry& entry)
{
    WriteTransaction t(db);
    Sql d(db, QStringLiteral("SELECT \"Default\" FROM AccLevel3 WHERE AccCode = :c"));
    d.bind(QStringLiteral(":c"), accCode);
    if (d.scalar().toLongLong() != 0) return false;
    Sql q(db, QStringLiteral("UPDATE AccLevel3 SET AccName = :AccName, Level1ID = :Level1ID, Level2ID = :Level2ID, Contact = :Contact, "
                             "Address = :Address, Branch = :Branch, AccountTitle = :AccountTitle, AccountNo = :AccountNo, "
                             "Phone = :Phone, Mobile = :Mobile, Fax = :Fax, EMail = :EMail, Website = :Website, "
                             "SalesTaxRegnNo = :SalesTaxRegnNo, NTN = :NTN, CreditLimit = :CreditLimit, CreditTerms = :CreditTerms, "
                             "Remarks = :Remarks, EmpID = :EmpID, SectorID = :SectorID, Region1ID = :Region1ID, "
                             "Region2ID = :Region2ID WHERE AccCode = :AccCode"));
    q.bind(QStringLiteral(":AccCode"), accCode);
    bindEntry(q, entry);
    q.exec();
    requireRow(q, QStringLiteral("The account %1").arg(accCode));
    requireMasters(db, accCode, entry);
    t.commit();
    return true;
}

namespace {

AccountCodes::DeleteBlock removeUnlessBlocked(const QSqlDatabase& db, AccountCodes::DeleteBlock block, const QString& text, qint64 key)
{
    if (block != AccountCodes::DeleteBlock::None) return block;
    Sql q(db, text);
    q.bind(QStringLiteral(":k"), key).exec();
    return AccountCodes::DeleteBlock::None;
}

} // namespace

AccountCodes::DeleteBlock deleteMainType(const QSqlDatabase& db, qint64 typeId)
{
    WriteTransaction t(db);
    const auto block = removeUnlessBlocked(db, AccountCodes::mainTypeDeleteBlock(db, typeId),
                                           QStringLiteral("DELETE FROM AccLevel1 WHERE TypeID = :k"), typeId);
    if (block == AccountCodes::DeleteBlock::None) t.commit();
    return block;
}

AccountCodes::DeleteBlock deleteSubType(const QSqlDatabase& db, qint64 level2Id)
{
    WriteTransaction t(db);
    const auto block = removeUnlessBlocked(db, AccountCodes::subTypeDeleteBlock(db, level2Id),
                                           QStringLiteral("DELETE FROM AccLevel2 WHERE Level2ID = :k"), level2Id);
    if (block == AccountCodes::DeleteBlock::None) t.commit();
    return block;
}

AccountCodes::DeleteBlock deleteAccount(const QSqlDatabase& db, qint64 accCode)
{
    WriteTransaction t(db);
    // Rolled back with the delete when it is blocked.
    MasterReferences::noteMovedHere(db, MasterReferences::Master::Account, accCode);
    const auto block = removeUnlessBlocked(db, AccountCodes::accountDeleteBlock(db, accCode),
                                           QStringLiteral("DELETE FROM AccLevel3 WHERE AccCode = :k"), accCode);
    if (block == AccountCodes::DeleteBlock::None) t.commit();
    return block;
}

} // namespace AccountChartStore
