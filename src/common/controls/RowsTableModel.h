#pragma once

#include <QAbstractTableModel>

#include <type_traits>
#include <utility>

// The part every read-only grid model over a list of rows shares: it holds
// what the model shows (the list itself, or a value whose `rows` member is
// the list, as a ledger with its opening balance), answers the row and
// column counts and a row by its number, and replaces what it holds in one
// model reset. A model derives from it and adds data() and headerData().
template <typename Content>
class RowsTableModel : public QAbstractTableModel {
    static const auto& listOf(const Content& content)
    {
        if constexpr (requires { content.rows; })
            return content.rows;
        else
            return content;
    }

public:
    using List = std::remove_cvref_t<decltype(listOf(std::declval<const Content&>()))>;
    using Row = typename List::value_type;

    // The row's value (nullptr outside the rows).
    const Row* row(int r) const
    {
        const List& list = listOf(m_content);
        return r >= 0 && r < list.size() ? &list[r] : nullptr;
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(listOf(m_content).size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_columns; }

protected:
    explicit RowsTableModel(int columns, QObject* parent = nullptr)
        : QAbstractTableModel(parent)
        , m_columns(columns)
    {
    }

    const Content& content() const { return m_content; }

    // Shows other content.
    void resetContent(Content content)
    {
        refillContent([&](Content& held) { held = std::move(content); });
    }

    // Shows what `fill(Content&)` writes over the content held, so a list
    // read again keeps its memory. When fill throws, part of the content may
    // be written over: the model shows none and the exception goes on.
    template <typename Fill>
    void refillContent(Fill&& fill)
    {
        beginResetModel();
        try {
            fill(m_content);
        } catch (...) {
            m_content = Content();
            endResetModel();
            throw;
        }
        endResetModel();
    }

    // Adds rows at the end of the list (a list read a batch at a time).
    void appendRows(List more)
    {
        if (more.isEmpty()) return;
        List& list = m_content;
        beginInsertRows({}, int(list.size()), int(list.size() + more.size()) - 1);
        list += std::move(more);
        endInsertRows();
    }

private:
    int m_columns;
    Content m_content;
};
