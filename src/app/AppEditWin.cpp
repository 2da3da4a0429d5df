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
        EditWin->cb.reset();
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
        // A window left from a cancelled close is replaced; its edit, if any, ends first.
        if (EditWin) {
            DoEditWin(QStringLiteral("Finish"));
            EditWin->Destroy();
            EditWin->Close();
        }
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
