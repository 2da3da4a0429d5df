#pragma once

#include <QByteArray>
#include <QString>

namespace framework {

// The one way the program writes a file: the bytes go whole to a temporary file beside the
// target, which is then renamed over it. A write that fails leaves the previous file as it
// was and raises IOException. A missing folder is not created, except the Preferences folder,
// which comes into being with the first file written into it.
void WriteFileAtomically(const QString& path, const QByteArray& bytes);

} // namespace framework
