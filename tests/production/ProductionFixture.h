#pragma once

#include "core/documents/DocumentStore.h"
#include "production/BillOfMaterialPosting.h"
#include "production/BillofMaterial.h"
#include "production/ProductionWindows.h"
#include "stock/StockFixture.h"
#include "support/KeyedPostings.h"

// The stock session with the production windows registered, a supplier to
// outsource to and a product to make.
class ProductionFixture : public StockFixture {
protected:
    explicit ProductionFixture(int user = 1)
        : StockFixture(user)
    {
    }

    void SetUp() override
    {
        StockFixture::SetUp();
        registerProductionWindows(*s.host);
        build::account(db(), Supplier, QStringLiteral("Weld Works"));
        build::item(db(), QStringLiteral("CHAIR"), QStringLiteral("Oak Chair"), QStringLiteral("GEN"), QStringLiteral("GEN01"),
                    true, Amount::fromUnits(40));
        s.ctx.reloadInvList();
    }

    // A bill of materials of the product, stored as its window stores one:
    // lines of "code", quantity and rate, labour and overhead, the product
    // quantity, in a year.
    qint64 bill(qint64 docNo, const QString& product, const QList<ItemLine>& lines, const char* labour = "0",
                const char* overhead = "0", const char* quantity = "1", int fyid = 1, const QString& remarks = {})
    {
        MaterialBill b;
        b.docNo = QString::number(docNo);
        b.productCode = product;
        b.productName = product + QStringLiteral(" product");
        b.unit = QStringLiteral("Pcs");
        b.quantity = QString::fromLatin1(quantity);
        b.remarks = remarks;
        b.lines = lines;
        Amount material;
        for (const ItemLine& l : lines) material += l.gross.value_or(Amount());
        b.material = material.roundedToCents();
        b.labour = Amount::parse(QString::fromLatin1(labour)).value_or(Amount());
        b.overhead = Amount::parse(QString::fromLatin1(overhead)).value_or(Amount());
        b.totalCost = (material + b.labour + b.overhead).roundedToCents();
        // A bill is stored only while the items it names are: those the
        // test has not made are made here, named after their codes.
        QStringList named{product};
        for (const ItemLine& l : lines) named << l.itemCode;
        for (const QString& code : std::as_const(named)) {
            Sql known(db(), QStringLiteral("SELECT COUNT(*) FROM StockLevel3 WHERE ItemCode = :c COLLATE NOCASE"));
            known.bind(QStringLiteral(":c"), code);
            if (known.scalar().toInt() == 0) build::item(db(), code, code);
        }
        PostingContext pc;
        pc.fyid = fyid;
        pc.user = 1;
        pc.now = QDateTime::currentDateTime();
        DocumentStore store(db(), BillofMaterial::documentKind(), fyid);
        return store.save(0, build::withItemKeys(db(), BillOfMaterialPosting::post(b, 1, pc))).tranNo;
    }

    static constexpr qint64 Supplier = 21001005;
};
