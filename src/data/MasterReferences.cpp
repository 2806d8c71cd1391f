#include "data/MasterReferences.h"

#include "data/Codes.h"
#include "data/Columns.h"
#include "data/DbError.h"
#include "data/KeptStatement.h"
#include "data/Sql.h"

#include <QHash>

namespace MasterReferences {

namespace {

using M = Master;

// Tables whose rows belong to a document through TranNo (the header itself
// among them).
bool isDocumentTable(const QString& table)
{
    return table == QLatin1String("Transactions") || table == QLatin1String("SubTransactions")
        || table == QLatin1String("StockFlow") || table == QLatin1String("AgingDr") || table == QLatin1String("AgingCr");
}

// The condition that the row's column names a master at all: 0, an empty
// code and NULL name none.
QString present(const Reference& r)
{
    return tableOf(r.master).textKey ? QStringLiteral("TRIM(COALESCE(r.%1, '')) <> ''").arg(r.column)
                                     : QStringLiteral("CAST(COALESCE(r.%1, 0) AS INTEGER) <> 0").arg(r.column);
}

QString conditionOf(const Reference& r)
{
    return r.condition.isEmpty() ? QString() : QStringLiteral(" AND (%1)").arg(r.condition);
}

// How a refusal names a row of a table that is not a document's.
struct RowName {
    const char* table;
    const char* select; // over the row r: the text that names it
};
const RowName rowNames[] = {
    {"AccLevel3", "'the account ' || COALESCE(r.AccName, r.AccCode)"},
    {"Jobs", "'job ' || COALESCE(r.JobNo, r.JobID)"},
    {"businessinfo", "'the company''s settings'"},
    {"AccLevel2", "'the account type ' || COALESCE(r.L2AccName, r.Level2ID)"},
    {"Regions2", "'the sub-region ' || COALESCE(r.Region2Name, r.Region2ID)"},
    {"StockLevel2", "'the sub category ' || COALESCE(r.SubCatName, r.SubCatID)"},
    {"StockLevel3", "'the item ' || COALESCE(r.ItemName, r.ItemCode)"},
};

QString documentName(int tranType, qint64 docNo)
{
    switch (tranType) {
    case TranOpeningBalance: return QStringLiteral("the opening balances");
    case TranClosingBalance: return QStringLiteral("the closing balances");
    default: break;
    }
    return tranTypeName(tranType) + QStringLiteral(" No. ") + QString::number(docNo);
}

// The statement that finds the first master the rows of the table (where
// whereColumn holds the key) name and that is not on record, with the
// references its branches check, in order. One statement for all the table's
// columns: a save runs it once per table. Built once per table and column.
struct MissingQuery {
    QString text;
    QList<Reference> refs;
    QStringList holders;
};

const MissingQuery& missingQuery(const QString& table, const QString& whereColumn)
{
    static QHash<QString, MissingQuery> built;
    const QString id = table + u'|' + whereColumn;
    auto it = built.constFind(id);
    if (it != built.constEnd()) return *it;
    MissingQuery mq;
    QStringList parts;
    for (const Reference& r : all()) {
        if (r.table != table) continue;
        const MasterTable m = tableOf(r.master);
        // Table and column names come from the list above, never from input.
        parts << QStringLiteral("SELECT * FROM (SELECT %1 AS Ref, CAST(r.%2 AS TEXT) AS Code, %3 AS Name FROM %4 r "
                                "WHERE r.%5 = :key%1%6 AND %7 AND NOT EXISTS (SELECT 1 FROM %8 m WHERE m.%9 = r.%2) LIMIT 1)")
                     .arg(QString::number(mq.refs.size()), r.column,
                          r.nameColumn.isEmpty() ? QStringLiteral("''") : QStringLiteral("r.") + r.nameColumn, r.table,
                          whereColumn, conditionOf(r), present(r), m.table, m.key);
        mq.holders << QStringLiteral(":key%1").arg(mq.refs.size());
        mq.refs << r;
    }
    // At most one row per branch; the caller takes the first branch's. No
    // ORDER BY: sorting the few rows would build a temporary b-tree on every
    // save, though nearly always there is no row at all.
    if (!parts.isEmpty()) mq.text = parts.join(QStringLiteral(" UNION ALL "));
    return *built.insert(id, mq);
}

// The first master that the rows of the table (where whereColumn holds the
// key) name and that is not on record.
std::optional<Missing> firstMissing(const QSqlDatabase& db, const QString& table, const QString& whereColumn,
                                    const QVariant& key)
{
    const MissingQuery& mq = missingQuery(table, whereColumn);
    if (mq.refs.isEmpty()) return std::nullopt;
    KeptStatement kept(db, mq.text);
    Sql& q = *kept;
    for (const QString& holder : mq.holders) q.bind(holder, key);
    q.exec();
    std::optional<Missing> first;
    int firstRef = 0;
    while (q.next()) {
        const int ref = q.value(0).toInt();
        if (first && ref >= firstRef) continue;
        const Reference& r = mq.refs.at(ref);
        first = Missing{r.master, q.value(1).toString(), q.value(2).toString(), r.what};
        firstRef = ref;
    }
    return first;
}

} // namespace

const QList<Reference>& all()
{
    static const QList<Reference> list = {
        // Accounts: the double-entry lines first, as they keep the name.
        {M::Account, QStringLiteral("SubTransactions"), QStringLiteral("AccCode"), {}, QStringLiteral("AccName")},
        {M::Account, QStringLiteral("AgingDr"), QStringLiteral("PartyCode"), {}, {}},
        {M::Account, QStringLiteral("AgingCr"), QStringLiteral("PartyCode"), {}, {}},
        {M::Account, QStringLiteral("Transactions"), Columns::Generic::PartyCode, {}, {}},
        {M::Account, QStringLiteral("Transactions"), Columns::Generic::PartyCode2, {}, {}},
        // A production run keeps the party it was made for as text.
        {M::Account, QStringLiteral("Transactions"), Columns::Production::Party, QStringLiteral("r.TranType = 42"),
         Columns::Production::PartyName},
        {M::Account, QStringLiteral("Jobs"), QStringLiteral("CustomerCode"), {}, QStringLiteral("CustomerName")},
        // Items: stock lines, and the product of a bill of materials.
        {M::Item, QStringLiteral("StockFlow"), QStringLiteral("ItemCode"), {}, QStringLiteral("ItemName")},
        {M::Item, QStringLiteral("Transactions"), Columns::BillOfMaterial::ProductCode, QStringLiteral("r.TranType = 95"),
         Columns::BillOfMaterial::ProductName},
        // Stock locations.
        {M::Location, QStringLiteral("StockFlow"), QStringLiteral("LocationID"), {}, {}},
        {M::Location, QStringLiteral("Transactions"), Columns::LocationFrom, {}, {}},
        {M::Location, QStringLiteral("Transactions"), Columns::LocationTo, {}, {}},
        {M::Location, QStringLiteral("businessinfo"), QStringLiteral("stocklocationid"), {}, {}},
        // Jobs.
        {M::Job, QStringLiteral("StockFlow"), QStringLiteral("JobID"), {}, {}},
        {M::Job, QStringLiteral("Transactions"), Columns::JobFrom, {}, {}},
        {M::Job, QStringLiteral("Transactions"), Columns::JobTo, {}, {}},
        // Employees: on documents, as a customer's account manager, in
        // charge of a job.
        {M::Employee, QStringLiteral("Transactions"), Columns::Employee, {}, {}},
        {M::Employee, QStringLiteral("AccLevel3"), QStringLiteral("EmpID"), {}, {}},
        {M::Employee, QStringLiteral("Jobs"), QStringLiteral("InchargeID"), {}, {}},
        // The parents of masters. An account's sub-type is called as the
        // party windows call it.
        {M::AccountType, QStringLiteral("AccLevel2"), QStringLiteral("TypeID"), {}, {}},
        {M::AccountType, QStringLiteral("AccLevel3"), QStringLiteral("Level1ID"), {}, {}},
        {M::SubType, QStringLiteral("AccLevel3"), QStringLiteral("Level2ID"), QStringLiteral("r.Level1ID = %1").arg(AccTypeCustomers), {},
         QStringLiteral("customer type")},
        {M::SubType, QStringLiteral("AccLevel3"), QStringLiteral("Level2ID"), QStringLiteral("r.Level1ID = %1").arg(AccTypeSuppliers), {},
         QStringLiteral("supplier type")},
        {M::SubType, QStringLiteral("AccLevel3"), QStringLiteral("Level2ID"), QStringLiteral("r.Level1ID = %1").arg(AccTypeBanks), {},
         QStringLiteral("bank account type")},
        {M::SubType, QStringLiteral("AccLevel3"), QStringLiteral("Level2ID"),
         QStringLiteral("COALESCE(r.Level1ID, 0) NOT IN (%1, %2, %3)").arg(AccTypeCustomers).arg(AccTypeSuppliers).arg(AccTypeBanks), {}},
        {M::Region, QStringLiteral("AccLevel3"), QStringLiteral("Region1ID"), {}, {}},
        {M::Region, QStringLiteral("Regions2"), QStringLiteral("Region1ID"), {}, {}},
        {M::SubRegion, QStringLiteral("AccLevel3"), QStringLiteral("Region2ID"), {}, {}},
        {M::Sector, QStringLiteral("AccLevel3"), QStringLiteral("SectorID"), {}, {}},
        {M::Category, QStringLiteral("StockLevel2"), QStringLiteral("CatID"), {}, {}},
        {M::Category, QStringLiteral("StockLevel3"), QStringLiteral("CatID"), {}, {}},
        // Services are filed under service categories (sub-categories of
        // the category "Service").
        {M::SubCategory, QStringLiteral("StockLevel3"), QStringLiteral("SubCatID"), QStringLiteral("r.CatID = 'Service'"), {},
         QStringLiteral("service category")},
        {M::SubCategory, QStringLiteral("StockLevel3"), QStringLiteral("SubCatID"), QStringLiteral("COALESCE(r.CatID, '') <> 'Service'"), {}},
        {M::Brand, QStringLiteral("StockLevel3"), QStringLiteral("BrandID"), {}, {}},
    };
    return list;
}

MasterTable tableOf(Master master)
{
    switch (master) {
    case M::Account: return {QStringLiteral("AccLevel3"), QStringLiteral("AccCode"), false, QStringLiteral("account")};
    case M::Item: return {QStringLiteral("StockLevel3"), QStringLiteral("ItemCode"), true, QStringLiteral("item")};
    case M::Location: return {QStringLiteral("StockLocation"), QStringLiteral("LocationID"), false, QStringLiteral("stock location")};
    case M::Job: return {QStringLiteral("Jobs"), QStringLiteral("JobID"), false, QStringLiteral("job")};
    case M::Employee: return {QStringLiteral("Employees"), QStringLiteral("EmpID"), false, QStringLiteral("employee")};
    case M::AccountType: return {QStringLiteral("AccLevel1"), QStringLiteral("TypeID"), false, QStringLiteral("main account type")};
    case M::SubType: return {QStringLiteral("AccLevel2"), QStringLiteral("Level2ID"), false, QStringLiteral("sub account type")};
    case M::Region: return {QStringLiteral("Regions1"), QStringLiteral("Region1ID"), false, QStringLiteral("region")};
    case M::SubRegion: return {QStringLiteral("Regions2"), QStringLiteral("Region2ID"), false, QStringLiteral("sub-region")};
    case M::Sector: return {QStringLiteral("bizsectors"), QStringLiteral("SectorID"), false, QStringLiteral("business sector")};
    case M::Category: return {QStringLiteral("StockLevel1"), QStringLiteral("CatID"), true, QStringLiteral("category")};
    case M::SubCategory: return {QStringLiteral("StockLevel2"), QStringLiteral("SubCatID"), true, QStringLiteral("sub category")};
    case M::Brand: return {QStringLiteral("Brands"), QStringLiteral("BrandID"), false, QStringLiteral("brand")};
    }
    return {};
}

std::optional<Master> keyedBy(const QString& keyColumn)
{
    for (const Master m : {M::Account, M::Item, M::Location, M::Job, M::Employee, M::AccountType, M::SubType, M::Region, M::SubRegion,
                           M::Sector, M::Category, M::SubCategory, M::Brand}) {
        if (tableOf(m).key == keyColumn) return m;
    }
    return std::nullopt;
}

std::optional<QString> firstUse(const QSqlDatabase& db, Master master, const QVariant& key, const QStringList& skipped)
{
    const QString collate = tableOf(master).textKey ? QStringLiteral(" COLLATE NOCASE") : QString();
    for (const Reference& r : all()) {
        if (r.master != master || skipped.contains(r.table)) continue;
        const QString match = QStringLiteral("r.%1 = :key%2%3").arg(r.column, collate, conditionOf(r));
        if (isDocumentTable(r.table)) {
            const QString from = r.table == QLatin1String("Transactions")
                                     ? QStringLiteral("Transactions r")
                                     : QStringLiteral("%1 r INNER JOIN Transactions t ON t.TranNo = r.TranNo").arg(r.table);
            const QString header = r.table == QLatin1String("Transactions") ? QStringLiteral("r") : QStringLiteral("t");
            Sql q(db, QStringLiteral("SELECT %1.TranType, %1.DocNo FROM %2 WHERE %3 ORDER BY %1.TranDate, %1.TranNo LIMIT 1")
                          .arg(header, from, match));
            q.bind(QStringLiteral(":key"), key).exec();
            if (q.next()) return documentName(q.value(0).toInt(), q.value(1).toLongLong());
            continue;
        }
        QString name = QStringLiteral("'a row of %1'").arg(r.table);
        for (const RowName& n : rowNames) {
            if (r.table == QLatin1String(n.table)) name = QString::fromLatin1(n.select);
        }
        Sql q(db, QStringLiteral("SELECT %1 FROM %2 r WHERE %3 LIMIT 1").arg(name, r.table, match));
        q.bind(QStringLiteral(":key"), key).exec();
        if (q.next()) return q.value(0).toString();
    }
    return std::nullopt;
}

void moveKey(const QSqlDatabase& db, Master master, const QVariant& oldKey, const QVariant& newKey)
{
    const QString collate = tableOf(master).textKey ? QStringLiteral(" COLLATE NOCASE") : QString();
    // This login moved the master off its code.
    noteMovedHere(db, master, newKey);
    for (const Reference& r : all()) {
        if (r.master != master) continue;
        // A header that moves raises its own version (the trigger); a
        // document whose lines move is raised here.
        if (isDocumentTable(r.table) && r.table != QLatin1String("Transactions")) {
            Sql raise(db, QStringLiteral("UPDATE Transactions SET Version = Version + 1, OuterChanges = OuterChanges + 1 WHERE TranNo IN "
                                         "(SELECT r.TranNo FROM %1 r WHERE r.%2 = :old%3%4)")
                              .arg(r.table, r.column, collate, conditionOf(r)));
            raise.bind(QStringLiteral(":old"), oldKey).exec();
        }
        // A header moved counts its trigger's raise as a change from outside.
        const QString outer = r.table == QLatin1String("Transactions") ? QStringLiteral(", OuterChanges = OuterChanges + 1") : QString();
        Sql q(db, QStringLiteral("UPDATE %1 AS r SET %2 = :new%5 WHERE r.%2 = :old%3%4")
                      .arg(r.table, r.column, collate, conditionOf(r), outer));
        q.bind(QStringLiteral(":new"), newKey).bind(QStringLiteral(":old"), oldKey).exec();
    }
}

std::optional<Missing> missingInDocument(const QSqlDatabase& db, qint64 tranNo)
{
    // The lines first: they keep the names of what they name.
    for (const char* table : {"SubTransactions", "StockFlow", "AgingDr", "AgingCr", "Transactions"}) {
        if (auto m = firstMissing(db, QString::fromLatin1(table), QStringLiteral("TranNo"), tranNo)) return m;
    }
    return std::nullopt;
}

std::optional<Missing> missingInRow(const QSqlDatabase& db, const QString& table, const QString& keyColumn, const QVariant& key)
{
    return firstMissing(db, table, keyColumn, key);
}

void requireInRow(const QSqlDatabase& db, const QString& table, const QString& keyColumn, const QVariant& key,
                  const QString& rowName)
{
    if (const std::optional<Missing> m = missingInRow(db, table, keyColumn, key))
        throw DbError(DbError::Kind::Refused, missingText(rowName, *m));
}

QString missingText(const QString& rowName, const Missing& missing)
{
    return rowName + QStringLiteral(" names ") + describe(missing)
         + QStringLiteral(", which is no longer on record; another user may have deleted it. Nothing was saved.");
}

std::optional<MovedItem> itemMoved(const QSqlDatabase& db, const QString& code, qint64 key)
{
    return moved(db, M::Item, code, key);
}

QString ownKeyColumn(Master master)
{
    switch (master) {
    case M::Account: return QStringLiteral("AccKey");
    case M::Item: return QStringLiteral("ItemKey");
    default: return {};
    }
}

QString accountWord(qint64 typeId)
{
    switch (typeId) {
    case AccTypeCustomers: return QStringLiteral("customer");
    case AccTypeSuppliers: return QStringLiteral("vendor");
    case AccTypeBanks: return QStringLiteral("bank account");
    case AccTypeCash: return QStringLiteral("cash account");
    default: return QStringLiteral("account");
    }
}

namespace {

// The connection's own notes of the masters it moved off their codes.
const QString OwnChanges = QStringLiteral("MastersChangedHere");

// The connection's own note (a TEMP table: no other connection sees it, and
// a change rolled back takes its note with it) of the master under its key.
void noteChangedHere(const QSqlDatabase& db, Master master, qint64 key)
{
    Sql::run(db, QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS %1 (Master INTEGER NOT NULL, MasterKey INTEGER NOT NULL)")
                     .arg(OwnChanges));
    Sql q(db, QStringLiteral("INSERT INTO temp.%1 (Master, MasterKey) VALUES (:m, :k)").arg(OwnChanges));
    q.bind(QStringLiteral(":m"), int(master)).bind(QStringLiteral(":k"), key).exec();
}

bool changedHere(const QSqlDatabase& db, Master master, qint64 key)
{
    Sql exists(db, QStringLiteral("SELECT COUNT(*) FROM sqlite_temp_master WHERE type = 'table' AND name = :t"));
    exists.bind(QStringLiteral(":t"), OwnChanges);
    if (exists.scalar().toInt() == 0) return false;
    Sql q(db, QStringLiteral("SELECT COUNT(*) FROM temp.%1 WHERE Master = :m AND MasterKey = :k").arg(OwnChanges));
    q.bind(QStringLiteral(":m"), int(master)).bind(QStringLiteral(":k"), key);
    return q.scalar().toInt() > 0;
}

} // namespace

void noteMovedHere(const QSqlDatabase& db, Master master, const QVariant& code)
{
    const QString own = ownKeyColumn(master);
    if (own.isEmpty()) return;
    const MasterTable m = tableOf(master);
    // Names from this file, never from input.
    Sql q(db, QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :code%4")
                  .arg(own, m.table, m.key, m.textKey ? QStringLiteral(" COLLATE NOCASE") : QString()));
    q.bind(QStringLiteral(":code"), code).exec();
    while (q.next()) noteChangedHere(db, master, q.value(0).toLongLong());
}

std::optional<MovedItem> moved(const QSqlDatabase& db, Master master, const QString& code, qint64 key)
{
    const MasterTable m = tableOf(master);
    const QString own = ownKeyColumn(master);
    if (own.isEmpty()) return std::nullopt;
    const QString name = master == M::Item ? QStringLiteral("ItemName") : QStringLiteral("AccName");
    const QString collate = m.textKey ? QStringLiteral(" COLLATE NOCASE") : QString();
    // Names from this file, never from input.
    KeptStatement kept(db, QStringLiteral("SELECT (SELECT %1 FROM %2 WHERE %3 = :code%4), (SELECT %5 FROM %2 WHERE %3 = :code2%4), "
                                          "(SELECT %3 FROM %2 WHERE %1 = :key)")
                               .arg(own, m.table, m.key, collate, name));
    Sql& q = *kept;
    const QVariant typed = m.textKey ? QVariant(code) : QVariant::fromValue<qlonglong>(code.trimmed().toLongLong());
    q.bind(QStringLiteral(":code"), typed).bind(QStringLiteral(":code2"), typed).bind(QStringLiteral(":key"), key).exec();
    q.next();
    if (!q.value(0).isNull() && q.value(0).toLongLong() == key) return std::nullopt;
    MovedItem out{code, q.value(2).isNull() ? QString() : q.value(2).toString(), {}};
    if (!q.value(0).isNull()) {
        out.nowName = q.value(1).toString().trimmed();
        if (out.nowName.isEmpty()) out.nowName = code;
    }
    out.changedHere = changedHere(db, master, key);
    return out;
}

QString movedText(const Chosen& chosen, const MovedItem& moved)
{
    const bool line = chosen.line > 0;
    const QString name = chosen.name.trimmed();
    QString text = line ? QStringLiteral("the %1 of line %2, %3").arg(chosen.what).arg(chosen.line).arg(chosen.code)
                        : QStringLiteral("the %1 %2").arg(chosen.what, chosen.code);
    if (!name.isEmpty() && name != chosen.code) text += QStringLiteral(" (%1)").arg(name);
    if (line) text += u',';
    text += moved.newCode.isEmpty() ? QStringLiteral(" was deleted") : QStringLiteral(" was given the new code %1").arg(moved.newCode);
    // Only another login's change is told as another user's: this login's
    // own may have been made in another of its windows.
    text += moved.changedHere ? QStringLiteral(" in another window or by another user") : QStringLiteral(" by another user");
    text += line ? QStringLiteral(" after the line was filled") : QStringLiteral(" after it was chosen");
    if (!moved.nowName.isEmpty())
        text += QStringLiteral(", and %1 now names another %2, %3").arg(chosen.code, tableOf(chosen.master).what, moved.nowName);
    text += line ? QStringLiteral(". Nothing was saved; choose the %1 of that line again.").arg(chosen.what)
                 : QStringLiteral(". Nothing was saved; choose the %1 again.").arg(chosen.what);
    return text;
}

QString describe(const Missing& missing)
{
    QString text = (missing.what.isEmpty() ? tableOf(missing.master).what : missing.what) + u' ' + missing.key;
    if (!missing.name.trimmed().isEmpty() && missing.name.trimmed() != missing.key) text += QStringLiteral(" (%1)").arg(missing.name.trimmed());
    return text;
}

QString inUseText(const QString& masterName, const QString& use)
{
    return QStringLiteral("%1 cannot be deleted while %2 names it. Delete it there, or change it to another, first.")
        .arg(masterName, use);
}

} // namespace MasterReferences
