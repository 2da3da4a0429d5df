#include "TestSupport.h"

#include <QDir>

namespace testsupport {

QString FixturePath(const QString& name) {
    return QDir(QStringLiteral(QUORLANE_FIXTURES)).filePath(name);
}

QString BuildPath(const QString& name) {
    QDir dir(QStringLiteral(QUORLANE_BUILD_DIR));
    dir.mkpath(QStringLiteral("test-output"));
    return dir.filePath(QStringLiteral("test-output/") + name);
}

} // namespace testsupport
