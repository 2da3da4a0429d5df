#pragma once

#include "framework/Picture.h"

#include <QString>
#include <memory>

class HwSlicePicture;
class qnBoxStyle;
namespace framework {
class FolderItem;
}

// The resource cache: pictures, nine-slice pictures and box styles by path, each file read once
// and the same object handed to every later caller. Keys are the paths as given, found without
// regard to case. Callers treat the objects as read-only.
namespace qnResManager {

// Empties the cache; objects already handed out stay alive with their holders.
void Init();

// The picture in the file at the path (a resource path or a "file://" address); nil, cached,
// when it is missing or unreadable.
framework::PicturePtr GetPicture(const QString& path);
// The nine-slice picture described by the file at the path; never nil.
std::shared_ptr<HwSlicePicture> GetSlicePicture(const QString& path);
// The box style of the ".box" file at the resource path; nil, not cached, when there is no
// such file. Box styles are named by documents, so only files inside the Resources folder are
// read: "file://" addresses, special folders ("@"), ".." and absolute paths answer nil.
std::shared_ptr<qnBoxStyle> GetBoxStyle(const QString& path);

// The file a document's box-style path names inside the Resources folder, or nil when the path
// could lead anywhere else.
std::shared_ptr<framework::FolderItem> ResourceFileInside(const QString& path);

} // namespace qnResManager
