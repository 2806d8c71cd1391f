/*
 * Tests the window that sets, shows and removes the company's logo. The fixture opens the window
 * through the session's host and replaces its file dialog with a list of prepared answers. Each
 * test clicks the buttons and then compares the logo file in the working folder and the picture on
 * screen with what is expected. Failed attempts must leave both as they were.
 */
#include "data/Database.h"
#include "frame/FrameWindows.h"
#include "frame/LogoSetting.h"
#include "support/Pictures.h"
#include "support/TestSession.h"
#include "support/Widgets.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

namespace {

class LogoSettingTest : public ::testing::Test {
protected:
    TestSession s;
    QTemporaryDir elsewhere; // where the user's pictures are
    QStringList chosen;      // what the file dialog answers, in order

    // Registered before any test body runs, because open() finds the window by its name.
    LogoSettingTest() { registerFrameWindows(*s.host); }

    QString logo() const { return CompanyPaths::logoFile(s.ctx.workingFolder); }
    // Writes a picture outside the working folder, as a user's own file would be, and returns its
    // path for use in chosen.
    QString picture(const QString& name, const QByteArray& bytes)
    {
        const QString path = QDir(elsewhere.path()).filePath(name);
        EXPECT_TRUE(pictures::write(path, bytes));
        return path;
    }
    // A missing logo gives empty bytes, so comparing the result with a real picture also fails
    // when the file is not there.
    QByteArray logoBytes() const
    {
        QFile f(logo());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Opens the window and puts the scripted dialog in place before any button can be clicked.
    // Each click on the button for a new logo takes one path from chosen; when none is left the
    // answer is empty, the same as cancelling.
    LogoSetting* open()
    {
        auto* w = qobject_cast<LogoSetting*>(s.ctx.windows().open(QStringLiteral("LogoSetting"), OpenMode::Modal));
        EXPECT_NE(w, nullptr);
        if (w) {
            w->chooseFile = [this] { return chosen.isEmpty() ? QString() : chosen.takeFirst(); };
        }
        return w;
    }

    // The window shows a picture of that size, or "No Logo".
    static void expectShown(LogoSetting* w, QSize size)
    {
        // Visibility is asked relative to the window, so the result does not depend on whether the
        // window itself is on screen.
        EXPECT_TRUE(w->LogoImg->isVisibleTo(w));
        EXPECT_FALSE(w->Lbl->isVisibleTo(w));
        EXPECT_EQ(w->LogoImg->pixmap().size(), size);
    }
    static void expectNoLogo(LogoSetting* w)
    {
        EXPECT_FALSE(w->LogoImg->isVisibleTo(w));
        EXPECT_TRUE(w->Lbl->isVisibleTo(w));
        EXPECT_EQ(w->Lbl->text(), QStringLiteral("No Logo"));
    }
};

} // namespace

TEST_F(LogoSettingTest, OpensOnWhatTheWorkingFolderHolds)
{
    LogoSetting* w = open();
    ASSERT_NE(w, nullptr);
    // The session notes the names of windows opened as modal, which shows how this one was opened.
    EXPECT_EQ(s.modalOpened, QStringList{QStringLiteral("LogoSetting")});
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Logo Settings"));
    expectNoLogo(w);
    // The first window is closed and the events are settled, so that the second open reads the
    // folder anew and finds the picture written in between.
    w->close();
    ui::settle();

    ASSERT_TRUE(pictures::write(logo(), pictures::jpeg(40, 20)));
    w = open();
    ASSERT_NE(w, nullptr);
    expectShown(w, QSize(40, 20));
}

TEST_F(LogoSettingTest, AChosenGifIsStoredAsTheLogoUnchangedAndShownAtOnce)
{
    ASSERT_TRUE(pictures::write(logo(), pictures::jpeg(40, 20)));
    // The bytes are a GIF, but the logo's file name ends in .jpg. The window must store them
    // without converting and still show them, so the picture has to be recognised by its content
    // and not by its name.
    const QByteArray gif = pictures::gif(6, 4);
    chosen << picture(QStringLiteral("brand.gif"), gif);
    LogoSetting* w = open();
    ASSERT_NE(w, nullptr);

    ui::click(w, QStringLiteral("NewBttn"));

    EXPECT_EQ(logoBytes(), gif);
    // 6 by 4 is far smaller than the picture area; small pictures are not enlarged.
    expectShown(w, QSize(6, 4));
    // Nothing is left beside the logo.
    EXPECT_EQ(QDir(s.ctx.workingFolder).entryList({QStringLiteral("mylogo*")}, QDir::Files),
              QStringList{QStringLiteral("mylogo.jpg")});
}

TEST_F(LogoSettingTest, ABigPictureIsScaledIntoThePictureArea)
{
    // The area is 204 by 100 pixels. The width needs a factor of 10 (2040 to 204) and the height
    // only 5, so the width decides; with the proportions kept, 500 becomes 50, within the height.
    chosen << picture(QStringLiteral("big.jpg"), pictures::jpeg(2040, 500));
    LogoSetting* w = open();
    ASSERT_NE(w, nullptr);
    ui::click(w, QStringLiteral("NewBttn"));

    const QSize shown = w->LogoImg->pixmap().size();
    EXPECT_EQ(shown.width(), w->LogoImg->width());
    EXPECT_LE(shown.height(), w->LogoImg->height());
    EXPECT_EQ(w->LogoImg->width(), 204); // 3060 twips at 15 twips to the pixel
    EXPECT_EQ(w->LogoImg->height(), 100);
}

TEST_F(LogoSettingTest, CancellingTheFileDialogChangesNothing)
{
    // A logo is there beforehand, so a cancelled dialog that removed or emptied it would be
    // noticed.
    const QByteArray old = pictures::jpeg(40, 20);
    ASSERT_TRUE(pictures::write(logo(), old));
    LogoSetting* w = open();
    ASSERT_NE(w, nullptr);
    ui::click(w, QStringLiteral("NewBttn")); // the dialog answers nothing
    EXPECT_EQ(logoBytes(), old);
    expectShown(w, QSize(40, 20));
}

TEST_F(LogoSettingTest, AFailedCopyKeepsTheOldLogoAndSaysSo)
{
    const QByteArray old = pictures::jpeg(40, 20);
    ASSERT_TRUE(pictures::write(logo(), old));
    const QString vanished = QDir(elsewhere.path()).filePath(QStringLiteral("gone.jpg"));
    const QString notAPicture = picture(QStringLiteral("notes.jpg"), QByteArray("just some text"));
    // Three ways to fail: a file that does not exist, a text under a picture's name, and a folder.
    chosen << vanished << notAPicture << elsewhere.path();
    LogoSetting* w = open();
    ASSERT_NE(w, nullptr);

    // One message is taken for each click, and the logo is compared every time, so no failure can
    // hide behind a later one.
    for (int i = 0; i < 3; ++i) {
        ui::click(w, QStringLiteral("NewBttn"));
        const auto box = s.messages.take();
        EXPECT_TRUE(box.text.startsWith(QStringLiteral("The picture could not be set as the logo"))) << box.text.toStdString();
        EXPECT_TRUE(box.text.endsWith(QStringLiteral("The logo was not changed."))) << box.text.toStdString();
        EXPECT_EQ(box.kind, ScriptedMessages::Kind::Failure);
        EXPECT_EQ(box.title, QStringLiteral("Logo Settings"));
        EXPECT_EQ(logoBytes(), old);
        expectShown(w, QSize(40, 20));
    }

    // A logo file that is a link to the company database: the picture is
    // refused, and the books stay as they were.
    const QString database = s.db().databaseName();
    QFile books(database);
    ASSERT_TRUE(books.open(QIODevice::ReadOnly));
    // The database is read before the attempt, to be compared byte by byte afterwards.
    const QByteArray before = books.readAll();
    books.close();
    // The old logo has to go first, as a link cannot be created over an existing file.
    ASSERT_TRUE(QFile::remove(logo()));
    ASSERT_TRUE(QFile::link(database, logo()));
    chosen << picture(QStringLiteral("new.jpg"), pictures::jpeg(30, 10));
    // The picture itself is valid here, so the refusal must come from where the logo points.
    // Writing through the link would replace the database with the picture.
    ui::click(w, QStringLiteral("NewBttn"));
    const auto box = s.messages.take();
    EXPECT_TRUE(box.text.contains(QStringLiteral("it is the company database"))) << box.text.toStdString();
    // Opened again so that reading starts at the beginning and sees the file as it is now.
    ASSERT_TRUE(books.open(QIODevice::ReadOnly));
    EXPECT_EQ(books.readAll(), before);
}

TEST_F(LogoSettingTest, DoNotShowLogoRemovesTheFileAndDoesNothingWithoutOne)
{
    ASSERT_TRUE(pictures::write(logo(), pictures::jpeg(40, 20)));
    LogoSetting* w = open();
    ASSERT_NE(w, nullptr);

    ui::click(w, QStringLiteral("NoLogoBttn"));
    EXPECT_FALSE(QFile::exists(logo()));
    expectNoLogo(w);

    // The second click finds no file. That counts as already done, so the window stays as it is
    // and no message appears.
    ui::click(w, QStringLiteral("NoLogoBttn"));
    expectNoLogo(w);
    s.messages.expectNone();
}
