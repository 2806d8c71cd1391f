/*
 * Reads and writes the rows of tblPrint by two routes. all(), find() and add() run their own SQL
 * and exchange plain Template values. An editor instead takes a SettingsRow from readRow(), turns
 * it into a Template with of(), and hands the same row back to update(), which uses it to tell
 * what changed. Both writing functions work inside a WriteTransaction and commit as their last
 * step before returning.
 */
#include "frame/PrintTemplates.h"

#include "data/Sql.h"
#include "data/WriteTransaction.h"

namespace PrintTemplates {

namespace {

// The mark is stored as text. "1" and " 1 " count as active; NULL, empty text, "0", "2" and "yes"
// do not, since toInt() gives 0 for text that is no number.
bool activeText(const QVariant& v) { return (v.isNull() ? QString() : v.toString()).trimmed().toInt() == 1; }

// The query must already stand on a row, and its SELECT must name these five columns.
Template read(const Sql& q)
{
    Template t;
    t.id = q.integer(QStringLiteral("id"));
    t.type = q.text(QStringLiteral("type"));
    t.templateName = q.text(QStringLiteral("templateName"));
    t.file = q.text(QStringLiteral("template"));
    t.active = activeText(q.value(QStringLiteral("active")));
    return t;
}

// Built once and shared by each call of readRow(). The columns listed are the ones of() reads back
// and update() may write.
const SettingsRow::Table& table()
{
    static const SettingsRow::Table t{QStringLiteral("tblPrint"),
                                      {{QStringLiteral("type"), QStringLiteral("Document Type")},
                                       {QStringLiteral("templateName"), QStringLiteral("Template Name")},
                                       {QStringLiteral("template"), QStringLiteral("report file")},
                                       {QStringLiteral("active"), QStringLiteral("Active")}},
                                      QStringLiteral("id"),
                                      QStringLiteral("the print template")};
    return t;
}

// The placeholder names must match those in the INSERT of add(). The active flag is written as "1"
// or "0", the form activeText() reads. Returning the query lets the caller chain exec().
Sql& bindFields(Sql& q, const Template& t)
{
    return q.bind(QStringLiteral(":type"), t.type)
        .bind(QStringLiteral(":name"), t.templateName)
        .bind(QStringLiteral(":file"), t.file)
        .bind(QStringLiteral(":active"), t.active ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace

QList<Template> all(const QSqlDatabase& db)
{
    Sql q(db, QStringLiteral("SELECT id, type, templateName, template, active FROM tblPrint ORDER BY id"));
    q.exec();
    QList<Template> list;
    while (q.next()) list.append(read(q));
    return list;
}

std::optional<Template> find(const QSqlDatabase& db, qint64 id)
{
    Sql q(db, QStringLiteral("SELECT id, type, templateName, template, active FROM tblPrint WHERE id = :id"));
    q.bind(QStringLiteral(":id"), id).exec();
    if (!q.next()) return std::nullopt;
    return read(q);
}

qint64 add(const QSqlDatabase& db, const Template& t)
{
    WriteTransaction tx(db);
    Sql q(db, QStringLiteral("INSERT INTO tblPrint (type, templateName, template, active) VALUES (:type, :name, :file, :active)"));
    // The id in t is not bound; the new row's id comes from the database and is returned.
    bindFields(q, t).exec();
    const qint64 id = q.lastInsertId();
    tx.commit();
    return id;
}

SettingsRow readRow(const QSqlDatabase& db, qint64 id) { return SettingsRow::read(db, table(), id); }

// Leaves the id at 0, so a caller that needs it has to fill it in.
Template of(const SettingsRow& row)
{
    Template t;
    t.type = row.text(QStringLiteral("type"));
    t.templateName = row.text(QStringLiteral("templateName"));
    t.file = row.text(QStringLiteral("template"));
    t.active = activeText(row.value(QStringLiteral("active")));
    return t;
}

bool update(const QSqlDatabase& db, const SettingsRow& asRead, const Template& t)
{
    WriteTransaction tx(db);
    // Read again inside the transaction, because the template may have gone since the editor
    // loaded it.
    const SettingsRow now = readRow(db, t.id);
    if (!now.exists()) return false;
    // The row as the editor read it for this template; as it is now when
    // the editor read none.
    const SettingsRow& read = asRead.exists() && asRead.key().toLongLong() == t.id ? asRead : now;
    // The three texts go in unconditionally and are left to save() to compare. The active mark is
    // added only when its meaning changes: a stored NULL with the box clear is not rewritten to
    // "0".
    QVariantMap values{{QStringLiteral("type"), t.type},
                       {QStringLiteral("templateName"), t.templateName},
                       {QStringLiteral("template"), t.file}};
    // The mark is compared as the editor showed it.
    if (t.active != activeText(read.value(QStringLiteral("active"))))
        values.insert(QStringLiteral("active"), t.active ? QStringLiteral("1") : QStringLiteral("0"));
    // If this throws, the commit below is not reached.
    read.save(db, values);
    tx.commit();
    return true;
}

} // namespace PrintTemplates
