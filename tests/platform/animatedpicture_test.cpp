// The animated picture control on a real two-frame GIF (red, then blue), on "" and on files
// that hold no picture or one too large to decode.
#include "platform/animatedpicture.h"
#include "support/attendre.h"
#include "support/gifs.h"

#include <QFile>
#include <QMovie>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Nine frames of 2048 x 2048 in a few hundred bytes, each frame's data one pixel: 144 MB once
// decoded, more than Qt's reader allows a picture.
QByteArray manyLargeFrames()
{
    QByteArray gif("GIF89a\x00\x08\x00\x08\x80\x00\x00"
                   "\x00\x00\x00\xff\xff\xff",
                   19);
    // Each pass appends the same 23 bytes, one frame for each of the nine passes that the comment
    // above counts.
    for (int i = 0; i < 9; ++i)
        gif += QByteArray("\x21\xf9\x04\x00\x02\x00\x00\x00"
                          ",\x00\x00\x00\x00\x00\x08\x00\x08\x00"
                          "\x02\x02\x44\x01\x00",
                          23);
    return gif + ';';
}

class AnimatedPictureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QFile gif(gifPath());
        ASSERT_TRUE(gif.open(QIODevice::WriteOnly));
        gif.write(twoFrameGif());
        // The screen is larger than the control, so the control can be resized inside it.
        m_screen.resize(300, 300);
        m_control = new platform::AnimatedPicture(&m_screen, "Image2");
        m_control->setGeometry(0, 0, 100, 100);
        // Showing matters: a hidden control reads no file and makes no movie, as the
        // hidden-control test checks.
        m_screen.show();
    }

    QString gifPath() const { return m_dir.filePath("avatar.gif"); }
    // The same picture without its loop block: it asks to be played once.
    QString playOncePath() const
    {
        QByteArray bytes = twoFrameGif();
        // The 19 bytes counted from the block's start are removed, leaving the frames around it
        // untouched.
        bytes.remove(bytes.indexOf("\x21\xff\x0bNETSCAPE2.0"), 19);
        const QString path = m_dir.filePath("une_fois.gif");
        QFile gif(path);
        if (gif.open(QIODevice::WriteOnly))
            gif.write(bytes);
        return path;
    }
    // The control's movie is found among its children; it is null while the control is hidden, as
    // the hidden-control test expects.
    QMovie *movie() const { return m_control->findChild<QMovie *>(); }
    // This is false when there is no movie at all, so a path that made none counts as not running.
    bool running() const { return movie() && movie()->state() == QMovie::Running; }
    bool showsNothing() const { return m_control->pixmap().isNull(); }
    QColor shownColour() const
    {
        const QImage image = m_control->pixmap().toImage();
        // This reads the centre pixel; with nothing shown it gives an invalid colour, which equals
        // neither red nor blue.
        return image.isNull() ? QColor() : image.pixelColor(image.rect().center());
    }

    QTemporaryDir m_dir;
    QWidget m_screen;
    platform::AnimatedPicture *m_control = nullptr; // owned by m_screen
};

TEST_F(AnimatedPictureTest, StandsStillOnTheFirstFrameUntilAnimationIsOn)
{
    m_control->setCheminImage(gifPath());
    EXPECT_EQ(m_control->CheminImage(), gifPath());
    EXPECT_EQ(shownColour(), QColor(Qt::red));
    ASSERT_TRUE(movie());
    EXPECT_EQ(movie()->state(), QMovie::NotRunning);
}

TEST_F(AnimatedPictureTest, AnimationOnPlaysAndOffStopsOnTheFirstFrame)
{
    // A picture that asks to be played once still plays for as long as the animation is on.
    m_control->setCheminImage(playOncePath());
    m_control->setAnimation(true);
    EXPECT_TRUE(m_control->Animation());
    // Blue, then red, then blue: the picture comes back to its first frame and goes on, so it
    // loops instead of stopping after one pass.
    EXPECT_TRUE(attendreQue([&] { return shownColour() == QColor(Qt::blue); }));
    EXPECT_TRUE(attendreQue([&] { return shownColour() == QColor(Qt::red); }));
    EXPECT_TRUE(attendreQue([&] { return shownColour() == QColor(Qt::blue); }));

    m_control->setAnimation(false);
    m_control->setReglageEntier(0);
    EXPECT_FALSE(running());
    // Turned off, the movie stops and the control goes back to the first, red frame, not to the
    // last one shown.
    EXPECT_EQ(shownColour(), QColor(Qt::red));
}

TEST_F(AnimatedPictureTest, PictureFitsTheControlKeepingItsProportions)
{
    m_control->setCheminImage(gifPath());
    // The picture is twice as wide as it is high: in 100 x 100 it fits at 100 x 50, and at 60 x
    // 200 the width limits it to 60 x 30.
    EXPECT_EQ(m_control->pixmap().size(), QSize(100, 50));
    m_control->resize(60, 200);
    EXPECT_EQ(m_control->pixmap().size(), QSize(60, 30));
}

TEST_F(AnimatedPictureTest, HiddenControlReadsNothingAndRunsNothing)
{
    m_control->hide();
    m_control->setCheminImage(gifPath());
    m_control->setAnimation(true);
    EXPECT_EQ(movie(), nullptr);

    m_control->show();
    // Showing the control starts the animation that was asked for while it was hidden; hiding its
    // parent screen stops it, and showing the screen again resumes it.
    EXPECT_TRUE(running());
    m_screen.hide();
    EXPECT_FALSE(running());
    m_screen.show();
    EXPECT_TRUE(running());
}

TEST_F(AnimatedPictureTest, AnyPathIsAcceptedAndShowsNothingWhenNoPicture)
{
    QFile text(m_dir.filePath("texte.gif"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("GIF? no, only words");
    text.close();
    QFile large(m_dir.filePath("grande.gif"));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    large.write(manyLargeFrames());
    large.close();
    // A picture is shown first, so the first bad path must also clear what is on screen.
    m_control->setCheminImage(gifPath());
    const QString paths[] = {QString(), m_dir.filePath("absent.gif"), text.fileName(), m_dir.path(),
                             large.fileName()};
    for (const QString &path : paths) {
        m_control->setCheminImage(path);
        m_control->setAnimation(true);
        EXPECT_TRUE(showsNothing()) << qPrintable(path);
        EXPECT_FALSE(running()) << qPrintable(path);
        m_control->setAnimation(false);
        m_control->setReglageEntier(0);
        // The path is kept as given, even though nothing could be shown from it.
        EXPECT_EQ(m_control->CheminImage(), path);
        EXPECT_TRUE(showsNothing()) << qPrintable(path);
    }
}

} // namespace
