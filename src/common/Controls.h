#pragma once

#include <QPushButton>
#include <QString>

// Small builders for the controls every window makes, named as the window
// names them.

// A command button that never presses itself on Enter: the windows give
// Enter only the meaning they define.
inline QPushButton* makeButton(const QString& name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}
