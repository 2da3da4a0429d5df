#pragma once

#include "framework/FolderItem.h"

#include <QtGlobal>
#include <cstdint>

namespace framework {

// Whether two items name one file: the same device and inode when both exist (a symbolic link,
// a path through a linked folder and a hard link all name the file they lead to), else the same
// path once the links of its folders are resolved.
bool IsSameFile(const FolderItem& a, const FolderItem& b);

// What a file was at one moment, to tell whether another program changed it since: where it lies
// (device and inode: a file replaced by renaming another over it is a new inode), its size, the
// time it was last written and the time its inode last changed (which moves on with every write,
// rename and change of its times, and which no program can set back); or that there was none.
struct FileStamp {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    bool operator==(const FileStamp&) const = default;
};
FileStamp StampOf(const FolderItem& item);

// Whether the file stamped now is the one stamped then, unwritten since, wherever it was moved or
// linked meanwhile: the same inode, size and time of writing (a rename moves on only the change
// time). A file written since, or another one that took over a freed inode, is not.
bool IsUnwrittenSince(const FileStamp& then, const FileStamp& now);

} // namespace framework
