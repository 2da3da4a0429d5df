#pragma once

#include "framework/Exceptions.h"
#include "framework/FolderItem.h"

#include <cstdint>
#include <optional>

// Whether the tessels of a document being opened fit into the memory there is: a document too
// large is refused before its tessels are built, instead of growing until the system ends the
// program.
namespace qnDocumentMemory {

// What a tessel takes while a document opens, drawn in its first frame: measured by opening
// outlines of 10,000 to 100,000 tessels in trees and in flat lists, the largest figure (one long
// list of top tessels) and a margin.
constexpr std::int64_t kBytesPerTessel = 24 * 1024;

// A document that cannot be opened in the memory available. Its message is for the user.
using framework::RuntimeException;
QUORLANE_DECLARE_EXCEPTION(TooLargeException, RuntimeException)

// Raises TooLargeException, naming the file and the tessel count, when that many tessels need
// more than availableBytes; an unknown amount (nullopt) refuses nothing.
void CheckFits(const framework::FolderItemPtr& file, std::int64_t tessels,
               std::optional<std::int64_t> availableBytes);

} // namespace qnDocumentMemory
