#pragma once

#include "framework/Object.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace framework {

// A kind of file: a name ("Image/Jpeg"), its extensions (".jpg;.jpeg", each with its ".")
// and the Mac type and creator codes, which are kept but mean nothing on Linux.
// Converting a type to text gives its name and makes it known to the file dialogs.
class FileType : public Object {
public:
    QString ClassName() const override { return QStringLiteral("FileType"); }

    QString Name;
    QString Extensions;
    QString MacType;
    QString MacCreator;

    // The name; registers the type with the file dialogs on the first call.
    QString ToString();

    // The extensions without their ".", as "jpg", "jpeg".
    QStringList ExtensionList() const;

    // The Qt name filters ("Image/Jpeg (*.jpg *.jpeg)") of the known types named in a
    // ";"-joined list of type names, in that order; names not known are left out.
    static QStringList DialogFilters(const QString& typeNames);
    // The patterns ("*.jpg") of the same types' extensions, each once, in that order.
    static QStringList DialogPatterns(const QString& typeNames);

private:
    bool _known = false;
};

using FileTypePtr = std::shared_ptr<FileType>;

} // namespace framework
