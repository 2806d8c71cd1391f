/*
 * Puts a company database in order within one write transaction: two fixed rows are added when
 * missing, master rows without a parent code are deleted, repaired or reported, and passwords not
 * yet hashed are hashed. The four keep functions share one path: collect the rows lacking a
 * parent, delete those nothing names, fill in a parent that related rows or a code can tell, and
 * add a line to kept for the rest. run() calls them from children to parents and returns those
 * lines, which keptText() turns into a message.
 */
#include "data/StartupUpkeep.h"

#include "data/MasterReferences.h"
#include "data/Passwords.h"
#include "data/RightIds.h"
#include "data/Sql.h"
#include "data/WriteTransaction.h"

#include <QList>
#include <QPair>
#include <QRegularExpression>

#include <optional>

namespace StartupUpkeep {

namespace {

using MasterReferences::Master;

// A row of a master table that lacks a parent code.
struct Orphan {
    QVariant key;
    QString name;
    QVariant parent;      // the first parent column (null when missing)
    QVariant grandParent; // the second, where the table has two
    bool fixed = false;   // a fixed account of the program
};

// The rows the statement selects: key, name, parent, grandparent and, for
// accounts, whether the account is a fixed one. Read whole before any row
// is changed.
QList<Orphan> orphans(const QSqlDatabase& db, const QString& select, bool fixedColumn = false)
{
    // Columns are taken by position, so a select must give key, name, parent and grandparent in
    // that order; a table with one parent column puts NULL in the fourth place.
    QList<Orphan> out;
    Sql q(db, select);
    q.exec();
    while (q.next()) out << Orphan{q.value(0), q.value(1).toString(), q.value(2), q.value(3), fixedColumn && q.value(4).toInt() == 1};
    return out;
}

// Covers both a lookup that found no row (invalid) and a stored NULL; a code of 0 counts as
// present.
bool isMissing(const QVariant& v) { return !v.isValid() || v.isNull(); }

bool exists(const QSqlDatabase& db, const QString& table, const QString& key, const QVariant& value)
{
    // Table and column names are this file's own.
    Sql q(db, QStringLiteral("SELECT 1 FROM %1 WHERE %2 = :v LIMIT 1").arg(table, key));
    q.bind(QStringLiteral(":v"), value);
    return q.scalar().isValid();
}

void setColumn(const QSqlDatabase& db, const QString& table, const QString& column, const QVariant& value,
               const QString& key, const QVariant& keyValue)
{
    Sql q(db, QStringLiteral("UPDATE %1 SET %2 = :v WHERE %3 = :k").arg(table, column, key));
    q.bind(QStringLiteral(":v"), value).bind(QStringLiteral(":k"), keyValue).exec();
}

void remove(const QSqlDatabase& db, const QString& table, const QString& key, const QVariant& keyValue)
{
    Sql q(db, QStringLiteral("DELETE FROM %1 WHERE %2 = :k").arg(table, key));
    q.bind(QStringLiteral(":k"), keyValue).exec();
}

// What names the row, as a message says it; none when nothing does.
std::optional<QString> userOf(const QSqlDatabase& db, Master master, const Orphan& o)
{
    // An empty result makes the callers delete the row, so any further reason to keep one belongs
    // here.
    if (auto use = MasterReferences::firstUse(db, master, o.key)) return use;
    if (o.fixed) return QStringLiteral("the program itself");
    return std::nullopt;
}

// Gives, for example, "the account 1101001 (Cash)"; the bracket is left out when the name is blank
// or only repeats the code.
QString named(const QString& what, const Orphan& o)
{
    const QString code = o.key.toString();
    const QString name = o.name.trimmed();
    return QStringLiteral("the %1 %2").arg(what, code) + (name.isEmpty() || name == code ? QString() : QStringLiteral(" (%1)").arg(name));
}

QString keptLine(const QString& what, const Orphan& o, const QString& use, const QString& missing)
{
    // All three texts go into one arg() call, so a percent sign and digit inside a name are not
    // taken for a place marker.
    return QStringLiteral("%1, which %2 names, has no %3").arg(named(what, o), use, missing);
}

// A goods sub-category's code is its category's code and two digits.
std::optional<QString> categoryByCode(const QSqlDatabase& db, const QString& subCatId)
{
    // Exactly the last two digits are cut off: 0103 gives 01. A code of only two characters leaves
    // nothing for the category and does not match.
    static const QRegularExpression twoDigits(QStringLiteral("^(.+)\\d\\d$"));
    const QRegularExpressionMatch m = twoDigits.match(subCatId.trimmed());
    if (!m.hasMatch() || !exists(db, QStringLiteral("StockLevel1"), QStringLiteral("CatID"), m.captured(1))) return std::nullopt;
    // Returns the code as the category row stores it, not the piece cut from the sub-category's
    // code.
    return Sql(db, QStringLiteral("SELECT CatID FROM StockLevel1 WHERE CatID = :c")).bind(QStringLiteral(":c"), m.captured(1)).scalar().toString();
}

// The category an item's sub-category is filed under (or its code tells).
std::optional<QString> categoryOf(const QSqlDatabase& db, const QString& subCatId)
{
    // The inner join finds nothing when the sub-category's CatID is NULL or names no existing
    // category; the code then decides. Items need this, as they are handled before the
    // sub-categories get their own CatID filled in.
    Sql q(db, QStringLiteral("SELECT c.CatID FROM StockLevel2 s INNER JOIN StockLevel1 c ON c.CatID = s.CatID WHERE s.SubCatID = :s"));
    q.bind(QStringLiteral(":s"), subCatId);
    const QVariant cat = q.scalar();
    if (cat.isValid() && !cat.isNull()) return cat.toString();
    return categoryByCode(db, subCatId);
}

// Accounts (parent Level2ID, grandparent Level1ID): an account's code is its
// sub-type's and three digits, a sub-type's its main type's and two.
void keepAccounts(const QSqlDatabase& db, QStringList& kept)
{
    const QString table = QStringLiteral("AccLevel3");
    const QString key = QStringLiteral("AccCode");
    for (const Orphan& o : orphans(db, QStringLiteral("SELECT AccCode, AccName, Level2ID, Level1ID, \"Default\" FROM AccLevel3 "
                                                      "WHERE Level2ID IS NULL OR Level1ID IS NULL"), true)) {
        // Asked before any repair: an unused account is deleted even if its parents could be
        // worked out.
        const std::optional<QString> use = userOf(db, Master::Account, o);
        if (!use) {
            remove(db, table, key, o.key);
            continue;
        }
        QVariant level2 = o.parent;
        if (isMissing(level2)) {
            // Whole-number division drops the last three digits: account 1101001 gives sub-type
            // 1101, taken only if that sub-type exists.
            const qint64 byCode = o.key.toLongLong() / 1000;
            if (exists(db, QStringLiteral("AccLevel2"), QStringLiteral("Level2ID"), byCode)) {
                level2 = byCode;
                setColumn(db, table, QStringLiteral("Level2ID"), level2, key, o.key);
            }
        }
        QVariant level1 = o.grandParent;
        // The main type is looked for only through a sub-type, the stored one or the one just
        // filled in.
        if (isMissing(level1) && !isMissing(level2)) {
            Sql t(db, QStringLiteral("SELECT a.TypeID FROM AccLevel2 s INNER JOIN AccLevel1 a ON a.TypeID = s.TypeID "
                                     "WHERE s.Level2ID = :s"));
            t.bind(QStringLiteral(":s"), level2);
            // The sub-type's TypeID may itself still be NULL, as keepSubTypes runs later. The join
            // then finds nothing and the code decides: 1101 gives main type 11, if it exists.
            QVariant type = t.scalar();
            if (isMissing(type) && exists(db, QStringLiteral("AccLevel1"), QStringLiteral("TypeID"), level2.toLongLong() / 100))
                type = level2.toLongLong() / 100;
            if (!isMissing(type)) {
                level1 = type;
                setColumn(db, table, QStringLiteral("Level1ID"), level1, key, o.key);
            }
        }
        // At most one line per account, a missing sub-type first. A Level2ID filled in above stays
        // even when no main type was found.
        if (isMissing(level2)) kept << keptLine(QStringLiteral("account"), o, *use, QStringLiteral("sub account type"));
        else if (isMissing(level1)) kept << keptLine(QStringLiteral("account"), o, *use, QStringLiteral("main account type"));
    }
}

void keepSubTypes(const QSqlDatabase& db, QStringList& kept)
{
    const QString table = QStringLiteral("AccLevel2");
    const QString key = QStringLiteral("Level2ID");
    for (const Orphan& o : orphans(db, QStringLiteral("SELECT Level2ID, L2AccName, TypeID, NULL FROM AccLevel2 WHERE TypeID IS NULL"))) {
        const std::optional<QString> use = userOf(db, Master::SubType, o);
        if (!use) {
            remove(db, table, key, o.key);
            continue;
        }
        // The last two digits are dropped here: 1101 gives main type 11. If there is no such main
        // type, the row is reported and left unchanged.
        const qint64 byCode = o.key.toLongLong() / 100;
        if (exists(db, QStringLiteral("AccLevel1"), QStringLiteral("TypeID"), byCode)) setColumn(db, table, QStringLiteral("TypeID"), byCode, key, o.key);
        else kept << keptLine(QStringLiteral("account type"), o, *use, QStringLiteral("main account type"));
    }
}

// Items (parent SubCatID, grandparent CatID).
void keepItems(const QSqlDatabase& db, QStringList& kept)
{
    const QString table = QStringLiteral("StockLevel3");
    const QString key = QStringLiteral("ItemCode");
    for (const Orphan& o : orphans(db, QStringLiteral("SELECT ItemCode, ItemName, SubCatID, CatID FROM StockLevel3 "
                                                      "WHERE SubCatID IS NULL OR CatID IS NULL"))) {
        const std::optional<QString> use = userOf(db, Master::Item, o);
        if (!use) {
            remove(db, table, key, o.key);
            continue;
        }
        // A sub-category is not worked out from the item's code, so the item is only reported, and
        // once, even if its category is missing too.
        if (isMissing(o.parent)) {
            kept << keptLine(QStringLiteral("item"), o, *use, QStringLiteral("sub category"));
            continue;
        }
        // SubCatID is present from here on, so by the query's condition it is CatID that is
        // missing.
        if (const std::optional<QString> cat = categoryOf(db, o.parent.toString()))
            setColumn(db, table, QStringLiteral("CatID"), *cat, key, o.key);
        else
            kept << keptLine(QStringLiteral("item"), o, *use, QStringLiteral("category"));
    }
}

void keepSubCategories(const QSqlDatabase& db, QStringList& kept)
{
    const QString table = QStringLiteral("StockLevel2");
    const QString key = QStringLiteral("SubCatID");
    for (const Orphan& o : orphans(db, QStringLiteral("SELECT SubCatID, SubCatName, CatID, NULL FROM StockLevel2 WHERE CatID IS NULL"))) {
        const std::optional<QString> use = userOf(db, Master::SubCategory, o);
        if (!use) {
            remove(db, table, key, o.key);
            continue;
        }
        // Only the code can help, as the row's own CatID is what is missing: 0103 is filed under
        // 01 if that category exists.
        if (const std::optional<QString> cat = categoryByCode(db, o.key.toString()))
            setColumn(db, table, QStringLiteral("CatID"), *cat, key, o.key);
        else
            kept << keptLine(QStringLiteral("sub category"), o, *use, QStringLiteral("category"));
    }
}

} // namespace

QStringList run(const QSqlDatabase& db)
{
    // The steps below belong together: the commit comes last, and an exception from one of them
    // leaves before it.
    WriteTransaction tx(db);

    Sql right(db, QStringLiteral("SELECT COUNT(*) FROM userrights WHERE rightid = 129"));
    if (right.scalar().toInt() == 0)
        Sql::run(db, QStringLiteral("INSERT INTO userrights (rightid, RightType) VALUES (129, 'Bill of Materials')"));

    Sql type(db, QStringLiteral("SELECT COUNT(*) FROM TranType WHERE TranType = 95"));
    if (type.scalar().toInt() == 0)
        Sql::run(db, QStringLiteral("INSERT INTO TranType (TranType, Name, short) VALUES (95, 'Bill of Material', 'BM')"));

    // Rows without their parent codes go, in this order, unless something
    // names them (a parent goes only once the rows filed under it have).
    QStringList kept;
    keepAccounts(db, kept);
    keepSubTypes(db, kept);
    keepItems(db, kept);
    keepSubCategories(db, kept);

    // Passwords from an older file are stored as typed: hash them in place.
    QList<QPair<int, QString>> plain;
    // The users are read to the end before the first UPDATE, so no row changes while the SELECT is
    // still stepping through the table.
    Sql users(db, QStringLiteral("SELECT UserID, Password FROM Users"));
    users.exec();
    while (users.next()) {
        const QString stored = users.value(1).toString();
        // A value already hashed is skipped. Hashing it again would leave the user's password
        // without a match, and this check is what lets run() be repeated.
        if (!Passwords::isHash(stored)) plain.append({users.value(0).toInt(), stored});
    }
    for (const auto& [id, password] : plain) {
        Sql u(db, QStringLiteral("UPDATE Users SET Password = :p WHERE UserID = :id"));
        u.bind(QStringLiteral(":p"), Passwords::hash(password)).bind(QStringLiteral(":id"), id).exec();
    }

    tx.commit();
    return kept;
}

// Expects at least one line, as an empty list would still yield the surrounding sentences. The
// lines carry no end mark of their own: the join adds the semicolons and the text the final full
// stop.
QString keptText(const QStringList& kept)
{
    return QStringLiteral("These records of the company file are filed under no group, but documents or other records name "
                          "them, so they were kept as they are:\n\n%1.\n\nThey are used in documents and reports as before, "
                          "but the chart windows do not list them until they have their group again: restore the company "
                          "file from a back-up taken before it was changed, or have their group set in the file.")
        .arg(kept.join(QStringLiteral(";\n")));
}

} // namespace StartupUpkeep
