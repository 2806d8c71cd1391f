#pragma once

#include "core/documents/FindDocumentQuery.h"
#include "common/controls/PickerDialog.h"

#include <QList>
#include <QString>

#include <initializer_list>

class LoginContext;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;
class WindowRegistry;

// One column of a find window's list.
struct FindColumn {
    enum class Format {
        Text,
        Date,      // "dd-MM-yyyy"
        Amount,    // "0.00;(0.00)"
        Cancelled, // "Cancelled" for a cancelled document, empty otherwise
    };
    QString caption;
    QString field;
    Format format = Format::Text;
    Qt::Alignment alignment = Qt::AlignLeft;
    int widthTwips = 1000;
    bool sorts = false; // a click on its header orders the list by it

    // The columns most find windows list; captions keep the blanks that
    // place them over their values. The number (DocNo) and the date
    // (TranDate) sort; the status shows "Cancelled" from Cancel.
    static FindColumn serialNo(int widthTwips = 885, const QString& caption = QStringLiteral("Serial No."));
    static FindColumn date(const QString& caption, int widthTwips);
    static FindColumn amount(const QString& caption, int widthTwips, const QString& field = QStringLiteral("TrAmount"));
    static FindColumn status(const QString& caption, int widthTwips = 1005);
    // Text on the left, or centred (numbers and dates shown as typed).
    static FindColumn text(const QString& caption, const QString& field, int widthTwips);
    static FindColumn centred(const QString& caption, const QString& field, int widthTwips);
};

// What a find window of a document window sets for itself.
struct FindDocumentConfig {
    QString name;           // registry name and objectName
    QString caption;        // window title
    QString heading;
    QString sortHint = QStringLiteral("Click on column header to sort by serial or date.");
    bool hintAboveGrid = false; // the hint stands under the criteria (else under the grid)
    int tranType = 0;
    int viewRight = 0;      // tested before a document is opened
    QString documentWindow; // the registry name of the document window
    QList<FindSearch> searches;
    QList<FindColumn> columns;
    FindDocumentQuery::ListOptions list;
    // The dates the date box takes (invalid: no bounds of its own); a
    // default date outside them is brought to the nearer one.
    QDate earliestDate;
    QDate latestDate;

    // The window of one document kind, its searches and columns still to
    // be given.
    static FindDocumentConfig of(const QString& name, const QString& caption, const QString& heading, int tranType,
                                 int viewRight, const QString& documentWindow);
    // The date box keeps within 2000-2030, as a limited date picker does.
    void limitDates();
    // The searches and columns of a dispatch document (a delivery challan or
    // a gate pass, in or out): number, date, the order it follows (its
    // number in orderColumn, its date in orderColumn + "Date"), the party
    // ("Customer" or "Vendor"), vehicle and driver, listed whatever their
    // location.
    void dispatchDocuments(const QString& orderColumn, const QString& party);
};

// The find window every document window opens modally from its "Find"
// button: the documents of its type in the current financial year, ordered
// by number; one search column chosen from a list (the date column answered
// by a date picker, the others by a value box, each refusal titled "Cannot
// Find"); "Refresh"; ordering by the number and date headers; who added and
// last edited the selected document. A double-click or Enter on a row opens
// the document through the open-a-document protocol (after the document
// kind's view right) and closes the window. It never writes.
class FindDocumentForm : public PickerDialog {
    Q_OBJECT
public:
    FindDocumentForm(LoginContext& ctx, FindDocumentConfig config, QWidget* parent = nullptr);
    ~FindDocumentForm() override;

    const FindDocumentConfig& config() const { return m_config; }

    // Registers a find window under the name of each configuration.
    static void registerEach(WindowRegistry& registry, std::initializer_list<FindDocumentConfig (*)()> configs);

    QComboBox* ColList;   // the search column ("Find")
    QLineEdit* ValueBox;  // the search value ("Value")
    QDateEdit* TrDate;    // the search value of a date column
    QPushButton* FindBttn;
    QPushButton* RefBttn;
    QTableView* TranGrid;
    QLineEdit* TranNo;    // hidden: the key of the selected row
    QLineEdit* ChqBank;   // added by user
    QLineEdit* Text2;     // on (time added)
    QLineEdit* Text1;     // edited by user
    QLineEdit* Text3;     // on (time edited)

    // The rows the list shows, in their order.
    const QList<RowValues>& rows() const { return m_rows; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chooseColumn(int position);
    void find();
    void refresh();
    void sortBy(int column);
    void showRows(QList<RowValues> rows, qint64 keepTranNo = 0);
    void fitColumns();
    // Besides its columns, what the window's width takes: row headings,
    // scroll bar, frames and margins.
    int chromeWidth() const;
    int screenWidth() const;
    void currentRowChanged();
    void openSelected();

    LoginContext& m_ctx;
    FindDocumentConfig m_config;
    QList<RowValues> m_rows;
    QStandardItemModel* m_model = nullptr;
};
