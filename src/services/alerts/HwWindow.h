#pragma once

#include <QString>
#include <cstdint>
#include <memory>

namespace framework {
class MessageDialog;
class Window;
} // namespace framework

// The message dialog with up to three buttons and the front-window lookup.
namespace HwWindow {

// The title of every dialog that HwDialog shows.
extern QString kDefaultDialogTitle;

// The dialog HwDialog shows, made but not shown: "¥r" turned into line ends, a message of
// several paragraphs split into message and explanation when the explanation is empty,
// "Cancel" captions in Japanese, the buttons and their default marks set.
std::shared_ptr<framework::MessageDialog> HwMakeDialog(const QString& message, const QString& explanation,
                                                       const QString& caption1, const QString& caption2,
                                                       const QString& caption3, std::int32_t icon,
                                                       std::int32_t defaultButton);

// Shows the dialog modally over the window (which may be null) and answers the caption of the
// button pressed. caption1 is the action button, caption2 the cancel button, caption3 the
// alternate action button.
QString HwDialog(framework::Window* window, const QString& message, const QString& explanation,
                 const QString& caption1, const QString& caption2, const QString& caption3, std::int32_t icon,
                 std::int32_t defaultButton);

// HwDialog with the action button as the default.
QString HwDialogWithin(framework::Window* window, const QString& message, const QString& explanation,
                       const QString& caption1, const QString& caption2, const QString& caption3,
                       std::int32_t icon);

// The frontmost visible window, or with visibleOnly False the frontmost of all; null when none.
// The window argument plays no part.
framework::Window* HwGetFrontWindow(framework::Window* window, bool visibleOnly);

} // namespace HwWindow
