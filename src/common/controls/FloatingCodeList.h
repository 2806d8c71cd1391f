#pragma once

#include <QList>
#include <QListView>
#include <QString>
#include <QVariantMap>

class QStandardItemModel;

// The floating list of a lookup: hidden until the user types, placed over
// the window under the box it serves, one line per code ("code  name").
// Its current row is the selection that Enter, Tab or a double-click takes.
class FloatingCodeList : public QListView {
    Q_OBJECT
public:
    struct Entry {
        QString code;
        QString text;
        QVariantMap data; // further columns of the entry's row
    };

    explicit FloatingCodeList(QWidget* window);

    // Replaces the entries; the current row becomes the first.
    void setEntries(const QList<Entry>& entries);
    int count() const;
    // The code of the current row, empty when there is none.
    QString currentCode() const;
    QString codeAt(int row) const;
    // The further columns of the current row.
    QVariantMap currentData() const;
    // Moves the current row to the entry with the code, if listed.
    void selectCode(const QString& code);
    // Shows the list with its top left corner at a point of the window,
    // moved left where the window is too narrow for it to the right.
    void showAt(const QPoint& topLeft, int width, int height);

    // The box the list serves when several code boxes share it (a From-To
    // range); null until one of them has had the focus.
    QObject* server() const { return m_server; }
    void setServer(QObject* box) { m_server = box; }

private:
    QStandardItemModel* m_model;
    QObject* m_server = nullptr;
};
