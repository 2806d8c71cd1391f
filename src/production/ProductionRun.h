#pragma once

#include "core/documents/DocumentChecks.h"
#include "core/documents/ItemLineModel.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// A production run as its window holds it: the components consumed, the one
// product made, the charges added, the accounts posted and the totals as
// their boxes show them ("0.00; (0.00)"). Line slots may be blank.
struct ProductionRun {
    QString docNo;
    QDate date;
    qint64 location = 0;
    qint64 job = 0;       // 0: none
    qint64 employee = 0;  // 0: none
    QString remarks;
    bool cancelled = false;
    qint64 inputAccount = 0;  // credited with the material
    QString inputName;
    qint64 outputAccount = 0; // debited with the goods manufactured
    QString outputName;
    qint64 party = 0;         // the outsourcing party (0: none)
    QString partyName;
    // The figures the cost boxes show ("Too large" counts 0: such a run is
    // refused before it is posted); the charges to the cent.
    Amount material;     // TotM
    Amount labour;       // TotL
    Amount overhead;     // TotFOH
    Amount outsourcing;  // TotOS
    Amount goods;        // TotCGM
    QList<ItemLine> components;
    QList<ItemLine> product;
};

// The cost boxes of a run: material (the components' amounts), the three
// typed charges, the cost of production and the value of the goods
// manufactured (the product line's amount), with its words. No widgets.
namespace ProductionCosts {

// The amounts the boxes show; none where a box reads "Too large".
struct Figures {
    std::optional<Amount> material;
    Amount labour; // the charges as counted: to the cent
    Amount overhead;
    Amount outsourcing;
    std::optional<Amount> cost;  // TotCOP
    std::optional<Amount> goods; // TotCGM
};

struct Boxes {
    QString TotM;
    QString TotL;
    QString TotFOH;
    QString TotOS;
    QString TotCOP;
    QString TotCGM;
    QString AmtWords;
    Figures figures;
};

// A charge box's amount as the run counts and posts it: its numeric
// reading ("(2.00)" is -2) to the cent; 0 when it is no number.
Amount charge(const QString& text);

// The typed charges come in as typed; one that is not a number (an empty
// box included) goes out as "0.00". The cost of production counts each
// charge to the cent, as its box shows it once left and as it is posted.
// The words are those of the goods' size, after the currency name. Sums
// beyond what the program holds (none for material or goods) show
// AmountLimits::TooLargeText.
Boxes compute(std::optional<Amount> material, std::optional<Amount> goods, const QString& labour,
              const QString& overhead, const QString& outsourcing, const QString& currencyName);

} // namespace ProductionCosts

// The run's own checks, after the engine's; the first failure, titled
// "Cannot Save".
namespace ProductionChecks {

struct Input {
    DocumentChecks::Choice location;
    DocumentChecks::Choice job;
    DocumentChecks::Choice employee;
    DocumentChecks::Choice inputAccount;
    DocumentChecks::Choice outputAccount;
    DocumentChecks::Choice party;
    Amount outsourcing;       // the figures TotOS, TotCOP and TotCGM show
    Amount costOfProduction;  // ("Too large" counts 0)
    Amount goods;
};

inline const QString CostsDiffer =
    QStringLiteral("Total cost of goods produced must be equal to total value of goods manufactured.");

std::optional<Refusal> validate(const Input& input);

} // namespace ProductionChecks
