#pragma once

#include <QLabel>

// A label of the welcome window that acts on a click: the shortcuts and the
// troubleshooting questions. Shown underlined, with a hand cursor.
class DashboardLink : public QLabel {
    Q_OBJECT
public:
    DashboardLink(const QString& caption, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
