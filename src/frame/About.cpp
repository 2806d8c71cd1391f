/*
 * Builds a small fixed window in its constructor: a framed panel with the application icon on the
 * left and a column of contact lines on the right, the last of them a web link. The texts come
 * from the Maker constants, and Qt's parent ownership frees the widgets together with the dialog.
 */
#include "frame/About.h"

#include "common/controls/FormTheme.h"
#include "frame/Maker.h"
#include "frame/WebLink.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

About::About(QWidget* parent)
    : SystemDialog(parent)
{
    setObjectName(QStringLiteral("About"));
    setWindowTitle(QStringLiteral("Corvella"));

    auto* picture = new QFrame(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setFrameShape(QFrame::StyledPanel);

    auto* image = new QLabel(picture);
    image->setObjectName(QStringLiteral("Image1"));
    image->setPixmap(applicationIcon().pixmap(64, 64));
    image->setAlignment(Qt::AlignTop);

    auto* name = new QLabel(Maker::Name, picture);
    name->setObjectName(QStringLiteral("MakerName"));
    // A copy of the label's own font is changed, so the family and size stay and only the weight
    // differs.
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);

    weblink = new WebLink(Maker::WebAddress, picture);
    weblink->setObjectName(QStringLiteral("weblink"));

    auto* lines = new QVBoxLayout;
    lines->addWidget(name);
    lines->addWidget(new QLabel(Maker::City, picture));
    lines->addWidget(new QLabel(Maker::Telephones, picture));
    lines->addWidget(new QLabel(Maker::EMail, picture));
    lines->addWidget(weblink);
    // The stretch takes up spare height below the link, so the lines stay together at the top
    // beside the icon.
    lines->addStretch();

    auto* inner = new QHBoxLayout(picture);
    inner->addWidget(image);
    inner->addSpacing(12);
    inner->addLayout(lines, 1);

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(picture);
    // Computed last, when the layouts know their contents. The larger value wins in each
    // direction: a hint of 300 by 200 gives a window of 380 by 200.
    setFixedSize(sizeHint().expandedTo(QSize(380, 170)));
}
