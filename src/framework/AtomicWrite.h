#pragma once

#include <QByteArray>
#include <QString>

namespace framework {

// The one way the program writes a file: the bytes go whole to a temporary file beside the
// target, which is then renamed over it. A write that fails leaves the previous file as it
// was and raises IOException naming the path and the system's reason ("No space left on
// device"). A missing folder is not created, except the Preferences folder, which comes into
// being with the first file written into it. A link is followed: the file it names is
// replaced. Where the file system allows, the bytes go to a file without a name, which a write
// killed part way takes with it; whole, or from the start elsewhere, the temporary file has a
// hidden name of its own (".map.quor.quorlane-save-" with the writer's process number and six
// random characters). A write that succeeds removes those of the same target that writes
// killed before their rename left behind, and nothing else.
void WriteFileAtomically(const QString& path, const QByteArray& bytes);

} // namespace framework
