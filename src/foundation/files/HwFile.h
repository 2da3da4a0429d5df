#pragma once

#include "framework/FolderItem.h"

#include <QString>
#include <memory>

class HwINIObject;

// Finding resources by path, and reading and writing whole text files.
namespace HwFile {

// The item a resource path names, existing or not: a "/"-separated path relative to the
// application's folder, or a text holding "file://" that is a file URL in itself. Components
// may be written plain or percent-encoded; "%SystemVolume%" stands for the start-up volume.
// Nil when the path names nothing reachable, and for an address of another scheme
// ("http://...", "mailto:..."), which is no file.
framework::FolderItemPtr HwGetFolderItem(const QString& path);

// The whole file read as UTF-8; empty for a nil or missing file. IOException for a folder or
// an unreadable file.
QString HwOpenAsText(const framework::FolderItemPtr& file);

// Replaces the file's content with the text (as UTF-8). The new text is written beside the
// file and renamed over it, so a failed write leaves the old file as it was and raises
// IOException. A nil file does nothing; the Mac codes are kept on the item only.
void HwSaveAsText(const framework::FolderItemPtr& file, const QString& text, const QString& macType,
                  const QString& macCreator);

// The name without its last "." and what follows it.
QString HwGetNameBody(const framework::FolderItemPtr& file);
// "." and what follows the last "." of the name, or empty when the name holds no ".".
QString HwGetNameExt(const framework::FolderItemPtr& file);

// A new INI object read from the file; nil for a nil file.
std::shared_ptr<HwINIObject> HwOpenAsINI(const framework::FolderItemPtr& file);

} // namespace HwFile
