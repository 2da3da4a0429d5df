#pragma once

#include <QByteArray>
#include <QString>

namespace framework {

// The one way the program writes a file: the bytes go whole to a temporary file beside the
// target, which is then renamed over it. A write that fails leaves the previous file as it
// was and raises IOException naming the path and the system's reason ("No space left on
// device"). A missing folder is not created, except the Preferences folder, which comes into
// being with the first file written into it. A write that succeeds removes the temporary
// files that earlier writes of the same target left behind when they were killed.
void WriteFileAtomically(const QString& path, const QByteArray& bytes);

} // namespace framework
