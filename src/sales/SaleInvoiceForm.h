#pragma once

#include "common/controls/CodeLookupBox.h"
#include "common/documents/DocumentEntryForm.h"
#include "core/documents/DocumentTotals.h"
#include "core/documents/ItemLineModel.h"

class AmountEntryBox;
class ItemLineGrid;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QSqlRecord;
class TotalsBoxes;
struct PostingContext;
struct SaleInvoice;

// What the two sale invoice windows (the full invoice and the till) have in
// common on the document engine: the header fields of a sale invoice, the
// customer and income-account lookups, the location, employee and job
// lists, the item lines, the totals boxes and their computation, and the
// invoice as the window shows it. Each window lays the controls out, adds
// its own and fills the hooks the engine leaves.
class SaleInvoiceForm : public DocumentEntryForm {
    Q_OBJECT
public:
    // The invoice as the window shows it.
    virtual SaleInvoice invoice() const;

    // Header controls.
    QLineEdit* D1;
    QLineEdit* D1Dt;
    QLineEdit* D2;
    QLineEdit* D2Dt;
    QLineEdit* Terms;
    QComboBox* InvTypeList;
    CodeLookupBox* IncomeBox;
    QLineEdit* IncomeCode;
    QLineEdit* IncomeAcc;
    CodeLookupBox* PartyBox;
    QLineEdit* PartyCodeTxt;
    QLineEdit* PartyNameTxt;
    QPlainTextEdit* PartyAddress;
    QLineEdit* PartyTel;
    QComboBox* PayMode;
    QComboBox* LocationList;
    QComboBox* EmpList;
    QComboBox* JobList;
    QPlainTextEdit* Desc;
    QLabel* AmtWords;
    ItemLineGrid* Grid;
    // Totals.
    QGroupBox* Frame1;
    QLineEdit* Qtotal;
    QLineEdit* GrTot;
    QLineEdit* Disc;
    QLineEdit* TExc;
    QGroupBox* TtlFrame;
    QLineEdit* GTotal;
    AmountEntryBox* Discount;
    AmountEntryBox* Carriage;
    QLineEdit* NetTotal;
    AmountEntryBox* Received;
    QLineEdit* Balance;
    QPushButton* CI; // "New Item"

protected:
    // What differs between the windows in the shared controls.
    struct Setup {
        int newKind = 1;                 // the invoice kind (Text12) of a new document
        CodeLookupBox::Config party;     // partyConfig() and incomeAccountConfig() as changed
        CodeLookupBox::Config income;
        ItemLineConfig lines;            // line slots come from the document kind
        ::DocumentTotals::Rule totals;
        bool vatPartOfTotal = false;     // the VAT is never added to the prices (the till)
    };
    SaleInvoiceForm(LoginContext& ctx, DocumentKind kind, Setup setup, QWidget* parent);

    // Fills the location, employee and job lists (after the layout).
    void fillLists();

    void clearDocument() override;
    void showDocument(const StoredDocument& doc) override;
    void DocumentTotals() override;
    void finishEntry() override;

    // A customer code was recognised or no longer is: the details beside it.
    virtual void partyRecognised(const QSqlRecord& row);
    virtual void partyCleared();

    // How the VAT stands to the document's prices: its lines and totals
    // follow it (a new document takes the user's setting, a stored one the
    // basis it was saved under).
    void setVatBasis(::DocumentTotals::VatBasis basis);
    // The basis of a new document under the user's setting.
    ::DocumentTotals::VatBasis newVatBasis() const;
    // The document's date changed: its lines follow the basis on that date.
    void dateChanged();

    // What the posting takes from the login.
    PostingContext postingContext() const;
    // Writes amount boxes without their change running the totals.
    void setQuietly(AmountEntryBox* box, const QString& text);
    // The totals boxes (NetTotal, Received, Balance ... are theirs).
    const TotalsBoxes& totalsBoxes() const { return *m_boxes; }
    TotalsBoxes& totalsBoxes() { return *m_boxes; }

    ::DocumentTotals::Rule m_totals;

private:
    int m_newKind = 1;
    bool m_vatPartOfTotal = false;
    TotalsBoxes* m_boxes = nullptr;
};
