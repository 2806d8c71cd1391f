#pragma once

#include "common/documents/DocumentEntryForm.h"
#include "common/session/WindowNames.h"
#include "data/RightIds.h"
#include "production/MaterialBill.h"

class AmountEntryBox;
class CodeLookupBox;
class ItemLineGrid;
class QLabel;
class QPlainTextEdit;

// The bill of materials window ("Bill of Materials", type 95): a product,
// the quantity of it that the listed inputs make, the inputs with their
// quantities and unit costs, the estimated labour and factory overhead, and
// the total cost. Bills belong to no year: the window numbers, browses and
// refuses duplicate numbers over the bills of every year, and "<<" and ">>"
// test no right. A bill moves no stock and posts nothing; every save is
// followed by a new bill.
class BillofMaterial : public DocumentEntryForm {
    Q_OBJECT
public:
    static inline const QString Name = WindowNames::BillofMaterial;
    static constexpr int MenuRight = RightBillOfMaterials;
    static DocumentKind documentKind();

    explicit BillofMaterial(LoginContext& ctx, QWidget* parent = nullptr);

    // The bill as the window shows it.
    MaterialBill bill() const;
    QSize sizeHint() const override;

    QLabel* Label2;         // heading
    CodeLookupBox* Product; // ICode with IName and its list
    QLineEdit* ICode;
    QLineEdit* IName;
    QLineEdit* UnitBox;
    AmountEntryBox* QtyBox;
    QPlainTextEdit* Desc;
    QLabel* GridCaption;
    ItemLineGrid* Grid;
    QLineEdit* TExc;
    AmountEntryBox* Labour;
    AmountEntryBox* FOH;
    QLineEdit* TotalCost;
    QLabel* AmtWords;
    QPushButton* CI;        // "New Item"

protected:
    void clearDocument() override;
    void showDocument(const StoredDocument& doc) override;
    void DocumentTotals() override;
    void finishEntry() override;
    std::optional<Refusal> checkDocument() override;
    DocumentPosting postDocument() override;

private:
    void buildLayout();

    bool m_inTotals = false;
    BillOfMaterialCosts::Figures m_costs; // what the cost boxes show since the last run of the totals
};
