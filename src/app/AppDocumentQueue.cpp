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
    return Queue(files, QueuedDocument::Event::New);
}

bool App::QueueHandedDocuments(const QStringList& files) {
    return Queue(files, QueuedDocument::Event::Reopen);
}

bool App::Queue(const QStringList& files, QueuedDocument::Event withoutFiles) {
    // A program on its way out would drop them: the start that brought them runs on its own.
    if (_quitting)
        return false;
    if (files.isEmpty())
        _queuedDocuments.push_back({withoutFiles, {}});
    for (const QString& file : files)
        _queuedDocuments.push_back({QueuedDocument::Event::Open, file});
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
    {
        // Files handed over together that do not open are told of in one alert, not one each.
        const QScopedValueRollback gathering(_gatherRefusals, true);
        RunEachQueuedDocument();
    }
    ReportRefusals();
}

void App::RunEachQueuedDocument() {
    while (!_queuedDocuments.empty() && !_quitting) {
        const QueuedDocument next = std::move(_queuedDocuments.front());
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
    }
}
