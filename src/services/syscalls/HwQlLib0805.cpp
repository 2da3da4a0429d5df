/*
 * Answers window, screen and pointer calls by passing them to HwWindow, framework and kit, keeping
 * two answers in function statics.
 */
#include "services/syscalls/HwQlLib0805.h"

#include "framework/Exceptions.h"
#include "framework/Screens.h"
#include "framework/Thread.h"
#include "kit/SystemCalls.h"
#include "services/alerts/HwWindow.h"

namespace HwQlLib0805 {

namespace {
constexpr std::int32_t kJapanese = 11;
constexpr std::int32_t kNotAsked = -1;
} // namespace

framework::Window* HwGetFrontWindow(bool visibleOnly) {
    return HwWindow::HwGetFrontWindow(nullptr, visibleOnly);
}

HwRectPtr HwGetAllScreenBounds() {
    static HwRectPtr bounds;
    // Screens attached or moved after the first call leave the result unchanged.
    if (bounds)
        return bounds;
    HwRectPtr all = HwRect::New(0, 0, 0, 0);
    for (int i = 0; i < framework::Screens::ScreenCount(); ++i) {
        framework::LoopYield();
        const QRect screen = framework::Screens::Screen(i);
        // QRect::right() is one less than left plus width: a screen at 0, 1920 wide, must end at
        // 1920.
        all = all->GetUnion(HwRect::New(screen.left(), screen.top(), screen.left() + screen.width(),
                                        screen.top() + screen.height()));
    }
    // Stored only when complete, so a call arriving during LoopYield gets no partial union.
    bounds = all;
    return bounds;
}

bool HwIsPackageM(const framework::FolderItemPtr& item) {
    return kit::IsPackage(framework::CheckNotNil(item, "folder item")->NativePath());
}

void HwMoveMouse(std::int32_t x, std::int32_t y) {
    kit::MouseMove(x, y);
}

bool HwIsOSJapaneseM() {
    static std::int32_t code = kNotAsked;
    // An answer of -1 would be asked for again.
    if (code == kNotAsked)
        code = kit::SystemScriptLanguage();
    return code == kJapanese;
}

} // namespace HwQlLib0805
