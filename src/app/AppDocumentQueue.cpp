// The document events of this start and of later starts, run one after the other from the
// event loop.
#include "app/App.h"

#include "framework/FolderItem.h"
#include "framework/UnhandledException.h"

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <QTimer>

App::OpenUnderWay::OpenUnderWay(App& counted) : app(counted) {
    ++app._opensUnderWay;
}

App::OpenUnderWay::~OpenUnderWay() {
    if (--app._opensUnderWay == 0)
        app.ScheduleQueuedDocuments();
}

bool App::QueueStartDocuments(const QStringList& files) {
    return Queue(files, QueuedDocument::Event::New, {}, std::nullopt);
}

bool App::QueueHandedDocuments(const QStringList& files, std::function<void()> opened,
                               const QByteArray& startupId) {
    return Queue(files, QueuedDocument::Event::Reopen, std::move(opened), startupId);
}

bool App::Queue(const QStringList& files, QueuedDocument::Event withoutFiles, std::function<void()> opened,
                std::optional<QByteArray> handedBy) {
    // A program on its way out would drop them: the start that brought them runs on its own.
    if (_quitting)
        return false;
    if (files.isEmpty())
        _queuedDocuments.push_back({withoutFiles, {}, {}, {}});
    for (const QString& file : files)
        _queuedDocuments.push_back({QueuedDocument::Event::Open, file, {}, {}});
    _queuedDocuments.back().opened = std::move(opened);
    _queuedDocuments.back().handedBy = std::move(handedBy);
    ScheduleQueuedDocuments();
    return true;
}

void App::ScheduleQueuedDocuments() {
    if (_queueScheduled || _quitting || _queuedDocuments.empty())
        return;
    _queueScheduled = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [this] {
        _queueScheduled = false;
        RunQueuedDocuments();
    });
}

void App::RunQueuedDocuments() {
    // An open under way runs the event loop; the queue goes on once it is over.
    if (_opensUnderWay > 0)
        return;
    const OpenUnderWay running(*this);
    std::vector<std::function<void()>> opened;
    {
        // Files handed over together that do not open are told of in one alert, not one each.
        const QScopedValueRollback gathering(_gatherRefusals, true);
        opened = RunEachQueuedDocument();
    }
    ReportRefusals();
    // Only now are the starts that brought them told: a program that ended before would have
    // lost them, and the start opens them itself instead.
    for (const auto& tell : opened)
        tell();
}

std::vector<std::function<void()>> App::RunEachQueuedDocument() {
    std::vector<std::function<void()>> opened;
    while (!_queuedDocuments.empty() && !_quitting) {
        QueuedDocument next = std::move(_queuedDocuments.front());
        _queuedDocuments.pop_front();
        framework::CatchAtEventBoundary([&] {
            switch (next.event) {
            case QueuedDocument::Event::New:
                Event_NewDocument();
                break;
            case QueuedDocument::Event::Open:
                // A path that names no file (not absolute) opens nothing; as the first event it
                // still starts the program.
                if (const auto file = framework::FolderItem::FromNativePath(next.path))
                    Event_OpenDocument(file);
                else
                    Event_NewDocument();
                break;
            case QueuedDocument::Event::Reopen:
                Event_HandleAppleEvent(QStringLiteral("aevt"), QStringLiteral("rapp"));
                break;
            }
        });
        // The window that the start brought forward gets the keys too, also where another window
        // of the program has them.
        if (next.handedBy)
            framework::CatchAtEventBoundary([&] { BringFrontForward(*next.handedBy); });
        if (next.opened)
            opened.push_back(std::move(next.opened));
    }
    return opened;
}
