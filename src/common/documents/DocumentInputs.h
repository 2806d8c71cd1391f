#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

// The controls through which a user changes the document a window shows:
// its boxes, lists, ticks and options, its line grids, and the buttons of
// its own. The document engine reads what they hold when a document is
// shown, to tell later whether the user has changed it since, and turns
// them read-only where the user may only view the document.
class DocumentInputs {
public:
    // Notes what the window's controls hold now: the document as shown.
    void remember(const QWidget* window);
    // Whether a control holds something else than when remembered (what
    // the user typed, picked or ticked since).
    bool changed() const;

    // Makes every control of the window but those in keep read-only: boxes
    // take no typing, grids open no cell and lose no line, lists, ticks,
    // options and buttons are off. Controls already read-only or off are
    // left as they are; locking again takes in what has changed since.
    void lock(QWidget* window, const QList<const QWidget*>& keep);
    // Gives back what lock() took: each control as it was before.
    void release();

private:
    enum class Held { Box, Grid, Control };
    struct Taken {
        QPointer<QWidget> control;
        Held how;
    };
    struct Shown {
        QPointer<const QWidget> control;
        QString value;
    };
    QList<Taken> m_taken;
    QList<Shown> m_shown;
};
