#pragma once

#include "common/documents/DocumentEntryForm.h"
#include "common/session/WindowNames.h"
#include "data/AccountKinds.h"
#include "data/Codes.h"
#include "data/RightIds.h"
#include "production/ProductionRun.h"

class AmountEntryBox;
class ItemLineGrid;
class QComboBox;
class QGroupBox;
class QLabel;

// The production window ("Production & Assembly", type 42): the components
// a run consumes (GridIn, quantities out), the one product it makes
// (GridOut, quantity in), the labour, overhead and outsourcing charges, the
// input and output accounts and the outsourcing party. The run saves only
// when the value of the goods manufactured equals the cost of production.
// "Print" and "Voucher" print a second after the save.
class Production : public DocumentEntryForm {
    Q_OBJECT
public:
    static inline const QString Name = WindowNames::Production;
    static constexpr int MenuRight = RightProduction;
    static constexpr int ViewRight = RightViewProduction;
    static DocumentKind documentKind();
    // The accounts a run may name as its input and output, each with its
    // own key.
    static inline const QString AccountsQuery = QStringLiteral(
        "SELECT AccCode, AccName, AccKey, Level1ID FROM AccLevel3 WHERE AccCode IN (50001002, 50001007, 50001008) ORDER BY AccCode");
    // The parties a run may be outsourced to: the accounts its outsourcing
    // party box takes (the suppliers, AccountKinds), each with its own key
    // (the save refuses a party whose code another login gave to another
    // account since the list was filled).
    static inline const QString PartiesQuery =
        QStringLiteral("SELECT AccCode, AccName, AccKey, Level1ID FROM AccLevel3 WHERE %1 ORDER BY AccCode")
            .arg(AccountKinds::typeCondition(AccountKinds::boxOf(TranProduction, Columns::Production::Party).takes,
                                             QStringLiteral("Level1ID")));

    explicit Production(LoginContext& ctx, QWidget* parent = nullptr);

    // The run as the window shows it.
    ProductionRun run() const;
    QSize sizeHint() const override;

    QLabel* Label2;         // heading
    QComboBox* LocationList;
    QComboBox* JobList;
    QComboBox* EmpList;
    QLineEdit* Desc;
    QComboBox* IHead[2];    // input account (credited), output account (debited)
    QComboBox* PartyList;
    QGroupBox* FrameIn;     // "PROCESS COMPONENTS"
    QGroupBox* FrameOut;    // "FINISHED PRODUCT"
    ItemLineGrid* GridIn;
    ItemLineGrid* GridOut;
    QLineEdit* TotM;
    AmountEntryBox* TotL;
    AmountEntryBox* TotFOH;
    AmountEntryBox* TotOS;
    QLineEdit* TotCOP;
    QLineEdit* TotCGM;
    QLabel* AmtWords;
    QPushButton* CI;        // "New Item"
    QPushButton* ImportBttn; // "Import Components"

    // "Import Components": the bills of the product line's item, scaled by
    // its quantity, from the component grid's current row on; the product
    // is then priced at the cost of production.
    void importComponents();

protected:
    void clearDocument() override;
    void showDocument(const StoredDocument& doc) override;
    void DocumentTotals() override;
    void finishEntry() override;
    std::optional<Refusal> checkDocument() override;
    DocumentPosting postDocument() override;
    void printDocument() override;
    void printVoucher() override;
    void showEvent(QShowEvent* event) override;

private:
    void buildLayout();
    void fillLists();

    bool m_inTotals = false;
    ProductionCosts::Figures m_costs; // what the cost boxes show since the last run of the totals
};
