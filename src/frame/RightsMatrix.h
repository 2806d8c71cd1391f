#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <array>
#include <optional>

// The rights matrix (userrights) as the rights window edits it: every right
// with its name and one cell per operator column, read once and changed in
// memory; save() writes the cells that differ from what was read, all in
// one write transaction. A ticked cell (Yes) refuses the right to that
// operator; No and an empty cell allow it.
class RightsMatrix {
public:
    static constexpr int OperatorColumns = 9; // operator1 (user 2) .. operator9 (user 10)

    using Cell = std::optional<bool>; // empty when the cell holds nothing

    struct Row {
        int rightId = 0;
        QString rightType;
        std::array<Cell, OperatorColumns> stored;
        std::array<Cell, OperatorColumns> current;
    };

    // Reads every right by id, dropping pending changes. Throws DbError.
    void load(const QSqlDatabase& db);

    int rowCount() const { return int(m_rows.size()); }
    const Row& row(int i) const { return m_rows.at(i); }
    // The column index (0..8) of a user (2..10); -1 for any other number.
    static int columnOf(int userId);

    // Flips the user's cell of a row: Yes becomes No, No becomes Yes, an
    // empty cell stays empty. False when nothing changed (no such row or
    // user, or an empty cell).
    bool toggle(int row, int userId);

    bool hasPendingChanges() const;

    // Writes every changed cell; afterwards nothing is pending. Throws
    // DbError, and then nothing is written and the changes stay pending.
    void save(const QSqlDatabase& db);

private:
    QList<Row> m_rows;
};
