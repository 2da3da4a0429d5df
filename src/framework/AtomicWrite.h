#pragma once

#include <QByteArray>
#include <QString>

namespace framework {

// The one way the program writes a file: the bytes go whole to a temporary file beside the
// target, which is then renamed over it. A write that fails leaves the previous file as it
// was and raises IOException naming the path and the system's reason ("No space left on
// device"). A missing folder is not created, except the Preferences folder, which comes into
// being with the first file written into it. A link is followed: the file it names is
// replaced. The temporary file has a hidden name of its own (".map.quor.quorlane-save-" with
// the writer's process number and six random characters); a write that succeeds removes those
// of the same target that writes killed before their rename left behind, and nothing else.
void WriteFileAtomically(const QString& path, const QByteArray& bytes);

} // namespace framework
