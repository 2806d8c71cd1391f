#pragma once

#include "common/controls/SystemDialog.h"
#include "inventory/ProductSerialSearch.h"

#include <array>

class LoginContext;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;

// Tracing a product serial number: Search lists every stock line of the
// current year whose serials contain the typed text, with its document,
// date and party; the count line tells how many, the age line how many days
// have passed since the current row's document. A double-click opens the
// current row's document in its own window, after the right to view it.
// The list is a snapshot of the last search.
//
// Registered as "ProductSerial"; opened without blocking other windows.
class ProductSerial : public SystemDialog {
    Q_OBJECT
public:
    explicit ProductSerial(LoginContext& ctx, QWidget* parent = nullptr);
    ~ProductSerial() override;

    static const QString Caption;

    QLineEdit* SerialTxt = nullptr;
    QPushButton* TrackBttn = nullptr;
    QTableView* DetailGrid = nullptr;
    // Hidden: the current row's document key and type.
    QLineEdit* TranNo = nullptr;
    QLineEdit* TranType = nullptr;
    // 5: the count line, 6: the age line of the current row.
    std::array<QLabel*, 7> TranLbl{};

    const QList<ProductSerialSearch::Row>& result() const { return m_rows; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void search();
    void currentRowChanged();
    void openDocument();

    LoginContext& m_ctx;
    QStandardItemModel* m_model = nullptr;
    QList<ProductSerialSearch::Row> m_rows;
    bool m_placed = false;
};
