// The one floating edit window: made, finished and closed on behalf of the canvases.
#include "app/App.h"

#include "dialogs/qnEditWindow.h"
#include "foundation/HwDictionary.h"
#include "framework/Text.h"
#include "services/alerts/HwSystem.h"

#include <algorithm>

using framework::TextEquals;

void App::DoEditWin(const QString& command) {
    if (TextEquals(command, u"Close")) {
        if (!EditWin)
            return;
        // An edit still open at quit is dropped: the closing must not hand a half-typed text on.
        EditWin->SetEditCallback(nullptr);
        EditWin->DoResize(QStringLiteral("Get"));
        const auto size = HwSystem::HwResult.ObjectAs<HwDictionary>();
        if (size) {
            SetPrefValue(QStringLiteral("EditWin_width"), size->Value(QStringLiteral("width")));
            SetPrefValue(QStringLiteral("EditWin_height"), size->Value(QStringLiteral("height")));
        }
        EditWin->Destroy();
        EditWin->Close();
        EditWin.reset();
    } else if (TextEquals(command, u"Open")) {
        // There is one edit window: one that is still there (the closing of a single document
        // window was cancelled) is used again, with its size and any edit it shows.
        if (EditWin)
            return;
        EditWin = qnEditWindow::New();
        const framework::Variant width = PrefValue(QStringLiteral("EditWin_width"));
        if (width.IsNil() || width.StringValue().isEmpty())
            return;
        const double height = std::min(PrefValue(QStringLiteral("EditWin_height")).DoubleValue(), 400.0);
        EditWin->DoResize(QStringLiteral("Set"), width.IntegerValue(), framework::Variant(height));
    } else if (TextEquals(command, u"Finish")) {
        if (EditWin && EditWin->Visible())
            EditWin->Finish();
    }
}
