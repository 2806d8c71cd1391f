#pragma once

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

// An in-memory, read-only copy of a list (all level-3 accounts, all items),
// looked up by code instead of asking the database. Reloaded only when a
// window that edits the list closes (through the context's timers).
class ListCache {
public:
    // Reads every row of the query; keyColumn holds the code. Text codes are
    // found without regard to case. Throws DbError.
    void load(const QSqlDatabase& db, const QString& query, const QString& keyColumn);
    void close();
    bool isOpen() const { return m_open; }
    int loadCount() const { return m_loads; }

    const QList<QSqlRecord>& rows() const { return m_rows; }
    // The row with the code, or nullptr.
    const QSqlRecord* find(const QVariant& code) const;
    const QSqlRecord* find(const QString& code) const { return find(QVariant(code)); }
    const QSqlRecord* find(qint64 code) const { return find(QVariant::fromValue<qlonglong>(code)); }
    // The first row, in the list's order, whose code fits the typed text
    // read as a LIKE pattern: letter case ignored, "%" (or "*") any run of
    // characters, "_" any one character. Text without wildcards finds the
    // equal code. nullptr when none fits.
    const QSqlRecord* findLike(const QString& pattern) const;
    // Whether a code fits a pattern by the rules of findLike.
    static bool fitsLike(const QString& code, const QString& pattern);

private:
    static QString key(const QVariant& code);

    QList<QSqlRecord> m_rows;
    QHash<QString, int> m_index;
    QString m_keyColumn;
    bool m_open = false;
    int m_loads = 0;
};
