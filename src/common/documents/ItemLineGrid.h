#pragma once

#include "common/controls/FloatingCodeList.h"
#include "core/documents/ItemLineModel.h"

#include <QPointer>
#include <QSqlRecord>
#include <QTableView>
#include <QTimer>

#include <functional>

class LoginContext;
class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QStandardItemModel;
class ShortenedLabel;

// The line grid of a stock document: one row per item with its quantity,
// unit, rate, discount and amounts, padded with blank slots. Editing the
// Item Code cell opens a floating list of the active items that narrows
// with every key, with the stock panel beside it (the highlighted item's
// price, balance and recent sales), picked from as every code list is
// (FloatingCodeList: Enter on part of a code or name, Enter or Tab in the
// list, a click on a line); the cells refuse what their rules refuse; a
// quantity above the stock in hand warns; the Description cell's button
// opens the line's product-serial box. Enter and Tab move to the next cell
// and on to the next row (Shift+Tab back); Tab leaves the grid from its
// last cell (Shift+Tab from its first). Delete (or Ctrl+Delete) removes the
// selected rows or the current cell's line; the blank slots stay.
class ItemLineGrid : public QTableView {
    Q_OBJECT
public:
    ItemLineGrid(LoginContext& ctx, ItemLineConfig config, QWidget* window);

    ItemLineModel* lines() const { return m_model; }
    FloatingCodeList* itemList() const { return m_list; }
    QFrame* stockPanel() const { return m_stockBox; }
    QGroupBox* serialPanel() const { return m_serialTxt; }
    QPlainTextEdit* serialBox() const { return m_serialBox; }
    // The till's hint "Press F4 to view items' list." (null elsewhere),
    // shown while the grid has the focus; the window places it.
    QLabel* f4Label() const { return m_f4Lbl; }
    QTimer* listTimer() { return &m_listTimer; }

    // The quantity of the current line's item available to that line.
    Amount rowAvailable() const { return m_rowAvailable; }
    bool itemListFocus() const { return m_itemListFocus; }

    // The customer whose recent purchases the stock panel lists (all
    // customers while the code is empty).
    std::function<QString()> partyCode;
    std::function<QString()> partyName;
    // The stock location the document takes its stock from (its location
    // box): the short-stock warning weighs a quantity against the item's
    // stock there. Unset, or 0 while no location is chosen: every location.
    std::function<qint64()> stockLocation;

    // Whether the document's prices hold the VAT, which its lines then leave
    // out (in grids whose lines honour it): a new document takes the user's
    // setting, a stored one the basis it was saved under. Lines already
    // there keep their amounts.
    void setPricesIncludeVat(bool on) { m_pricesIncludeVat = on; }
    bool pricesIncludeVat() const { return m_pricesIncludeVat; }

    // Blank slots (a new document) or a stored document's lines.
    void clear();
    void setStored(const QList<RowValues>& lines);
    // Ends an edit in progress: a value the cell takes is kept. A value it
    // refuses keeps the editor open, gives it the focus with its text
    // selected, shows why beside it and returns false (a save stops there,
    // refusedCellStopsSave having said why).
    bool finishEditing();
    // Removes the lines Delete (or Ctrl+Delete) takes: the selected rows or
    // the current cell's line, never the blank slots; taking out every line
    // of a stored document asks first. False when none went.
    bool deleteLines();
    // Read-only: the grid is moved about in and its cells read (the
    // serials of a line shown), but no cell opens, no key fills, adds or
    // removes a line.
    void setReadOnly(bool on);
    bool isReadOnly() const { return m_readOnly; }
    // The Description cell's button: shows or hides the product-serial box.
    void toggleSerials();
    // Where the button of a Description cell is (viewport coordinates).
    QRect serialButtonRect(int row) const;

signals:
    // The document's totals are due (a line changed, a row went, Escape).
    void totalsChanged();
    // The till's Enter in the Description of a line without an item: the
    // window's Print.
    void printRequested();

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyboardSearch(const QString& search) override;
    bool focusNextPrevChild(bool next) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class ItemLineDelegate;

    // Called by the cell editor.
    bool cellAccepts(const QModelIndex& index, const QString& text) const;
    QString cellRefusal(const QModelIndex& index, const QString& text) const;
    void commitCell(const QModelIndex& index, const QString& text);
    bool editorKey(QKeyEvent* event);
    QSqlRecord currentItem(const QSqlRecord& cached) const;
    // Whether the line holds an item of the services category.
    bool holdsService(int row) const;
    void editorKeyReleased(const QString& text);

    void openItemList();
    // Up or Down moves the focus from the grid or its cell into the list.
    void enterItemList(int key);
    // Makes current the line a pick from the list fills; false when there
    // is none.
    bool moveToLineForPick();
    void placeItemList();
    // Places the list and the stock panel beside the current line.
    void placeListAndPanel();
    void showListByKey(const QString& cellText);
    void endLineAfterPick(bool byMouse);
    // The height the description needs at its width (0 for none).
    int descriptionHeight() const;
    void hideItemList();
    void refreshItemList(const QString& text);
    void takeListItem();
    void itemStockBalance();
    // The stock panel's history: its columns fitted to what they show.
    static constexpr int HistoryParty = 2; // the customer or vendor column
    static constexpr int HistoryRows = 4;  // the latest documents it lists
    void fitHistoryColumns();
    int historyCellMargin() const;
    int m_historyLeastWidth = 0; // the history's width for usual figures and names
    int m_historyWish = 0;       // the history's width with its names whole
    int m_panelPlacedFor = 0;    // the panel's wish when it was last placed
    // The width the panel asks for: its labels and the history's names
    // whole beside the figures.
    int panelWish() const;
    // The item's stock as the panel shows it: the lines alone, services
    // included, every location.
    Amount panelBalance(const QString& code) const;
    // The same count at the location (every location when none), none when
    // the item has no counted line there in the year.
    std::optional<Amount> countedBalance(const QString& code, std::optional<qint64> location) const;
    // The location whose stock a line's quantity is weighed against; none:
    // every location.
    std::optional<qint64> warnedLocation() const;
    // The quantity of the row's item available to the row: the item's stock
    // at the document's location, with the row's own stored quantity when
    // that quantity was taken from there. Throws DbError.
    Amount availableTo(int row) const;
    // The same, read now for the quantity being committed (and kept as
    // RowAvailable when it is the current row's); the figure last read when
    // the stock cannot be read.
    Amount availableNow(int row);
    void rowStockBalance();
    void moveToNextCell();
    void leaveGrid(bool forward);
    bool focusInside() const;

    LoginContext& m_ctx;
    QWidget* m_window;
    ItemLineModel* m_model;
    FloatingCodeList* m_list;
    QTimer m_listTimer;
    bool m_itemListFocus = false;
    Amount m_rowAvailable;
    bool m_committing = false;
    bool m_endLine = false; // a typed code was taken: Enter goes on to the next line
    bool m_pricesIncludeVat = false;
    bool m_documentStored = false;
    bool m_readOnly = false;
    // How the item list was last opened: by editing an Item Code cell, or by
    // the till's F4 in a cell's editor or in the grid.
    enum class ListOrigin { Editing, F4InCell, F4InGrid };
    ListOrigin m_listOrigin = ListOrigin::Editing;
    QLabel* m_f4Lbl = nullptr;

    QFrame* m_stockBox;
    QLabel* m_priceCaption;
    QLabel* m_price;
    QLabel* m_stockBalance;
    ShortenedLabel* m_category;
    QLabel* m_description;
    ShortenedLabel* m_hisParty;
    QTableView* m_detailGrid;
    QStandardItemModel* m_history;

    QGroupBox* m_serialTxt;
    QPlainTextEdit* m_serialBox;
    int m_serialRow = -1;
};
