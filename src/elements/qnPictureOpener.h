#pragma once

#include "framework/FolderItem.h"
#include "framework/Picture.h"

// Hands an embedded picture to the system's viewer. The picture goes into a JPEG file of a
// folder that only the user can read, made once per run and removed when the program ends,
// so that neither other users nor a guessed name in the shared temporary folder can reach it.
namespace qnPictureOpener {

// Writes the picture at JPEG quality 100 and answers the file; nil when it could not be written.
framework::FolderItemPtr WriteTemporaryJpeg(const framework::PicturePtr& picture);

} // namespace qnPictureOpener
