#pragma once

#include <QLabel>

// A label of one line for a text that may be longer than any window is wide
// (the company's name, a party's name). It asks the layout for no more than
// a few letters of width, so that no text makes its window wider than the
// screen; it shows as much of the text as its width takes, cut at the end
// with "…", and the whole text on hover while it is cut. text() is always
// the whole text. The text is plain, never read as markup.
class ShortenedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ShortenedLabel(const QString& text = {}, QWidget* parent = nullptr);
    explicit ShortenedLabel(QWidget* parent)
        : ShortenedLabel(QString(), parent)
    {
    }

    // The text as the label shows it at its width, and whether that is
    // less than the whole text.
    QString shownText() const;
    bool isCut() const;

    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Where the text is drawn: inside the frame, margin and indent.
    QRect textRoom() const;
};
