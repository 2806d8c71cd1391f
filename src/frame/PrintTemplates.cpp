#include "frame/PrintTemplates.h"

#include "data/Sql.h"
#include "data/WriteTransaction.h"

namespace PrintTemplates {

namespace {

Template read(const Sql& q)
{
    Template t;
    t.id = q.integer(QStringLiteral("id"));
    t.type = q.text(QStringLiteral("type"));
    t.templateName = q.text(QStringLiteral("templateName"));
    t.file = q.text(QStringLiteral("template"));
    t.active = q.text(QStringLiteral("active")).trimmed().toInt() == 1;
    return t;
}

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
    bindFields(q, t).exec();
    const qint64 id = q.lastInsertId();
    tx.commit();
    return id;
}

bool update(const QSqlDatabase& db, const Template& t)
{
    WriteTransaction tx(db);
    Sql q(db, QStringLiteral("UPDATE tblPrint SET type = :type, templateName = :name, template = :file, active = :active "
                             "WHERE id = :id"));
    bindFields(q, t).bind(QStringLiteral(":id"), t.id).exec();
    const bool found = q.rowsAffected() > 0;
    tx.commit();
    return found;
}

} // namespace PrintTemplates
