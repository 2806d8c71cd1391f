#include "inventory/FormParts.h"

#include "common/MasterDataFrame.h"

#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QVBoxLayout>

namespace FormParts {

QLineEdit* box(const QString& name, QWidget* parent, int maxLength)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    if (maxLength > 0) e->setMaxLength(maxLength);
    return e;
}

QListView* list(const QString& name, QWidget* parent)
{
    auto* l = new QListView(parent);
    l->setObjectName(name);
    l->setMinimumWidth(240);
    return l;
}

QGroupBox* frame(const QString& name, const QString& title, QWidget* parent)
{
    auto* g = new QGroupBox(title, parent);
    g->setObjectName(name);
    return g;
}

QLabel* heading(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QStringLiteral("TitleLbl"));
    QFont big = l->font();
    big.setPointSize(16);
    big.setBold(true);
    l->setFont(big);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

void placeTopLeft(QWidget* window)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget())) {
        sub->move(0, 0);
        return;
    }
    QWidget* owner = window->parentWidget();
    if (!owner || !window->isWindow()) return;
    QWidget* area = owner;
    if (auto* main = qobject_cast<QMainWindow*>(owner); main && main->centralWidget()) area = main->centralWidget();
    window->move(area->mapToGlobal(QPoint(0, 0)));
}

void layOut(QGroupBox* g, QListView* l, const QList<QPair<QString, QWidget*>>& boxes, const QList<QWidget*>& buttons,
            const QList<QWidget*>& extra)
{
    auto* fields = new QGridLayout;
    int row = 0;
    for (const auto& [caption, w] : boxes) {
        if (!caption.isEmpty()) fields->addWidget(new QLabel(caption, g), row, 0);
        fields->addWidget(w, row, 1);
        ++row;
    }
    auto* buttonRow = new QHBoxLayout;
    for (QWidget* b : buttons) buttonRow->addWidget(b);
    buttonRow->addStretch();
    auto* right = new QVBoxLayout;
    right->addLayout(fields);
    right->addLayout(buttonRow);
    for (QWidget* w : extra) right->addWidget(w);
    right->addStretch();
    auto* outer = new QHBoxLayout(g);
    if (l) outer->addWidget(l, 2);
    outer->addLayout(right, 3);
}

InventoryRefusals::FrameState stateOf(const MasterDataFrame* frame, const QString& keyColumn)
{
    const bool adding = frame->isAdding();
    return {frame->hasCurrent(), adding, adding ? QString() : MasterData::text(frame->current().value(keyColumn))};
}

bool busy(const MasterDataFrame* frame) { return frame->state() != MasterDataFrame::State::Browsing; }

void lockEditsOfShownRow(MasterDataFrame* frame) { frame->setLockOnEdit(frame->hasCurrent()); }

} // namespace FormParts
