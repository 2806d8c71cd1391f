#pragma once

#include "pageengine/ReportPage.h"

#include <QWidget>

// Shows one page of a report on a sheet of paper, at a zoom where 1.0 is
// the paper's real size on the screen.
class ReportPageView : public QWidget {
    Q_OBJECT
public:
    explicit ReportPageView(QWidget* parent = nullptr);

    void setPage(const ReportPage* page);
    void setZoom(double zoom);
    double zoom() const { return m_zoom; }
    // Screen pixels per twip at the current zoom.
    double scale() const;
    // The paper's size in pixels at zoom 1.
    QSizeF paperPixels() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const ReportPage* m_page = nullptr;
    double m_zoom = 1.0;
};
