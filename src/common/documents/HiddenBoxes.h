#pragma once

#include <QList>
#include <QPointer>
#include <QVariant>
#include <QWidget>

// The boxes a document window keeps hidden (the debit account of a sale
// invoice, its pay mode, the texts a credit note carries for the save) and
// what each held when the window first started a new document. A stored
// document fills some of them; the next new document puts back what a fresh
// start gave those, so that nothing a document brought in stays with the
// next one unseen. Boxes no stored document fills (a list of print
// templates) are left as the window keeps them.
class HiddenBoxes {
public:
    // Notes the window's hidden boxes and their values, leaving out the
    // boxes in except (those the engine sets itself) and the parts of
    // composite controls (grids, lists, date and combo boxes).
    void note(const QWidget* window, const QList<const QWidget*>& except);
    // Around the showing of a stored document: the boxes it changed are
    // the ones it filled.
    void beforeShowing();
    void afterShowing();
    // Puts back what each box a stored document filled held when noted.
    void restore();

private:
    struct Box {
        QPointer<QWidget> widget;
        QVariant fresh;
        QVariant shown; // before the stored document was shown
        bool filled = false;
    };
    QList<Box> m_boxes;
};
