#pragma once

#include "framework/Exceptions.h"
#include "framework/FolderItem.h"

#include <QString>
#include <cstdint>
#include <optional>

// Whether the tessels that opening a document or a paste would build fit into the memory there
// is: what is too large is refused before its tessels are built, instead of growing until the
// system ends the program.
namespace qnDocumentMemory {

// What a tessel takes while a document opens, drawn in its first frame: measured by opening
// outlines of 10,000 to 100,000 tessels in trees and in flat lists, the largest figure (one long
// list of top tessels) and a margin.
constexpr std::int64_t kBytesPerTessel = 24 * 1024;
// What a pasted tessel takes, with its undo step, once the window has drawn it, and what a save
// of the map then takes on top, so that a map that took a paste can still be saved: measured by
// pasting 100,000 lines and 100,000 copied tessels onto new maps (6.7 and 7.3 KB of address
// space each) and saving 350,000 pasted lines (2.9 KB each while it writes), and rounded up. A
// paste draws only the tessels in view, where the open of a small map draws them all.
constexpr std::int64_t kBytesPerPastedTessel = 10 * 1024;

// A document that cannot be opened in the memory available. Its message is for the user.
using framework::RuntimeException;
QUORLANE_DECLARE_EXCEPTION(TooLargeException, RuntimeException)

// Raises TooLargeException, naming the file and the tessel count, when that many tessels need
// more than availableBytes; an unknown amount (nullopt) refuses nothing.
void CheckFits(const framework::FolderItemPtr& file, std::int64_t tessels,
               std::optional<std::int64_t> availableBytes);

// Why a paste of that many tessels, holding textBytes of text between them, does not fit into
// availableBytes, for the user: "<what>をペーストするには約 ... のメモリが必要ですが、使える
// メモリは約 ... です。", what being the count's caption with %1 for the count; nothing when it
// fits or the amount is unknown.
std::optional<QString> PasteShortfall(const QString& what, std::int64_t tessels, std::int64_t textBytes,
                                      std::optional<std::int64_t> availableBytes);

} // namespace qnDocumentMemory
