#include "common/controls/BoundList.h"

#include "data/Sql.h"

#include <QComboBox>
#include <QSqlRecord>

void fillBoundList(QComboBox* list, const QSqlDatabase& db, const QString& sql) { fillBoundList(list, db, sql, {}); }

void fillBoundList(QComboBox* list, const QSqlDatabase& db, const QString& sql, const QVariantMap& values)
{
    list->clear();
    Sql q(db, sql);
    for (auto it = values.cbegin(); it != values.cend(); ++it) q.bind(it.key(), it.value());
    q.exec();
    const QSqlRecord columns = q.query().record();
    const int key = columns.indexOf(QStringLiteral("AccKey"));
    const int type = columns.indexOf(QStringLiteral("Level1ID"));
    // A list of accounts (bound to AccCode) hands each account's key to
    // the save; one read without it fails that save (boundChoice).
    list->setProperty(AccountListProperty, columns.fieldName(0).compare(QStringLiteral("AccCode"), Qt::CaseInsensitive) == 0);
    while (q.next()) {
        list->addItem(q.value(1).toString(), QVariant::fromValue<qlonglong>(q.value(0).toLongLong()));
        if (key < 0) continue;
        const int i = list->count() - 1;
        list->setItemData(i, QVariant::fromValue<qlonglong>(q.value(key).toLongLong()), AccountKeyRole);
        if (type >= 0) list->setItemData(i, MasterReferences::accountWord(q.value(type).toLongLong()), AccountWordRole);
    }
    list->setCurrentIndex(-1);
}

std::optional<MasterReferences::Chosen> boundChoice(const QComboBox* list)
{
    const QString text = list->currentText();
    if (text.isEmpty()) return std::nullopt;
    const int i = list->findText(text, Qt::MatchFixedString);
    if (i < 0) return std::nullopt;
    if (!list->property(AccountListProperty).toBool()) return std::nullopt;
    const qint64 key = list->itemData(i, AccountKeyRole).toLongLong();
    const QString what = list->itemData(i, AccountWordRole).toString();
    return MasterReferences::Chosen{MasterReferences::Master::Account, QString::number(list->itemData(i).toLongLong()), key,
                                    list->itemText(i), what.isEmpty() ? QStringLiteral("account") : what, 0};
}

void selectById(QComboBox* list, qint64 id)
{
    const int i = list->findData(QVariant::fromValue<qlonglong>(id));
    list->setCurrentIndex(i);
    if (i < 0) list->setEditText(QString());
}

qint64 boundId(const QComboBox* list)
{
    const QString text = list->currentText();
    if (text.isEmpty()) return 0;
    const int i = list->findText(text, Qt::MatchFixedString);
    return i < 0 ? 0 : list->itemData(i).toLongLong();
}

std::optional<QVariant> boundValue(const QComboBox* list)
{
    const QString text = list->currentText();
    if (text.isEmpty()) return std::nullopt;
    const int i = list->findText(text, Qt::MatchFixedString);
    if (i < 0) return std::nullopt;
    return list->itemData(i);
}

QStringList entryTexts(const QComboBox* list)
{
    QStringList l;
    for (int i = 0; i < list->count(); ++i) l << list->itemText(i);
    return l;
}
