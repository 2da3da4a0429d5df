#pragma once

#include <QString>

// Shared helpers of the test programs.
namespace testsupport {

// Path of a file under tests/fixtures.
QString FixturePath(const QString& name);
// Path inside the build folder, where tests leave pictures to look at.
QString BuildPath(const QString& name);

} // namespace testsupport
