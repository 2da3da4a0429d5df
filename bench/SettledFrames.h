#pragma once

// The frames a step of the map canvas takes until its picture is whole: the step's own frame,
// then the frames that draw what it left owed, drawn by the canvas's own frame timer from the
// event loop as the program draws them, until a frame leaves nothing owed.
#include "CpuTime.h"
#include "canvas/qnMainCanvas.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QString>
#include <algorithm>

namespace bench {

struct Settled {
    double firstMs = 0;      // the main thread's CPU milliseconds of the step
    int frames = 0;          // the frames after it
    double longestMs = 0;    // the CPU milliseconds of the longest of them
    double allMs = 0;        // the CPU milliseconds of the step and of them
    double wallMs = 0;       // from the start of the step until the picture is whole
    double untilWholeMs = 0; // the CPU milliseconds from the start of the step until then, the
                             // loop's turns between the frames included

    // The wall milliseconds in which the main thread did not run before the picture was whole:
    // the frames waiting for their timer while work was owed, and on a busy machine the time
    // the thread waited for a core.
    double IdleMs() const { return std::max(0.0, wallMs - untilWholeMs); }

    // "first (+frames up to longest, all; settled wall ms)", or the first alone.
    QString Text() const {
        if (frames == 0)
            return QString::number(firstMs, 'f', 1);
        return QStringLiteral("%1 (+%2 up to %3, %4; settled %5 ms)")
            .arg(QString::number(firstMs, 'f', 1), QString::number(frames),
                 QString::number(longestMs, 'f', 1), QString::number(allMs, 'f', 1),
                 QString::number(wallMs, 'f', 0));
    }
};

template <typename Step> Settled SettleFrames(qnMainCanvas& canvas, Step&& step) {
    Settled settled;
    QElapsedTimer wall;
    wall.start();
    const double start = CpuMs();
    step();
    settled.firstMs = CpuMs() - start;
    settled.allMs = settled.firstMs;
    if (canvas._drawRs.empty()) {
        settled.wallMs = double(wall.nsecsElapsed()) / 1e6;
        settled.untilWholeMs = settled.firstMs;
        return settled;
    }
    const bool running = canvas.TimerMode() != 0;
    canvas.Run();
    // Each turn of the loop that draws a frame is counted as that frame.
    while (!canvas._drawRs.empty() && wall.elapsed() < 120000) {
        const std::uint64_t drawn = canvas.FramesDrawn();
        const double before = CpuMs();
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (canvas.FramesDrawn() == drawn)
            continue;
        const double ms = CpuMs() - before;
        ++settled.frames;
        settled.longestMs = std::max(settled.longestMs, ms);
        settled.allMs += ms;
    }
    settled.wallMs = double(wall.nsecsElapsed()) / 1e6;
    settled.untilWholeMs = CpuMs() - start;
    if (!running)
        canvas.Stop();
    return settled;
}

} // namespace bench
