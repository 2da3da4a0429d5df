/*
 * Drives callbacks, timers, threads and menu items, and checks what arrives at a listener that
 * records its calls and can run a body supplied by the test. A callback hands its command, the
 * value of the moment and its stored values to the listener. HwTimer, HwThread and HwMenuItem2 go
 * through such a callback, while HwMenuItem reports to the listener itself. Timers and threads
 * need the event loop to turn, so the tests pump it while they wait. Errors raised under a timer
 * or thread have no caller to return to and are gathered from the unhandled-exception hook.
 */
#include "RecordingListener.h"

#include "framework/Application.h"
#include "framework/Clock.h"
#include "framework/Exceptions.h"
#include "framework/UnhandledException.h"
#include "services/callbacks/HwCallback.h"
#include "services/callbacks/HwMenuItem.h"
#include "services/callbacks/HwMenuItem2.h"
#include "services/callbacks/HwPurge.h"
#include "services/callbacks/HwThread.h"
#include "services/callbacks/HwTimer.h"

#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

using framework::Variant;

namespace {
// Keeps the event loop turning for at least this long. A plain sleep would hold back the timers
// and threads under test. The last round of events may run past the limit, so callers must not
// count on an exact time.
void SpinFor(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds)
        framework::Application::DoEvents(5);
}

// Collects what reaches the unhandled-exception hook while it lives.
struct UnhandledCollector {
    QStringList messages;
    UnhandledCollector() {
        // The handler keeps a pointer to this object, so the collector has to stay where it was
        // made until its destructor runs.
        framework::SetUnhandledExceptionHandler([this](std::exception_ptr error) {
            try {
                // An exception_ptr cannot be read directly; throwing it again is the way to reach
                // its message.
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                messages << QString::fromUtf8(e.what());
            }
        });
    }
    // The handler is taken away before the message list is destroyed, so a later error cannot
    // write into a dead object.
    ~UnhandledCollector() { framework::SetUnhandledExceptionHandler({}); }
};
} // namespace

TEST(HwCallback, PassesCommandValueAndStoredValuesInOrder) {
    auto listener = std::make_shared<RecordingListener>();
    HwCallback callback(listener, QStringLiteral("EditTessel"), 1, 2, 3);
    callback.Callback(QStringLiteral("v"));
    // Stored values that are left out reach the listener as nil, as does an empty value.
    HwCallback withNils(listener, QStringLiteral("Modified"));
    withNils.Callback({});
    ASSERT_EQ(listener->calls.size(), 2u);
    const auto& first = listener->calls[0];
    EXPECT_EQ(first.command, QStringLiteral("EditTessel"));
    EXPECT_EQ(first.value.StringValue(), QStringLiteral("v"));
    EXPECT_EQ(first.a1.IntegerValue(), 1);
    EXPECT_EQ(first.a2.IntegerValue(), 2);
    EXPECT_EQ(first.a3.IntegerValue(), 3);
    const auto& second = listener->calls[1];
    EXPECT_TRUE(second.value.IsNil() && second.a1.IsNil() && second.a2.IsNil() && second.a3.IsNil());
}

TEST(HwCallback, WithoutListenerRaisesNilObjectAndListenerErrorsPassThrough) {
    EXPECT_THROW(HwCallback(nullptr, QStringLiteral("x")).Callback({}), framework::NilObjectException);
    auto listener = std::make_shared<RecordingListener>();
    // The error is thrown inside the listener and must come out of Callback with its type
    // unchanged, for the caller to catch.
    listener->body = [] { throw framework::OutOfBoundsException(QStringLiteral("inside")); };
    EXPECT_THROW(HwCallback(listener, QStringLiteral("x")).Callback({}), framework::OutOfBoundsException);
}

TEST(HwTimer, FiresOnTheEventLoopOnlyWhileSwitchedOn) {
    auto listener = std::make_shared<RecordingListener>();
    HwTimer timer(std::make_shared<HwCallback>(listener, QStringLiteral("DoEagle.Update")));
    timer.SetPeriod(33);
    // 120 ms is more than three periods of 33, so an empty list shows that a period alone does not
    // start the timer.
    SpinFor(120);
    EXPECT_TRUE(listener->calls.empty()); // Mode 0
    timer.SetMode(framework::Timer::ModeMultiple);
    SpinFor(250);
    const std::size_t fired = listener->calls.size();
    // 250 / 33 is about 7.5, so some seven calls are expected; the bounds leave room for a slow
    // machine and for uneven ticks.
    EXPECT_GE(fired, 3u);
    EXPECT_LE(fired, 9u);
    EXPECT_EQ(listener->calls.front().command, QStringLiteral("DoEagle.Update"));
    EXPECT_TRUE(listener->calls.front().value.IsNil());
    timer.SetMode(framework::Timer::ModeOff);
    // Longer than three periods again, so a timer that was still running would have raised the
    // count.
    SpinFor(120);
    EXPECT_EQ(listener->calls.size(), fired);
}

TEST(HwTimer, WithoutCallbackReportsNilObjectToTheHook) {
    UnhandledCollector collector;
    // A timer can be made without a callback; the error comes only when it fires, from the event
    // loop.
    HwTimer timer(nullptr);
    timer.SetPeriod(1);
    // A single shot gives exactly one message, although 60 ms would hold many periods of 1 ms.
    timer.SetMode(framework::Timer::ModeSingle);
    SpinFor(60);
    ASSERT_EQ(collector.messages.size(), 1);
    EXPECT_TRUE(collector.messages[0].contains(QStringLiteral("Nil")));
}

TEST(HwThread, BodyYieldsInsideItsLoopWhileTheEventLoopRuns) {
    auto listener = std::make_shared<RecordingListener>();
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(1);
    int passes = 0;
    int ticksDuringBody = 0;
    listener->body = [&] {
        // Busy work that yields once per pass, as every loop does, until the main loop's timer
        // has ticked a few times (or a generous limit passes on a loaded machine).
        const double giveUp = framework::Microseconds() + 5e6;
        // The ticker was started before the thread, so only ticks counted from here on belong to
        // the body.
        const int start = ticks;
        while (ticks < start + 4 && framework::Microseconds() < giveUp) {
            ++passes;
            framework::LoopYield();
        }
        // Taken before the body returns, so that ticks which come afterwards are not counted.
        ticksDuringBody = ticks - start;
    };
    HwThread thread(
        std::make_shared<HwCallback>(listener, QStringLiteral("PDF_Export2"), QStringLiteral("out.pdf")));
    // Returns only when the body has finished, but lets the event loop go on meanwhile; otherwise
    // the ticker could not advance.
    thread.RunAndWait();
    EXPECT_EQ(thread.GetState(), framework::Thread::NotRunning);
    ASSERT_EQ(listener->calls.size(), 1u);
    EXPECT_EQ(listener->calls[0].a1.StringValue(), QStringLiteral("out.pdf"));
    // The main loop's timer kept ticking while the body was inside its loop.
    EXPECT_GE(ticksDuringBody, 4);
    EXPECT_GT(passes, 1);
}

TEST(HwThread, ShortBodyReturnsAtOnceAndErrorsReachTheHook) {
    UnhandledCollector collector;
    auto listener = std::make_shared<RecordingListener>();
    HwThread quick(std::make_shared<HwCallback>(listener, QStringLiteral("quick")));
    quick.RunAndWait();
    EXPECT_EQ(listener->calls.size(), 1u);

    listener->body = [] { throw framework::RuntimeException(QStringLiteral("export failed")); };
    HwThread failing(std::make_shared<HwCallback>(listener, QStringLiteral("failing")));
    // The error does not come out of this call. It ends the thread and goes to the hook, and the
    // waiting still comes to an end.
    failing.RunAndWait();
    EXPECT_EQ(failing.GetState(), framework::Thread::NotRunning);
    // The whole list is compared, so this also shows that the quick thread reported nothing.
    EXPECT_EQ(collector.messages, QStringList{QStringLiteral("export failed")});
}

TEST(HwThread, KillUnwindsABodyThatIsStillRunning) {
    auto listener = std::make_shared<RecordingListener>();
    bool unwound = false;
    listener->body = [&] {
        // The loop below never ends by itself, so this destructor can run only when the body's
        // stack is unwound.
        struct Flag {
            bool& set;
            ~Flag() { set = true; }
        } flag{unwound};
        for (;;)
            framework::LoopYield();
    };
    HwThread thread(std::make_shared<HwCallback>(listener, QStringLiteral("endless")));
    thread.Run();
    // Gives the body time to start. Killed before that, it would never have built the flag, and
    // there would be nothing to unwind.
    SpinFor(40);
    EXPECT_EQ(thread.GetState(), framework::Thread::Running);
    thread.Kill();
    // Checked with no further events in between: the body must be fully unwound by the time Kill
    // returns, as it refers to variables of this test.
    EXPECT_TRUE(unwound);
    EXPECT_EQ(thread.GetState(), framework::Thread::NotRunning);
}

TEST(HwMenuItem, ReportsItselfToItsListener) {
    auto listener = std::make_shared<RecordingListener>();
    auto item = std::make_shared<HwMenuItem>(QStringLiteral("Window 1"), listener, QStringLiteral("tag"));
    EXPECT_EQ(item->Text(), QStringLiteral("Window 1"));
    EXPECT_EQ(item->Tag().StringValue(), QStringLiteral("tag"));
    EXPECT_FALSE(item->Choose());
    framework::MenuItem menu;
    menu.Append(item);
    // The pass is started on the parent menu and has to reach the item inside it.
    menu.RunEnablePass();
    ASSERT_EQ(listener->calls.size(), 2u);
    EXPECT_EQ(listener->calls[0].command, QStringLiteral("MenuItem"));
    EXPECT_EQ(listener->calls[0].value.StringValue(), QStringLiteral("Action"));
    // The item sends itself as the first argument, so one listener can serve many items and tell
    // them apart.
    EXPECT_EQ(listener->calls[0].a1.ObjectAs<HwMenuItem>(), item);
    EXPECT_EQ(listener->calls[1].value.StringValue(), QStringLiteral("EnableMenu"));
    EXPECT_THROW(HwMenuItem(QStringLiteral("x"), nullptr, {}).Choose(), framework::NilObjectException);
    // The recorded calls hold the item, which holds the listener: the test lets go of both.
    listener->calls.clear();
}

TEST(HwMenuItem2, ReportsThroughItsCallbackWithTheEventAsValue) {
    auto listener = std::make_shared<RecordingListener>();
    // The callback's own 7 arrives as the first argument, where HwMenuItem sends itself; the
    // event's name travels as the value.
    auto item = std::make_shared<HwQlLib0805::HwMenuItem2>(
        QStringLiteral("Template"), std::make_shared<HwCallback>(listener, QStringLiteral("TempMenu"), 7),
        Variant());
    EXPECT_FALSE(item->Choose());
    item->RunEnablePass();
    ASSERT_EQ(listener->calls.size(), 2u);
    EXPECT_EQ(listener->calls[0].command, QStringLiteral("TempMenu"));
    EXPECT_EQ(listener->calls[0].value.StringValue(), QStringLiteral("MenuItem.Action"));
    EXPECT_EQ(listener->calls[0].a1.IntegerValue(), 7);
    EXPECT_EQ(listener->calls[1].value.StringValue(), QStringLiteral("MenuItem.EnableMenu"));
    EXPECT_THROW(HwQlLib0805::HwMenuItem2(QStringLiteral("x"), nullptr, {}).Choose(),
                 framework::NilObjectException);
}

TEST(HwPurge, ClearsIconsAndTagsAtEveryLevel) {
    QImage icon(4, 4, QImage::Format_ARGB32);
    // Every item gets an icon and a tag, so an empty one afterwards must have been cleared.
    auto make = [&](const QString& text) {
        auto item = std::make_shared<framework::MenuItem>(text, Variant(text));
        item->SetIcon(icon);
        return item;
    };
    auto root = make(QStringLiteral("root"));
    auto level1 = make(QStringLiteral("1"));
    auto level2 = make(QStringLiteral("2"));
    auto level3 = make(QStringLiteral("3"));
    level2->Append(level3);
    level1->Append(level2);
    root->Append(level1);
    root->Append(make(QStringLiteral("sibling")));
    // The items are nested as root, 1, 2, 3, so clearing only the direct children would leave the
    // two deepest untouched.
    HwQlLib0805::HwPurge(*root);
    // Item(1) is the sibling: items are counted from 0, and level1 was appended first.
    for (const auto& item : {root, level1, level2, level3, root->Item(1)}) {
        EXPECT_TRUE(item->Icon().isNull()) << item->Text().toStdString();
        EXPECT_TRUE(item->Tag().IsNil()) << item->Text().toStdString();
    }
    auto lone = make(QStringLiteral("lone"));
    HwQlLib0805::HwPurge(*lone);
    EXPECT_TRUE(lone->Icon().isNull() && lone->Tag().IsNil());
}
