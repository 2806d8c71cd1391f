#pragma once

#include "common/documents/DocumentEntryForm.h"
#include "common/documents/ReferenceLookup.h"
#include "data/Codes.h"
#include "purchases/PurchaseDocument.h"
#include "purchases/PurchaseKind.h"

class AmountEntryBox;
class CodeLookupBox;
class TotalsBoxes;
class ItemLineGrid;
class PartyBalanceBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QSqlRecord;

// The purchase document window: purchase bills (PurchaseBillsSimple) and
// purchase returns, the debit notes (PurchaseReturns), are entered, opened,
// changed, cancelled and deleted here. The lifecycle is the document
// engine's; this class adds the vendor and expense-account lookups, the
// reference boxes with their lookups, the header lists and the item lines.
// The two kinds are one class: every difference is in the PurchaseKind.
class PurchaseDocumentForm : public DocumentEntryForm {
    Q_OBJECT
public:
    PurchaseDocumentForm(LoginContext& ctx, const PurchaseKind& kind, QWidget* parent = nullptr);

    const PurchaseKind& purchaseKind() const { return m_kind; }
    // The document as the window shows it.
    PurchaseDocument document() const;

    // Opens a stored document of the kind through the open-a-document
    // protocol, after the kind's view right.
    static QWidget* open(LoginContext& ctx, const PurchaseKind& kind, qint64 tranNo);

    // Header controls.
    QLabel* Heading;
    QLineEdit* D1;           // vendor invoice number
    QLineEdit* D1Dt;         // its date, as typed
    QLineEdit* D2;           // bill: purchase order number; return: the returned bill's number
    QLineEdit* D2Dt;         // bill: the order's date, as typed (none on a return)
    QDateEdit* D2DtDate;     // return: the returned bill's date (none on a bill)
    QLineEdit* Terms;
    QComboBox* NoteType;     // return: the nature of the debit note (none on a bill)
    CodeLookupBox* IncomeBox;
    QLineEdit* IncomeCode;
    QLineEdit* IncomeAcc;
    CodeLookupBox* PartyBox;
    QLineEdit* PartyCodeTxt;
    QLineEdit* PartyNameTxt;
    QPlainTextEdit* PartyAddress;
    QLineEdit* PartyTel;
    QLineEdit* PartyBal;
    QComboBox* LocationList;
    QComboBox* EmpList;
    QComboBox* JobList;
    QPlainTextEdit* Desc;
    QComboBox* cmbPrint;     // return: the print templates (none on a bill)
    ItemLineGrid* Grid;
    QPushButton* CA;         // "New Vendor"
    QPushButton* CI;         // "New Item"
    // Totals.
    QGroupBox* Frame1;
    QLineEdit* Qtotal;       // bill only (null on a return)
    QLineEdit* GrTot;
    QLineEdit* Disc;
    QLineEdit* TExc;
    QGroupBox* TtlFrame;
    QLineEdit* GTotal;
    AmountEntryBox* Discount;
    AmountEntryBox* Carriage; // VAT
    QLineEdit* NetTotal;
    AmountEntryBox* Received; // amount paid (a bill) or paid back (a return)
    QLineEdit* Balance;
    QLabel* AmtWords;

    // Natures of a debit note (NoteType, stored in Text7): those of every
    // return note.
    static constexpr NoteKind GoodsReturned = NoteKindReturn;
    static constexpr NoteKind RateAdjustment = NoteKindRateAdjustment;

protected:
    void clearDocument() override;
    void prepareDocument(const StoredDocument& doc) override;
    void showDocument(const StoredDocument& doc) override;
    void finishEntry() override;
    void DocumentTotals() override;
    std::optional<Refusal> checkDocument() override;
    DocumentPosting postDocument() override;
    void printDocument() override;
    void printVoucher() override;
    void showEvent(QShowEvent* event) override;

private:
    void buildLayout();
    void setTabOrder();
    void fillLists();
    void vendorRecognised(const QSqlRecord& row);
    void vendorCleared();
    // The order or bill the typed number names (its identity; a bill's open
    // item too), if one stands, or why it is undecided; named: the one
    // already chosen for that number.
    ReferenceLookup::Answer referenceLookup(std::optional<NamedDocuments::Target> named);
    // A debit note's totals held to what its bill charged.
    void limitCredit(DocumentTotals::Boxes& boxes);
    QString heldBasis() const override { return m_heldBasis; }
    // What the hold of the note's credit last read of other documents.
    QString m_heldBasis;

    const PurchaseKind& m_kind;
    TotalsBoxes* m_totals = nullptr;
    PartyBalanceBox* m_balance = nullptr;
    bool m_sized = false;
};
