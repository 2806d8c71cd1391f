#include "frame/LogoSetting.h"

#include "common/controls/Controls.h"
#include "common/controls/FormTheme.h"
#include "common/session/LoginContext.h"
#include "common/session/Messages.h"
#include "common/controls/Twips.h"
#include "frame/LogoFile.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

const QString LogoSetting::Caption = QStringLiteral("Logo Settings");
const QString LogoSetting::NoLogoText = QStringLiteral("No Logo");
const QString LogoSetting::FailedText = QStringLiteral("The picture could not be set as the logo: %1\nThe logo was not changed.");

namespace {
// The picture area, as the printed documents give the logo.
constexpr int LogoWidthTwips = 3060;
constexpr int LogoHeightTwips = 1500;

} // namespace

LogoSetting::LogoSetting(LoginContext& ctx, QWidget* parent)
    : SystemDialog(parent)
    , m_ctx(ctx)
{
    setObjectName(QStringLiteral("LogoSetting"));
    setWindowTitle(Caption);
    buildControls();

    chooseFile = [this]() -> QString {
        if (CD->exec() != QDialog::Accepted || CD->selectedFiles().isEmpty()) return {};
        return CD->selectedFiles().constFirst();
    };

    showLogo();
    ApplyFormTheme(this);
    LogoImg->setFixedSize(Twips::toPixels(LogoWidthTwips, this), Twips::toPixels(LogoHeightTwips, this));
    Lbl->setFixedSize(LogoImg->size());
}

void LogoSetting::buildControls()
{
    LogoImg = new QLabel(this);
    LogoImg->setObjectName(QStringLiteral("LogoImg"));
    LogoImg->setAlignment(Qt::AlignCenter);
    Lbl = new QLabel(NoLogoText, this);
    Lbl->setObjectName(QStringLiteral("Lbl"));
    Lbl->setAlignment(Qt::AlignCenter);

    NewBttn = makeButton(QStringLiteral("NewBttn"), QStringLiteral("Set New Logo"), this);
    NoLogoBttn = makeButton(QStringLiteral("NoLogoBttn"), QStringLiteral("Do Not Show Logo"), this);

    CD = new QFileDialog(this, QStringLiteral("Select Logo (.jpg Pictures Only)"), QDir::rootPath(),
                         QStringLiteral("Pictures (*.jpg *.gif)"));
    CD->setObjectName(QStringLiteral("CD"));
    CD->setFileMode(QFileDialog::ExistingFile);
    CD->setAcceptMode(QFileDialog::AcceptOpen);
    CD->setDefaultSuffix(QStringLiteral("jpg"));

    auto* note1 = new QLabel(QStringLiteral("Note: Only .jpeg or .gif files can be set as logo."), this);
    auto* note2 = new QLabel(QStringLiteral("Your selected logo will be printed on your documents, such as invoices etc. "
                                            "If you select not to show logo then no logo will be printed. Make sure that "
                                            "your logo size is displayed correctly here to print nicely."),
                             this);
    note2->setWordWrap(true);

    auto* picture = new QHBoxLayout;
    picture->addStretch();
    picture->addWidget(LogoImg);
    picture->addWidget(Lbl);
    picture->addStretch();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(NewBttn);
    buttons->addWidget(NoLogoBttn);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(picture);
    layout->addWidget(note1);
    layout->addWidget(note2);
    layout->addLayout(buttons);
    setMinimumWidth(420);

    connect(NewBttn, &QPushButton::clicked, this, &LogoSetting::onNewLogo);
    connect(NoLogoBttn, &QPushButton::clicked, this, &LogoSetting::onNoLogo);
}

void LogoSetting::showLogo()
{
    const QImage image = LogoFile::load(m_ctx.workingFolder);
    const bool shown = !image.isNull();
    if (shown) {
        // A picture larger than the area is scaled into it, keeping its proportions.
        const QSize area(Twips::toPixels(LogoWidthTwips, this), Twips::toPixels(LogoHeightTwips, this));
        const bool tooBig = image.width() > area.width() || image.height() > area.height();
        LogoImg->setPixmap(QPixmap::fromImage(tooBig ? image.scaled(area, Qt::KeepAspectRatio, Qt::SmoothTransformation) : image));
    } else {
        LogoImg->clear();
    }
    LogoImg->setVisible(shown);
    Lbl->setVisible(!shown);
}

void LogoSetting::onNewLogo()
{
    const QString chosen = chooseFile ? chooseFile() : QString();
    if (chosen.isEmpty()) return;
    const QString failure = LogoFile::replace(m_ctx.workingFolder, chosen);
    if (!failure.isEmpty()) m_ctx.messages().error(FailedText.arg(failure), Caption);
    showLogo();
}

void LogoSetting::onNoLogo()
{
    if (!LogoFile::exists(m_ctx.workingFolder)) return;
    const QString failure = LogoFile::remove(m_ctx.workingFolder);
    if (!failure.isEmpty()) m_ctx.messages().error(QStringLiteral("The logo could not be removed: %1").arg(failure), Caption);
    showLogo();
}
