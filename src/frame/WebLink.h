#pragma once

#include <QLabel>
#include <QUrl>

#include <functional>

// A label showing a web address in blue; a click opens it in the web
// browser. A browser that cannot be started is ignored.
class WebLink : public QLabel {
    Q_OBJECT
public:
    WebLink(const QString& address, QWidget* parent = nullptr);

    // Opens the address; tests replace it.
    std::function<void(const QUrl&)> opener;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QUrl m_url;
};
