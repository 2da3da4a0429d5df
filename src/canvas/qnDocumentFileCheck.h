#pragma once

#include "framework/FolderItem.h"

// Whether a file handed to the open can be read as a document at all, told before it is read:
// the reader would take a missing or empty file for text that is no XML and say nothing of why.
namespace qnDocumentFileCheck {

// Raises IOException, with the reason for the user, for a file that is missing, a folder, no
// regular file (a FIFO, a device, a socket), unreadable, empty or larger than the readers take.
void CheckReadable(const framework::FolderItemPtr& file);

} // namespace qnDocumentFileCheck
