#pragma once

#include <QMap>
#include <QWidget>

class LoginContext;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Prints the vouchers of many documents of one type at once: all of the
// current year, those of a date range or those of a range of numbers, each
// on its own page in its type's voucher layout. It only reads.
class PrintVouchers : public QWidget {
    Q_OBJECT
public:
    explicit PrintVouchers(LoginContext& ctx, QWidget* parent = nullptr);

    // The type options by TranType, in the window's order.
    QMap<int, QRadioButton*> TypeOpt;
    QRadioButton* Selection[3]; // "All Records", "Date From", "Serial From"
    QDateEdit* DateFrom;
    QDateEdit* DateTo;
    QLineEdit* SerialFrom;
    QLineEdit* SerialTo;
    QPushButton* PreviewBttn;
    int SelectedType = 22;

private:
    void selectionChosen();
    void onPrint();

    LoginContext& m_ctx;
};
