// Opening a document as the Open command does, from a file of the own format or a plain OPML
// outline (the first byte picks the file name), on a new canvas each time, then saving it back.
#include "DocumentOpenRefusal.h"
#include "FuzzSupport.h"

#include "canvas/qnMainCanvas.h"
#include "framework/FolderItem.h"

#include <QCoreApplication>
#include <QWidget>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Start();
    if (size < 1)
        return 0;
    static const char* const names[] = {"input.quor", "input.opml", "input"};
    const QString name = QString::fromLatin1(names[data[0] % 3]);
    const QString path = fuzzsupport::WriteFile(name, fuzzsupport::Bytes(data + 1, size - 1));
    const auto file = framework::FolderItem::FromNativePath(path);

    // A document opens once into a new canvas, as a new document window has.
    QWidget window;
    window.resize(916, 616);
    auto* canvas = new qnMainCanvas(&window); // owned by window
    canvas->setGeometry(0, 0, 900, 600);
    canvas->InitCanvas();
    canvas->Init();
    // What the program's open refuses with a reason (an empty file, text that is no XML) is no
    // fault; a document that opens must save.
    const bool read =
        fuzzsupport::OpenRefusingUnreadableFiles([&] { return canvas->FileOpen(file, data[0] % 2 == 1); });
    if (read)
        canvas->FileSave(framework::FolderItem::FromNativePath(path + QStringLiteral(".saved.quor")));
    canvas->Destroy();
    // The event loop turns between documents, as in the program: the windows the open closed
    // (its progress window) go now, while Qt stands, and not at the exit after Qt's own parts.
    QCoreApplication::processEvents();
    return 0;
}
