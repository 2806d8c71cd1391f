#pragma once

#include <QList>
#include <QListView>
#include <QPointer>
#include <QString>
#include <QVariantMap>

class QAbstractScrollArea;
class QStandardItemModel;

// The floating list of a lookup: hidden until the user types, placed over
// the window under the box it serves, one line per code ("code  name").
// Its current row is the highlighted entry.
//
// What every code box and every code cell of a grid does with its list
// lives here, so that they all behave alike:
// - Enter, Return or Tab in the list, or a click (or double-click) on a
//   line, picks that line: picked() tells the box or grid, which takes the
//   code as if it had been typed, and the list closes. The second click of
//   a double-click then goes nowhere (not to what lay under the list). Esc
//   in the list closes it without a pick (dismissed()).
// - Enter typed in the box or cell itself, on part of a code or name, takes
//   the highlighted entry in place of the text (entryForEnter).
// - The list never outlives what it serves: it closes when the box or cell
//   editor it follows loses the focus to another control, or is hidden or
//   destroyed (an editor closing); when the window it lies over, or a window
//   holding that one, moves, is hidden or closed; and when a grid given to
//   closeOnScroll scrolls. It closes too when it loses the focus itself.
class FloatingCodeList : public QListView {
    Q_OBJECT
public:
    struct Entry {
        QString code;
        QString text;
        QVariantMap data; // further columns of the entry's row
    };
    // How a line was picked.
    enum class Pick { Key, Click };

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

    // The box (or a grid cell's editor) the list now serves: the list
    // closes when it loses the focus to another control than the list, or
    // is hidden or destroyed, unless the focus is in the list. Following
    // another box stops following the first.
    void follow(QWidget* box);
    // The list closes when the view scrolls (a grid whose cell it serves:
    // the list would no longer lie under that cell).
    void closeOnScroll(QAbstractScrollArea* view);

    // The code Enter pressed in the box or cell takes in place of the text
    // typed there: the highlighted entry's, while the list shows one and the
    // text is part of a code or name (not empty, and naming no code as it
    // stands: typedNamesCode false). Empty when the typed text stands.
    QString entryForEnter(const QString& typed, bool typedNamesCode) const;

    // The box the list serves when several code boxes share it (a From-To
    // range); null until one of them has had the focus.
    QObject* server() const { return m_server; }
    void setServer(QObject* box) { m_server = box; }

signals:
    // A line was picked in the list itself (Enter, Return or Tab; a click or
    // a double-click on a line); the current row is the line picked, none
    // when Enter or Tab met an empty list. The list closes after.
    void picked(FloatingCodeList::Pick how);
    // Esc in the list: it closes without a pick.
    void dismissed();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void pickByClick(const QModelIndex& index);
    // Watches the window the list lies over and every widget holding it.
    void watchWindows();
    void hideUnlessFocused();

    QStandardItemModel* m_model;
    QObject* m_server = nullptr;
    QPointer<QWidget> m_followed;
    QList<QPointer<QWidget>> m_windows;
    const QMouseEvent* m_release = nullptr; // the release being handled
};
