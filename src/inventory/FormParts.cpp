#include "inventory/FormParts.h"

#include "common/controls/MasterDataFrame.h"
#include "common/controls/WindowPlacement.h"

#include <QMainWindow>

namespace FormParts {

void placeTopLeft(QWidget* window)
{
    if (WindowPlacement::toTopLeft(window)) return;
    QWidget* owner = window->parentWidget();
    if (!owner || !window->isWindow()) return;
    QWidget* area = owner;
    if (auto* main = qobject_cast<QMainWindow*>(owner); main && main->centralWidget()) area = main->centralWidget();
    window->move(area->mapToGlobal(QPoint(0, 0)));
}

InventoryRefusals::FrameState stateOf(const MasterDataFrame* frame, const QString& keyColumn)
{
    const bool adding = frame->isAdding();
    return {frame->hasCurrent(), adding, adding ? QString() : MasterData::text(frame->current().value(keyColumn))};
}

bool busy(const MasterDataFrame* frame) { return frame->state() != MasterDataFrame::State::Browsing; }

void lockEditsOfShownRow(MasterDataFrame* frame) { frame->setLockOnEdit(frame->hasCurrent()); }

} // namespace FormParts
