#pragma once

#include "framework/FileType.h"
#include "framework/FolderItem.h"

#include <QString>
#include <vector>

// The registry of file types, searched from the newest registration to the oldest.
namespace HwFileType {

// Registers the thirteen library types, making them first when HwFileTypes has not.
void Init();
// Registers a type as the newest; a type already registered gets a second entry.
void AppendType(const framework::FileTypePtr& type);

// The name of the newest single type whose extensions hold the file's extension (combined
// types, whose names end in "all", never answer), or empty.
QString HwGetFileType(const framework::FolderItemPtr& file);
// Whether the file's type name contains the text; False for a file without type.
bool HwFileTypeContains(const framework::FolderItemPtr& file, const QString& text);
// The newest type whose name contains the text (an empty text: the newest type), or nil.
framework::FileTypePtr HwFindFileType(const QString& text);
// The names, newest first and joined by ";", of the single types whose kind or subkind
// equals the text ("image", "Opml" ...), for an open-file dialog.
QString HwGetFileTypeFilter(const QString& text);

// The registered types, newest first.
const std::vector<framework::FileTypePtr>& RegisteredTypes();
// Empties the registry, as at program start. The program never calls it; tests do.
void ResetRegistry();

} // namespace HwFileType
