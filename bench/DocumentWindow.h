#pragma once

// A document window as the program runs one, for the benchmarks of edit commands: made as
// File > New or File > Open makes it and shown, its canvas's frame timer running; a command
// chosen from its menus as the user chooses it (or presses its key), timed with the frames that
// follow it until its picture is whole; closed without the question about saving.
#include "CpuTime.h"
#include "ProgramEnvironment.h"
#include "SettledFrames.h"
#include "app/qnDocMenu.h"
#include "app/qnDocWindow.h"
#include "canvas/qnMainCanvas.h"
#include "framework/FolderItem.h"
#include "framework/MenuBar.h"
#include "framework/MenuRouting.h"
#include "sprites/HwSpriteRelease.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QString>
#include <QWindow>
#include <malloc.h>
#include <memory>
#include <stdexcept>

namespace bench {

// A menu command and the frames after it, with the resident memory it left.
struct Chosen {
    Settled settled;
    double processCpuMs = 0; // the CPU of all the threads until the picture is whole
    long residentKb = 0;     // resident memory once the picture is whole
    long residentGrowKb = 0; // what it grew by from before the command
};

// The open of a document until its window shows and until its picture is whole, as the user
// waits for them (wall milliseconds from the start of the open), with the frames in between.
struct Opened {
    double shownMs = 0;   // the window shown and exposed
    double settledMs = 0; // the frames after it have drawn all the open left owed
    double cpuMs = 0;     // the main thread's CPU milliseconds until then
    Settled frames;       // the frames after the window showed
};

class DocumentWindow {
public:
    // An empty map, as File > New makes it.
    DocumentWindow() {
        QElapsedTimer wall;
        wall.start();
        const double cpu = CpuMs();
        _window->MainCanvas()->FileNew();
        Show(wall, cpu);
    }

    // The map of the file at path, as File > Open reads it.
    explicit DocumentWindow(const QString& path) {
        QElapsedTimer wall;
        wall.start();
        const double cpu = CpuMs();
        const auto file = framework::FolderItem::FromNativePath(QFileInfo(path).absoluteFilePath());
        if (!_window->MainCanvas()->FileOpen(file, false))
            throw std::runtime_error("the document does not open: " + path.toStdString());
        Show(wall, cpu);
    }

    DocumentWindow(const DocumentWindow&) = delete;
    DocumentWindow& operator=(const DocumentWindow&) = delete;

    // The map is let go of at once, not a slice at a time from the event loop.
    ~DocumentWindow() {
        _window->MainCanvas()->SetReverting(true);
        _window->Close();
        _window.reset();
        HwSpriteRelease::Finish();
    }

    qnDocWindow& Window() const { return *_window; }
    qnMainCanvas& Canvas() const { return *_window->MainCanvas(); }
    // What the open or the new map cost until the window showed it whole.
    const Opened& Open() const { return _opened; }

    // The item of the document menu bar named name (Edit > ペースト is "EditPaste"; index tells
    // apart the items of one name, as Window_Zoom 2 is 全体を表示) chosen, and the frames until
    // the picture is whole.
    Chosen Choose(const QString& name, int index = -1) {
        const std::shared_ptr<framework::MenuItem> item = qnDocMenu()->FindItem(name, index);
        if (!item)
            throw std::runtime_error("no menu item " + name.toStdString());
        // What earlier documents left free goes back, so that the growth is this command's own.
        malloc_trim(0);
        Chosen chosen;
        const long before = StatusKB("VmRSS:");
        const double process = ProcessCpuMs();
        chosen.settled = SettleFrames(Canvas(), [&] { framework::RouteMenuChoice(item, _window.get()); });
        chosen.processCpuMs = ProcessCpuMs() - process;
        chosen.residentKb = StatusKB("VmRSS:");
        chosen.residentGrowKb = chosen.residentKb - before;
        return chosen;
    }

private:
    // Shown and exposed, with the frames of its first picture drawn and the window's own events
    // handled; the times from wall and cpu, the start of the open.
    void Show(const QElapsedTimer& wall, double cpu) {
        _window->Show();
        Canvas().setFocus();
        while (!_window->windowHandle()->isExposed() && wall.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        _opened.shownMs = double(wall.nsecsElapsed()) / 1e6;
        _opened.frames = SettleFrames(Canvas(), [] {});
        _opened.settledMs = double(wall.nsecsElapsed()) / 1e6;
        _opened.cpuMs = CpuMs() - cpu;
        QElapsedTimer quiet;
        quiet.start();
        while (quiet.elapsed() < 200)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }

    std::shared_ptr<qnDocWindow> _window = qnDocWindow::New();
    Opened _opened;
};

} // namespace bench
