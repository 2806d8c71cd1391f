#include "inventory/InvLocations.h"

#include "common/session/LoginContext.h"
#include "common/controls/MasterDataFrame.h"
#include "common/session/WindowNames.h"
#include "inventory/InventoryStore.h"

const QString InvLocations::Caption = QStringLiteral("Inventory Locations");

namespace {
const QString LocationID = QStringLiteral("LocationID");
const QString LocationName = QStringLiteral("LocationName");
const QString Description = QStringLiteral("Description");
} // namespace

InvLocations::InvLocations(LoginContext& ctx, QWidget* parent)
    : InvLookupWindow(ctx, {WindowNames::InvLocations, Caption, QStringLiteral("INVENTORY LOCATIONS"), QStringLiteral("Location"), LocationID,
                            LocationName, Description},
                      parent)
{
    MasterDataFrame* f = m_frame;
    f->readRows = [this] { return InventoryStore::locations(db()); };
    // The number shown is the one the location will most likely get; Save
    // works it out again, in case another program added one meanwhile.
    f->newRow = [this] {
        return MasterRow{{LocationID, InventoryStore::nextLocationId(db())}, {LocationName, QString()}, {Description, QString()}};
    };
    f->checkSave = [f](const MasterRow& row) -> std::optional<Refusal> {
        // With no row (an empty list and no Add) there is nothing to store.
        if (!f->hasCurrent()) return std::nullopt;
        if (MasterData::text(row.value(LocationName)).trimmed().isEmpty()) {
            return Refusal{MasterData::CannotSave, QStringLiteral("Give location name to save."), QStringLiteral("LocName")};
        }
        return std::nullopt;
    };
    f->storeRow = [this, f](MasterRow& row) -> std::optional<Refusal> {
        const QString name = MasterData::text(row.value(LocationName));
        const QString description = MasterData::text(row.value(Description));
        if (f->isAdding()) row.insert(LocationID, InventoryStore::addLocation(db(), name, description));
        else InventoryStore::updateLocation(db(), MasterData::number(f->currentKey()).value_or(0), name, description);
        return std::nullopt;
    };
    load();
}

InvLocations::~InvLocations() = default;
