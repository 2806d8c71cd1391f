#include "accounts/AccountCodes.h"

#include "data/Codes.h"
#include "data/MasterReferences.h"
#include "data/Sql.h"

namespace AccountCodes {

namespace {

std::optional<qint64> highest(Sql& q)
{
    const QVariant v = q.scalar();
    if (!v.isValid() || v.isNull()) return std::nullopt;
    return v.toLongLong();
}

bool exists(const QSqlDatabase& db, const QString& text, qint64 value)
{
    Sql q(db, text);
    q.bind(QStringLiteral(":v"), value);
    return q.scalar().isValid();
}

} // namespace

QList<int> natureGroup(int natureId)
{
    switch (natureId) {
    case 10:
    case 11:
        return {10, 11};
    case 20:
    case 21:
        return {20, 21};
    case 30:
    case 40:
    case 50:
    case 60:
        return {natureId};
    case 61:
    case 62:
    case 65:
        return {61, 62, 65};
    default:
        return {};
    }
}

std::optional<qint64> nextMainTypeCode(int natureId, std::optional<qint64> highestInGroup, const QSet<qint64>& taken)
{
    qint64 code = 0;
    if (highestInGroup) {
        if (*highestInGroup % 100 == 99) return std::nullopt;
        code = *highestInGroup + 1;
    } else {
        code = qint64(natureId) * 10;
    }
    // Groups can meet: a code another group holds is passed over, within the
    // same hundred.
    while (taken.contains(code)) {
        if (code % 100 == 99) return std::nullopt;
        ++code;
    }
    if (code < 100 || code > 999) return std::nullopt;
    return code;
}

std::optional<qint64> nextSubTypeCode(qint64 typeId, std::optional<qint64> highest)
{
    if (!highest) return typeId * 100 + 1;
    if (*highest % 100 == 99) return std::nullopt;
    return *highest + 1;
}

std::optional<qint64> nextAccountCode(qint64 level2Id, std::optional<qint64> highest)
{
    if (!highest) return level2Id * 1000 + 1;
    if (*highest % 1000 == 999) return std::nullopt;
    return *highest + 1;
}

std::optional<qint64> nextMainType(const QSqlDatabase& db, int natureId)
{
    const QList<int> group = natureGroup(natureId);
    QSet<qint64> taken;
    std::optional<qint64> top;
    Sql all(db, QStringLiteral("SELECT TypeID, NatureID FROM AccLevel1"));
    all.exec();
    while (all.next()) {
        const qint64 code = all.integer(QStringLiteral("TypeID"));
        taken.insert(code);
        const bool inGroup = group.isEmpty() || group.contains(int(all.integer(QStringLiteral("NatureID"))));
        if (inGroup && (!top || code > *top)) top = code;
    }
    return nextMainTypeCode(natureId, top, taken);
}

std::optional<qint64> nextSubType(const QSqlDatabase& db, qint64 typeId)
{
    Sql q(db, QStringLiteral("SELECT MAX(Level2ID) FROM AccLevel2 WHERE TypeID = :t"));
    q.bind(QStringLiteral(":t"), typeId);
    return nextSubTypeCode(typeId, highest(q));
}

std::optional<qint64> nextAccount(const QSqlDatabase& db, qint64 level2Id)
{
    Sql q(db, QStringLiteral("SELECT MAX(AccCode) FROM AccLevel3 WHERE Level2ID = :s"));
    q.bind(QStringLiteral(":s"), level2Id);
    return nextAccountCode(level2Id, highest(q));
}

DeleteBlock mainTypeDeleteBlock(const QSqlDatabase& db, qint64 typeId)
{
    if (isFixedAccountType(int(typeId))) return DeleteBlock::FixedType;
    if (exists(db, QStringLiteral("SELECT 1 FROM AccLevel2 WHERE TypeID = :v LIMIT 1"), typeId)) return DeleteBlock::HasSubTypes;
    return DeleteBlock::None;
}

DeleteBlock subTypeDeleteBlock(const QSqlDatabase& db, qint64 level2Id)
{
    if (exists(db, QStringLiteral("SELECT 1 FROM AccLevel3 WHERE Level2ID = :v LIMIT 1"), level2Id)) return DeleteBlock::HasAccounts;
    return DeleteBlock::None;
}

DeleteBlock accountDeleteBlock(const QSqlDatabase& db, qint64 accCode)
{
    Sql d(db, QStringLiteral("SELECT \"Default\" FROM AccLevel3 WHERE AccCode = :v"));
    d.bind(QStringLiteral(":v"), accCode);
    if (d.scalar().toLongLong() != 0) return DeleteBlock::DefaultAccount;
    if (exists(db, QStringLiteral("SELECT 1 FROM SubTransactions WHERE AccCode = :v LIMIT 1"), accCode)) return DeleteBlock::LedgerLines;
    if (accountUse(db, accCode)) return DeleteBlock::NamedElsewhere;
    return DeleteBlock::None;
}

std::optional<QString> accountUse(const QSqlDatabase& db, qint64 accCode)
{
    // The double-entry lines are tested first, in the chart's own words.
    return MasterReferences::firstUse(db, MasterReferences::Master::Account, accCode, {QStringLiteral("SubTransactions")});
}

} // namespace AccountCodes
