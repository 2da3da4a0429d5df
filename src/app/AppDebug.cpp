// The Debug menu's memory census.
#include "app/App.h"

#include "framework/Object.h"
#include "framework/Window.h"
#include "services/diagnostics/HwDebugDialog.h"
#include "services/diagnostics/HwQlLib0904.h"
#include "services/diagnostics/HwTrace.h"
#include "services/editfield/HwEditField.h"

#include <malloc.h>

namespace {
// Works on a copy, so the remembered lists keep their blanks. Only the space character goes:
// "qnNode, HwSprite" becomes "qnNode,HwSprite", while a tab would stay.
QString WithoutBlanks(QString text) {
    return text.remove(QLatin1Char(' '));
}
} // namespace

std::size_t App::MemoryInUse() {
    // Bytes handed out by malloc and not yet freed. Large blocks that glibc maps separately are
    // counted in another field and do not show here.
    return mallinfo2().uordblks;
}

void App::DoDebug(const QString& command) {
    (void)command;
    // Static, so the lists typed last come back the next time in the same run.
    static QString lastCheckClasses = QStringLiteral(
        "qnDocWindow, qnMainCanvas, qnMainCanvasOperator, HwUndoCommand, _hwDictionary, _hwArrayObject, "
        "qnNode, "
        "HwSprite, HwSpriteGroup, qnControlBox, __Picture, XmlDocument, HwCallback, __HwMenuItem, __HwTimer, "
        "__qnElement, __qnElementGroup");
    static QString lastFindClasses = QStringLiteral("HwSprite, HwSpriteGroup, qnNode");

    const auto dialog = std::make_shared<HwDebugDialog>();
    dialog->ef(0)->SetText(lastCheckClasses);
    dialog->ef(1)->SetText(lastFindClasses);
    // The hook stands in for the modal dialog and has to set result itself: anything but OK ends
    // the command.
    if (debugDialogAnswer)
        debugDialogAnswer(*dialog);
    else
        dialog->ShowModal();
    if (dialog->result.compare(QStringLiteral("OK"), Qt::CaseInsensitive) != 0) {
        dialog->Close();
        return;
    }
    // Taken over only after OK, so a cancelled dialog leaves the earlier lists as they were.
    lastCheckClasses = dialog->ef(0)->Text();
    lastFindClasses = dialog->ef(1)->Text();
    dialog->Close();

    HwQlLib0904::HwDebugClasses(WithoutBlanks(lastCheckClasses));
    HwTrace::HwTrace(QStringLiteral("[System]"));
    // Whole kilobytes, rounded down: 2047 bytes show as 1KB.
    HwTrace::HwTrace(QStringLiteral("-- Memory used = ") + QString::number(MemoryInUse() / 1024) +
                     QStringLiteral("KB"));
    HwTrace::HwTrace(QStringLiteral("-- Window count = ") +
                     QString::number(framework::Window::WindowCount()));
    for (int i = 0; i < 3; ++i)
        HwTrace::HwTrace(QString());
    const QString findList = WithoutBlanks(lastFindClasses);
    // The walk does not let other events run between objects: one released meanwhile would
    // leave the list pointing at nothing.
    std::vector<const framework::Object*> objects;
    framework::Object::ForEachLiveObject(
        [&](const framework::Object& object) { objects.push_back(&object); });
    // The list is complete before the search begins, so objects that the search itself creates are
    // not searched.
    for (const framework::Object* object : objects)
        HwQlLib0904::HwFindReference(object, findList, 0);
}

framework::Variant App::DoMutex(const std::shared_ptr<framework::FolderItem>& file) {
    (void)file;
    return {};
}
