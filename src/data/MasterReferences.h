#pragma once

#include "data/DbError.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// Which table and column names which kind of master, in one list: the
// delete of a master (refused while any row names it), the change of its
// code (every row that names it follows) and the save of a document or a
// master (every master it names must be on record) all read it. A table
// added later that names a master is covered by adding its row to the list.
namespace MasterReferences {

// The masters rows name: accounts (customers, suppliers and banks among
// them), items and services, stock locations, jobs and employees; and the
// parents masters are filed under: main account types, account sub-types
// (customer, supplier and bank account types among them), regions and
// sub-regions, business sectors, categories and sub-categories (service
// categories among them) and brands.
enum class Master {
    Account,
    Item,
    Location,
    Job,
    Employee,
    AccountType,
    SubType,
    Region,
    SubRegion,
    Sector,
    Category,
    SubCategory,
    Brand,
};

// A column that names a master.
struct Reference {
    Master master;
    QString table;
    QString column;
    // The condition (on the row, alias r) under which the column names the
    // master; empty: it always does.
    QString condition;
    // A column of the same row with the master's name as the row keeps it;
    // empty when the row keeps none.
    QString nameColumn;
    // What a refusal calls the master this column names ("customer type");
    // empty: what the master's table says.
    QString what = {};
};

// Every column of every table that names a master.
const QList<Reference>& all();

// A master's own table: its key column, and what a message calls one.
struct MasterTable {
    QString table;
    QString key;
    bool textKey = false; // codes compared without regard to case
    QString what;         // "account", "item" ...
};
MasterTable tableOf(Master master);
// The master whose own table is keyed by the column ("ItemCode": the
// item); none when no master's is.
std::optional<Master> keyedBy(const QString& keyColumn);

// The first row that names the master (key), as a refusal names it:
// "Outward Gate Pass No. 3", "job 4", "the account Harbour Stores"; none
// when no row names it. Rows of the tables listed in skipped are passed
// over (a caller that tests them first, in its own words). Throws DbError.
std::optional<QString> firstUse(const QSqlDatabase& db, Master master, const QVariant& key,
                                const QStringList& skipped = {});

// Moves every row that names the master under oldKey to newKey, inside the
// caller's write transaction. A document whose rows move counts as changed:
// its version is raised, so that a window that read it before cannot write
// the old code back. Throws DbError.
void moveKey(const QSqlDatabase& db, Master master, const QVariant& oldKey, const QVariant& newKey);

// A master that a row names and that is not on record.
struct Missing {
    Master master;
    QString key;
    QString name; // as the row keeps it; may be empty
    QString what = {}; // as the reference calls it; empty: the table's word
};

// The first master that the rows of the stored document (its header, stock
// lines, double-entry lines and open items) name and that is not on record.
// Throws DbError.
std::optional<Missing> missingInDocument(const QSqlDatabase& db, qint64 tranNo);
// The same for the row of a master table (a job, an account) whose
// keyColumn holds key.
std::optional<Missing> missingInRow(const QSqlDatabase& db, const QString& table, const QString& keyColumn,
                                    const QVariant& key);

// Refuses (DbError::Kind::Refused) the write of the row when it names a
// master not on record: "<rowName> names employee 4, which is no longer on
// record; ...". Call inside the write transaction.
void requireInRow(const QSqlDatabase& db, const QString& table, const QString& keyColumn, const QVariant& key,
                  const QString& rowName);
// The text of such a refusal.
QString missingText(const QString& rowName, const Missing& missing);

// Where the item a line was filled from stands now, when its code no longer
// names it: the item's key (StockLevel3.ItemKey) as the line keeps it,
// looked up against the code the line names.
struct MovedItem {
    QString code;    // the code the line names
    QString newCode; // the code the item has now; empty when it was deleted
    QString nowName; // the name of another item that has taken the code; empty when none has
    // This login gave the master another code or deleted it (in another of
    // its windows) since the connection was opened; another user may have
    // changed it too. False: only another login can have.
    bool changedHere = false;
};
// None while the code still names the item of the key (whatever else of it
// changed). Call inside the write transaction. Throws DbError.
std::optional<MovedItem> itemMoved(const QSqlDatabase& db, const QString& code, qint64 key);

// Items and accounts carry a key of their own (StockLevel3.ItemKey,
// AccLevel3.AccKey) from a sequence that never goes back: no master added
// later takes it, not even under the code of one deleted, and a change of
// the code keeps it. The column of the master's key; empty for the masters
// without one.
QString ownKeyColumn(Master master);

// A master that a box or a line of a window was filled from, as it stood
// under its code then.
struct Chosen {
    Master master = Master::Account; // an account or an item
    QString code;
    qint64 key = 0;   // its own key (ownKeyColumn)
    QString name;     // as the window showed it
    QString what;     // what a refusal calls it: "customer", "product", "account"
    int line = 0;     // the grid line it was filled on (from 1); 0: a box of the header
};
// What a refusal calls an account of a main type: "customer", "vendor",
// "bank account", "cash account", and "account" for the others.
QString accountWord(qint64 typeId);
// Where the master of the key stands now, when the code no longer names it
// (deleted, given a new code, or the code given to another master): as for
// itemMoved. None while the code names it. Call inside the write
// transaction. Throws DbError.
std::optional<MovedItem> moved(const QSqlDatabase& db, Master master, const QString& code, qint64 key);
// The refusal of a write that names the chosen master by a code that no
// longer names it: "the customer 12001006 (Fresh Cust) was deleted by
// another user after it was chosen, and 12001006 now names another account,
// New Cust. Nothing was saved; choose the customer again." (a line: "the
// item of line 2, W3 (Widget Three), was given the new code ..."). "By
// another user" only when this login made no such change of the master:
// else "in another window or by another user".
QString movedText(const Chosen& chosen, const MovedItem& moved);

// The refusal of such a write (DbError::Kind::Refused): the window that
// shows it reads its lists of accounts and items again, so that the user's
// next choice finds the masters as they are now.
class MovedError : public DbError {
public:
    explicit MovedError(const QString& text)
        : DbError(Kind::Refused, text)
    {
    }
};

// Notes, for MovedItem's changedHere, that this login moves the master now
// under code off it: it gives the master another code (moveKey notes that
// itself) or deletes it (its writer calls this first). Call inside the write
// transaction: the note lives with the connection alone (a TEMP table), and
// a change rolled back takes its note with it. Masters without a key of
// their own are not noted. Throws DbError.
void noteMovedHere(const QSqlDatabase& db, Master master, const QVariant& code);

// "account 12001003 (Temp Cust)".
QString describe(const Missing& missing);
// The refusal of a delete: "Temp Cust cannot be deleted while Outward Gate
// Pass No. 3 names it. ..."
QString inUseText(const QString& masterName, const QString& use);

} // namespace MasterReferences
