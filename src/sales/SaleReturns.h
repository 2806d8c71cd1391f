#pragma once

#include "common/documents/ReferenceLookup.h"
#include "common/session/WindowNames.h"
#include "data/Codes.h"
#include "data/RightIds.h"
#include "sales/SaleInvoiceForm.h"
#include "sales/SaleReturnPosting.h"

#include <optional>

class PartyBalanceBox;
class QDateEdit;

// The sale return window: credit notes given to customers (document type
// 35) against a sale invoice of the year, either goods taken back into
// stock or a rate adjustment. It shares the sale documents' header, customer
// and income-account lookups, item lines and totals; its own are the
// returned invoice with its date, the nature of the note, the customer's
// balance and the print templates.
class SaleReturns : public SaleInvoiceForm {
    Q_OBJECT
public:
    static inline const QString Name = WindowNames::SaleReturns;
    static constexpr int MenuRight = RightSaleReturns;
    static constexpr int ViewRight = RightViewSaleReturns;
    static DocumentKind documentKind();

    // Natures of a credit note (NoteType, stored in Text7): those of every
    // return note.
    using enum ::NoteKind;

    SaleReturns(LoginContext& ctx, QWidget* parent = nullptr);

    // Opens a stored credit note through the open-a-document protocol,
    // after the view right.
    static QWidget* open(LoginContext& ctx, qint64 tranNo);

    // The credit note as the window shows it.
    SaleReturn note() const;

    QLabel* Heading;
    QDateEdit* D1Date;  // "Dated ": the returned invoice's date (object name D1Dt)
    QComboBox* NoteType;
    QLineEdit* PartyBal;
    QComboBox* cmbPrint;
    QPushButton* CA; // "New Customer"

protected:
    void clearDocument() override;
    void prepareDocument(const StoredDocument& doc) override;
    void showDocument(const StoredDocument& doc) override;
    std::optional<Refusal> checkDocument() override;
    DocumentPosting postDocument() override;
    void printDocument() override;
    void printVoucher() override;

private:
    static Setup setup();
    void buildLayout();
    // The invoice the typed number names (its identity and open item), if
    // one stands, or why it is undecided; named: the one already chosen for
    // that number.
    ReferenceLookup::Answer invoiceLookup(std::optional<NamedDocuments::Target> named);
    // The note's lines and totals held to what its invoice charged.
    void limitCredit(::DocumentTotals::Boxes& boxes);
    QString heldBasis() const override { return m_heldBasis; }
    // What the hold of the note's credit last read of other documents.
    QString m_heldBasis;

    PartyBalanceBox* m_balance = nullptr;
};
