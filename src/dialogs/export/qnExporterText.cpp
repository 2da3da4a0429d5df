/*
 * Turns a map's node tree into outline text in one of two layouts and saves it to the file the
 * user picks.
 */
#include "dialogs/export/qnExporter.h"

#include "canvas/qnMainCanvas.h"
#include "foundation/HwDictionaryPlus.h"
#include "foundation/HwPrefsManager.h"
#include "foundation/files/HwFileTypes.h"
#include "framework/Text.h"
#include "framework/WaitCursorGuard.h"
#include "model/qnAppContext.h"
#include "model/qnNode.h"

QString qnExporter::OutlineText(qnNode& root, const QString& form) {
    // Only "Dot" selects the dotted layout; other values of form fall to the one with dashes and
    // tabs.
    const bool outline = !framework::TextEquals(form, u"Dot");
    // The preference says whether to leave elements out, so its value is turned round here.
    const bool hasElements =
        !qnAppContext::Instance().PrefValue(QStringLiteral("System_TextCopyIgnoreElements")).BooleanValue();
    const auto options = HwDictionaryPlus::HwDic(
        QStringLiteral("prefix"), outline ? QStringLiteral("-") : QString(), QStringLiteral("indentChr"),
        outline ? QStringLiteral("\t") : QStringLiteral("."), QStringLiteral("isIndentRoot"), !outline,
        QStringLiteral("isIndentNote"), outline, QStringLiteral("hasElements"), hasElements);
    return root.ToString(options, 0);
}

void qnExporter::Text_Export(const QString& form) {
    qnMainCanvas* canvas = _GetTargetCanvas();
    if (!canvas)
        return;
    const auto file = _ChooseFile(*canvas, HwFileTypes::TextPlain());
    if (!file)
        return;
    // Created after the file has been chosen, so a cancelled dialog never shows the wait cursor.
    const framework::WaitCursorGuard wait;
    // The system's text encoding on this desktop is UTF-8, the file writer's own.
    _WriteText(file, OutlineText(*canvas->RootNode(), form), QStringLiteral("TEXT"), QStringLiteral("ttxt"));
}
