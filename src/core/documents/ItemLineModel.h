#pragma once

#include "core/documents/DocumentChecks.h"
#include "core/rows/RowValues.h"
#include "data/Amount.h"

#include <QAbstractTableModel>
#include <QList>
#include <QSqlRecord>
#include <QStringList>

#include <functional>
#include <optional>

class ListCache;

// One line of a stock document as the line grid holds it. A line without an
// item code is a blank slot: it is shown but never stored.
struct ItemLine {
    qint64 flowId = 0;
    QString itemCode;
    // The key (StockLevel3.ItemKey) of the item the line was filled from, as
    // it stood under itemCode then (for a line read from its stored
    // document, the item its code named at the read): the save refuses the
    // line when the code no longer names that item, and fails a line
    // without one.
    qint64 itemKey = 0;
    QString itemName;
    std::optional<Amount> quantity;
    QString unit;
    std::optional<Amount> rate;
    std::optional<Amount> gross;
    std::optional<Amount> discountRate;
    std::optional<Amount> discount;
    std::optional<Amount> net;
    // The line's own discount rate, discount, net and gross, while a return
    // holds its net to what its invoice charged (ItemLineModel::holdNets)
    // with the discount that nets it; none otherwise. Every change of the
    // line's figures lets the hold go.
    struct Own {
        std::optional<Amount> discountRate;
        std::optional<Amount> discount;
        std::optional<Amount> net;
        std::optional<Amount> gross;
    };
    std::optional<Own> own;
    // Quantity × rate is beyond what the program holds: the amounts show
    // AmountLimits::TooLargeText and the document is refused.
    bool tooLarge = false;
    QString packing;
    QString serials;
    // The item and quantity the line had when its document was read: that
    // quantity is already inside the item's stock balance.
    QString storedItem;
    Amount storedQuantity;
    qint64 storedLocation = 0; // the location that quantity moved at

    bool isBlank() const { return itemCode.isEmpty(); }
};

// What differs between the line grids of the document kinds.
struct ItemLineConfig {
    // The StockFlow column of the quantity: StockOut where the document
    // issues stock, StockIn where it receives it.
    QString quantityField = QStringLiteral("StockOut");
    // The item column whose price a chosen item brings into the rate.
    QString priceColumn = QStringLiteral("SellingPrice");
    // Captions of the eleven columns, leading blanks included.
    QStringList captions = {
        QStringLiteral("     Item Code"),   QStringLiteral("flowid"),
        QStringLiteral("  Description"),    QStringLiteral("     Quantity"),
        QStringLiteral("  Unit"),           QStringLiteral("         Rate"),
        QStringLiteral("      Gross Amount"), QStringLiteral("Disc %"),
        QStringLiteral("  Discount"),       QStringLiteral("         Net Amount"),
        QStringLiteral("                           Packing Detail"),
    };
    QList<int> hiddenColumns = {1, 10};
    // Widths of the eleven columns in twips.
    QList<int> widthsTwips = {1395, 1515, 4215, 1200, 600, 1395, 1800, 705, 1005, 1995, 3795};
    int lineSlots = 200;
    // Moving on past the last row adds a blank row (else the grid ends there).
    bool rowsAddable = false;
    // The rows stay as they are: none is deleted or added (a single-line grid).
    bool rowsFixed = false;
    int listWidthTwips = 7800;     // the floating item list
    // Where the item list opens beside the row being edited.
    enum class ListPlacement {
        Below,           // under the row
        Above,           // over the row
        BelowUpperRows,  // under the row on the first listUpperRows visible rows, over it below them
    };
    ListPlacement listPlacement = ListPlacement::Below;
    int listUpperRows = 7;
    int listHeightTwips = 2760;
    bool stockPanel = true;        // the item's balance and recent documents beside the list
    // The item list reads the items alone; otherwise only the items that sit
    // in a category and sub-category.
    bool listItemsAlone = false;
    QString priceCaption = QStringLiteral("Selling Price"); // the panel's price label, before the currency
    QList<int> historyTypes = {32}; // the document types the panel's history lists
    // Captions of the history's six columns (leading blanks included) and
    // the StockFlow column its quantity comes from.
    QStringList historyCaptions = {
        QStringLiteral(" Inv. No."), QStringLiteral("     Date"), QStringLiteral("Customer"),
        QStringLiteral(" Quantity"), QStringLiteral("     Rate"), QStringLiteral("    Amount"),
    };
    QString historyQuantityField = QStringLiteral("StockOut");
    // The panel's balance counts lines of services too (the stock rules
    // leave the services category out everywhere else).
    bool panelCountsServices = false;
    // The quantity available to a line counts the item's lines like the
    // panel does (services too), and is 0 while the item has no counted
    // line in the year; otherwise the item's stock balance.
    bool rowBalanceAsPanel = false;
    bool panelPrice = true;        // the panel shows the item's price
    int panelWidthTwips = 6000;    // the panel's least width
    bool serialButton = true;      // the Description cell's button for the line's product serials
    bool shortStockWarning = true; // warn when a quantity exceeds the stock in hand
    bool vatInclusive = true;      // honour the prices-include-VAT setting
    bool stockHistory = true;      // the panel lists the item's recent documents
    // The quantity a chosen item brings into its line.
    Amount chosenQuantity;
    // A quantity below zero is refused (a return's lines only take goods
    // back); else a line of a negative quantity takes goods the other way.
    bool quantityNotBelowZero = false;
    // The till's keys: a typed or scanned code and Enter go on to the next
    // line's Item Code; a pick from the list ends at the end of the line
    // (with the barcode-scanner setting on, or by a double-click) or just
    // before Description; F4 shows the list (a hint says so while the grid
    // has the focus); Enter in the Description of a line without an item
    // asks for the print.
    bool till = false;

    // The lines of the documents priced at a cost (adjustments, transfers,
    // production, bills of materials): six columns (code, description,
    // quantity, unit, rate, amount), the rate from the item's priceColumn,
    // no stock panel or
    // warning, no VAT step, the list under the upper rows and above the lower
    // ones.
    static ItemLineConfig costed(const QString& quantityField, const QString& priceColumn);
    // The wide columns of the costed, order and dispatch grids: the
    // captions "Amount" and "Value Excl. Tax", a wide description and the
    // widths that go with them; everything else as by default.
    static ItemLineConfig wideColumns();
};

// The lines of a stock document with the rules of their cells: which cells
// may be edited (and the message when not), which typed values are taken,
// and the line arithmetic. No widgets.
class ItemLineModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        ColItemCode = 0,
        ColFlowId,
        ColItemName,
        ColQuantity,
        ColUnit,
        ColRate,
        ColGross,
        ColDiscRate,
        ColDiscount,
        ColNet,
        ColPacking,
        ColumnCount
    };
    // Quantities, rates and amounts above this are refused.
    static constexpr qint64 MaxValue = 99999999;
    // Item code whose lines are never warned about stock.
    static inline const QString ServiceCode = QStringLiteral("SERVICE");

    explicit ItemLineModel(ItemLineConfig config, QObject* parent = nullptr);

    const ItemLineConfig& config() const { return m_config; }

    // Blank slots only (a new document).
    void clear();
    // The stored lines of a document, padded with blank slots.
    void setStored(const QList<RowValues>& lines);
    // A stored StockFlow row as a line, its quantity read from quantityField
    // and its item key from ItemKeyColumn (which the store's reads and rows
    // made from lines carry).
    static ItemLine fromStored(const RowValues& row, const QString& quantityField);
    // The column of a stock row made from lines that carries the line's item
    // key. It is no StockFlow column: the store checks it and writes the row
    // without it.
    static inline const QString ItemKeyColumn = QStringLiteral("ItemKey");
    // The number of rows the lines are padded to with blank slots, from the
    // next fill on (grids whose length follows the number of items).
    void setLineSlots(int count) { m_config.lineSlots = count; }
    const QList<ItemLine>& lines() const { return m_lines; }
    const ItemLine& line(int row) const { return m_lines.at(row); }

    // --- rules of the cells ----------------------------------------------
    struct EditDecision {
        bool allowed = true;
        QList<Refusal> messages; // shown before the edit is refused
    };
    // Whether a cell may be edited.
    EditDecision beforeEdit(int row, int column) const;
    // Whether a typed value is taken (nothing changes).
    bool accepts(int row, int column, const QString& text, const ListCache& items) const;
    // Why a typed value is refused, for the grid to show ("Quantity: \"abc\"
    // is not a number."); empty when it is taken.
    QString refusal(int row, int column, const QString& text, const ListCache& items) const;
    // True when a typed quantity exceeds what is available to the line (a
    // warning, never a refusal).
    bool exceedsStock(int row, const QString& text, Amount available) const;
    // Takes a typed value: fills a chosen item's line, stores the others,
    // and recomputes the line. False (and nothing changed) when refused.
    bool apply(int row, int column, const QString& text, const ListCache& items, bool pricesIncludeVat);
    // Fills the line from an item row (code, name, the chosen quantity,
    // unit, price, discount 0) and recomputes it.
    void fillFromItem(int row, const QSqlRecord& item, bool pricesIncludeVat);
    // Recomputes gross, discount and net of the line.
    void computeLine(int row, bool pricesIncludeVat);
    // Recomputes every filled line (the document's prices changed basis).
    void recomputeLines(bool pricesIncludeVat);
    void setSerials(int row, const QString& serials);
    // Adds a blank slot after the last line.
    void appendBlank();
    // Writes a line's item (with its item key), quantity, unit, rate and
    // amounts as given; its key, packing and serials stay (a line filled
    // from elsewhere).
    void placeLine(int row, const ItemLine& values);
    // Sets a line's rate and amount as given (no discount), not computed.
    void priceLine(int row, Amount rate, Amount amount);
    // Holds the nets of the filled lines to what a return credits for them:
    // each line is given back its own figures, held() (which reads the lines
    // so) gives the figures of each filled line in their order (none, or a
    // list too short: its own), and a line held to another net, or to a
    // charge of its own, shows the discount (an amount, its rate cleared)
    // that makes its figures add up as they do on any line: its gross less
    // the charge given, else less the charge that nets its value
    // (pricesIncludeVat: as the line's own were computed); a gross given
    // (the rest of its invoice line's, not quantity × rate) stands in its
    // gross first. The line reads the same when its document is opened
    // again. A line whose figures shown change is redrawn; true when any
    // did. linesChanged is not emitted: the totals that hold the lines are
    // the ones running.
    struct Held {
        Amount net;
        std::optional<Amount> charge; // gross less discount
        std::optional<Amount> gross;
    };
    bool holdNets(const std::function<QList<std::optional<Held>>()>& held, bool pricesIncludeVat);
    // Removes lines (the grid's row deletion); blank slots stay, and the
    // lines are padded with blank slots again.
    void removeLines(QList<int> rows);
    // The lines that hold an item.
    int filledLines() const;

    // Sums of the line columns over all lines (blank slots add nothing),
    // each on its own: a sum is too large (and not to be shown) when it is
    // beyond what the program holds, or when a line's amounts are (its
    // quantity still counts in the quantity sum).
    struct Sums {
        Amount quantity;
        Amount gross;
        Amount discount;
        Amount net;
        bool quantityTooLarge = false;
        bool grossTooLarge = false;
        bool discountTooLarge = false;
        bool netTooLarge = false;
        // Any of the four.
        bool tooLarge = false;
    };
    Sums sums() const;

    // QAbstractTableModel
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The numeric reading of a cell's typed text: empty text is no number.
    static std::optional<Amount> number(const QString& text);

signals:
    // A line's values changed (the document's totals follow).
    void linesChanged();

private:
    void pad();
    void changed(int row);

    ItemLineConfig m_config;
    QList<ItemLine> m_lines;
};
