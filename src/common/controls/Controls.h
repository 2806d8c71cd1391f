#pragma once

#include <QList>
#include <QString>
#include <Qt>

#include <tuple>

class QAbstractItemModel;
class QAbstractItemView;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QStandardItem;
class QTableView;
class QVBoxLayout;
class QWidget;

// Small builders for the controls every window makes, named as the window
// names them (the object name is the member name). Sizes and limits that
// differ from window to window are arguments.

// A date box with its calendar, showing dd/MM/yyyy. `wide` leaves room for
// the whole date beside the arrow; `limited` keeps it within 2000–2030.
struct DatePickerOptions {
    bool wide = false;
    bool limited = false;
};
QDateEdit* makeDatePicker(const QString& name, QWidget* parent, DatePickerOptions options = {});

// A command button that never presses itself on Enter: the windows give
// Enter only the meaning they define.
QPushButton* makeButton(const QString& name, const QString& caption, QWidget* parent);

// The Add, Save, Cancel and Delete buttons of a master-data level, named
// AddBttn, SaveBttn, CancelBttn and DelBttn followed by the level's suffix
// (none, "2" or "3"), made in that order.
std::tuple<QPushButton*, QPushButton*, QPushButton*, QPushButton*> makeLevelButtons(const QString& suffix, QWidget* parent);

// A text box taking at most maxLength characters (0: no limit of its own).
QLineEdit* makeBox(const QString& name, QWidget* parent, int maxLength = 0);
// A box the window fills (a code it gives): read only, passed over by Tab,
// its text centred.
QLineEdit* makeLockedBox(const QString& name, QWidget* parent);
// A box showing an amount the window computes: read only, passed over by
// Tab and the mouse, its text on the right, on the window's background.
QLineEdit* makeAmountBox(const QString& name, QWidget* parent);
// A hidden box holding the current row's key: read only, never focused.
QLineEdit* makeHiddenBox(const QString& name, QWidget* parent);
// Keeps a box of several lines within maxLength characters, as a one-line
// box's maximum length does; the cursor stays where it was (or at the end
// of what is kept).
void limitLength(QPlainTextEdit* box, int maxLength);
// A list whose text may be typed: typed text that matches no entry is not
// added to the list.
QComboBox* makeChoiceList(const QString& name, QWidget* parent);
// A box of several lines keeping at most maxLength characters (0: no limit
// of its own); Tab moves on to the next control.
QPlainTextEdit* makeNotesBox(const QString& name, QWidget* parent, int maxLength = 0);

// The list of a master-data frame (0: no minimum width of its own).
QListView* makeList(const QString& name, QWidget* parent, int minimumWidth = 0);
// A titled frame that groups a level's list, boxes and buttons.
QGroupBox* makeFrame(const QString& name, const QString& title, QWidget* parent);
// A grid of rows the user reads and chooses from: no editing, whole rows
// selected one at a time, no row headers.
QTableView* makeGrid(const QString& name, QAbstractItemModel* model, QWidget* parent);

// A cell of such a grid: its text, aligned, not editable.
QStandardItem* makeCell(const QString& text, Qt::Alignment align);

// A label of words that wrap (the amount in words): its text at the top,
// and as high as `lines` lines of its font (followed as the font changes)
// whatever it shows, so that the controls around it stay where they are as
// the words wrap onto a second or third line.
QLabel* makeWordsLabel(const QString& name, QWidget* parent, int lines = 3);

// A bold heading. points > 0 gives its size; 0 makes it four points larger
// than the window's own font.
QLabel* makeHeading(const QString& name, const QString& text, QWidget* parent, int points = 0);
// The centred title across the top of a master-data window (16 points).
QLabel* makeTitle(const QString& text, QWidget* parent, const QString& name = QStringLiteral("TitleLbl"));

// A row of a frame's boxes: a caption (no label when empty) or a label of
// the window's own, and the control beside it.
struct FieldRow {
    FieldRow(const QString& caption, QWidget* control)
        : caption(caption)
        , control(control)
    {
    }
    FieldRow(QLabel* label, QWidget* control)
        : label(label)
        , control(control)
    {
    }

    QString caption;
    QLabel* label = nullptr;
    QWidget* control = nullptr;
};

// The layout of a master-data level: its list on the left (none when null);
// beside it the labelled boxes, one row of buttons below them, then any
// further widgets. The labels made for captions are children of owner. Tab
// runs in the order the controls stand: the list, the boxes row by row, the
// buttons, the further widgets.
QHBoxLayout* listBesideFields(QWidget* owner, QAbstractItemView* list, const QList<FieldRow>& fields, const QList<QWidget*>& buttons,
                              const QList<QWidget*>& extra = {});
// Lays out a frame the same way. A hint (the level's shortcut keys) takes
// one line across the frame under its list and boxes; its room is kept while
// it is hidden, so that the window keeps its size as the level is enabled
// and disabled.
void layOutFrame(QGroupBox* frame, QAbstractItemView* list, const QList<FieldRow>& fields, const QList<QWidget*>& buttons,
                 const QList<QWidget*>& extra = {}, QLabel* hint = nullptr);

// The layout of a window that searches and lists: the heading, a row of the
// search label, the search box (taking the width left) and the search
// button, then the grid taking the height left. Further rows go below.
QVBoxLayout* layOutSearchWindow(QWidget* window, QWidget* heading, QWidget* searchLabel, QWidget* searchBox, QWidget* searchButton,
                                QWidget* grid);
