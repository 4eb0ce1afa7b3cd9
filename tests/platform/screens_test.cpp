/*
 * Checks the screen registry: the first get creates a screen and runs its load once, an unload
 * runs the screen's unload at once and destroys the screen later, and a modal show returns when
 * the screen is hidden or unloaded. Form_essai counts its loads and unloads in file-wide counters
 * that each test starts from zero.
 */
#include "platform/controls.h"
#include "platform/screens.h"

#include "support/attendre.h"
#include "support/gifs.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QMovie>
#include <gtest/gtest.h>

using namespace platform;

namespace {
// These counters are shared by every Form_essai, so a count of 2 means a second screen was loaded.
int loads = 0;
int unloads = 0;

class Form_essai : public Form {
public:
    static constexpr const char *formName = "Form_essai";
    Form_essai() : Form(formName)
    {
        connect(Timer1, &Timer::Tick, this, [this] { ++value; });
    }
    void Form_Load() override
    {
        ++loads;
        // A load that refers to its own screen must not create a second one.
        EXPECT_EQ(Screens::ifLoaded<Form_essai>(), this);
        // Only the load sets this, so a value of 1 shows that the load ran on this object; ticks
        // of Timer1 raise it.
        value = 1;
    }
    void Form_Unload() override { ++unloads; }
    int value = 0;
    Timer *Timer1 = new Timer(this, QStringLiteral("Timer1"), 1, true);
};

class ScreensTest : public ::testing::Test {
protected:
    void SetUp() override { loads = unloads = 0; }
    void TearDown() override { Screens::unloadAll(); }
};
} // namespace

TEST_F(ScreensTest, FirstUseCreatesTheScreenAndRunsItsLoadOnce)
{
    EXPECT_EQ(Screens::ifLoaded<Form_essai>(), nullptr);
    Form_essai &first = Screens::get<Form_essai>();
    Form_essai &again = Screens::get<Form_essai>();
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(first.value, 1);
    EXPECT_EQ(Screens::get(QStringLiteral("Form_essai")), &first);
}

// Not yet destroyed, an unloaded screen runs nothing more of its own: no call queued to it or
// to one of its controls, before the unload or after, no tick of its timer though one is due,
// no animation.
TEST_F(ScreensTest, UnloadDestroysTheScreenAndTheNextUseStartsAfresh)
{
    Form_essai &form = Screens::get<Form_essai>();
    QStringList ran;
    QObject::connect(form.Timer1, &Timer::Tick, &form, [&ran] { ran << "a tick"; });
    const auto queue = [&ran](QObject *to, const QString &what) {
        QMetaObject::invokeMethod(
            to, [&ran, what] { ran << what; }, Qt::QueuedConnection);
    };
    // The buffer outlives the form, which owns the movie, so the movie never reads from a
    // destroyed device.
    QBuffer gif;
    gif.setData(twoFrameGif());
    auto *movie = new QMovie(&gif, {}, &form);
    movie->start();
    ASSERT_EQ(movie->state(), QMovie::Running);
    // This waits, with no events run, until Timer1 is due, so that its tick is pending when the
    // screen is unloaded.
    ASSERT_TRUE(attendreSansEvenements([&form] { return form.Timer1->RemainingTime() == 0; }));
    queue(&form, "a call queued to it before");
    queue(form.Timer1, "a call queued to its control");
    Screens::unload<Form_essai>();
    EXPECT_EQ(unloads, 1);
    EXPECT_EQ(Screens::ifLoaded<Form_essai>(), nullptr);
    queue(&form, "a call queued to it after");
    // This runs the pending tick, the two earlier calls and the later one; none of them may reach
    // the unloaded screen.
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran.isEmpty()) << qPrintable(ran.join(", "));
    EXPECT_NE(movie->state(), QMovie::Running);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Once destroyed, the screen is made anew on the next get: it is loaded a second time and its
    // value is back at 1.
    EXPECT_EQ(Screens::get<Form_essai>().value, 1);
    EXPECT_EQ(loads, 2);
}

TEST_F(ScreensTest, UnloadingAScreenThatIsNotLoadedDoesNothing)
{
    Screens::unload<Form_essai>();
    Screens::unload(QStringLiteral("Form_inconnu"));
    EXPECT_EQ(unloads, 0);
    EXPECT_EQ(Screens::get(QStringLiteral("Form_inconnu")), nullptr);
}

TEST_F(ScreensTest, AModalScreenReturnsWhenHidden)
{
    Form_essai &form = Screens::get<Form_essai>();
    // Because it is queued, the hide runs inside ShowModal's wait; called directly, it would come
    // before the screen is shown.
    QMetaObject::invokeMethod(
        &form, [&] { form.Hide(); }, Qt::QueuedConnection);
    form.ShowModal();
    EXPECT_FALSE(form.isModalShown());
}

TEST_F(ScreensTest, AModalScreenReturnsWhenUnloaded)
{
    Form_essai &form = Screens::get<Form_essai>();
    // Likewise, the unload runs from inside the modal wait.
    QMetaObject::invokeMethod(
        &form, [] { Screens::unload<Form_essai>(); }, Qt::QueuedConnection);
    form.ShowModal();
    EXPECT_EQ(Screens::ifLoaded<Form_essai>(), nullptr);
}
