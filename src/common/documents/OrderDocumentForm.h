#pragma once

#include "common/documents/PartyDocumentForm.h"

// The window of an order-like document, one class for quotations, sale
// orders and purchase orders, each a configuration of it: beside the party
// document's controls, a reference box a kind may require or preset and the
// terms and conditions with their default. It posts nothing
// (OrderDocumentRows); its checks are OrderDocumentChecks.
class OrderDocumentForm : public PartyDocumentForm {
    Q_OBJECT
public:
    struct Config : PartyDocumentForm::Config {
        QString d1Default;   // what a new document puts in D1
        QString d1Required;  // the refusal of an empty D1; empty: not required
        // The businessinfo column of the default terms and conditions; empty:
        // the kind has no terms and conditions box.
        QString conditionsColumn;
        // D1 (a subject line) comes after the lists in the order of Tab,
        // not before its date box.
        bool d1AfterLists = false;
    };

    OrderDocumentForm(LoginContext& ctx, Config config, QWidget* parent = nullptr);

    const Config& orderConfig() const { return m_order; }
    // The document as the window shows it.
    OrderDocument document() const;
    // Stores the terms and conditions box as the default of new documents.
    void setDefaultConditions();

    QPlainTextEdit* Conditions = nullptr;
    QPushButton* TermsDef = nullptr;

protected:
    void buildLayout() override;
    QList<QWidget*> fieldTabOrder() const override;
    QList<QPushButton*> commandOrder() const override;
    void clearDocument() override;
    void showDocument(const StoredDocument& doc) override;
    std::optional<Refusal> checkDocument() override;
    DocumentPosting postDocument() override;

private:
    QString defaultConditions() const;

    Config m_order;
};
