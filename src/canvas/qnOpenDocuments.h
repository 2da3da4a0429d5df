#pragma once

namespace framework {
class FolderItem;
} // namespace framework
class qnMainCanvas;
class qnMapWindow;

// The documents open in windows, found by the file they were read from or saved to, wherever
// that file was moved since.
namespace qnOpenDocuments {

// The window whose document is that file, however the path names it (a link, a linked folder, a
// hard link) and under whatever name it was moved to, leaving out the window of the canvas
// except; nil when no window has it open.
qnMapWindow* Showing(const framework::FolderItem& file, const qnMainCanvas* except = nullptr);

} // namespace qnOpenDocuments
