#pragma once

#include <QString>

namespace framework {
class XmlNode;
}

// The references that find a linked file again when its document moves with it: the
// platform's reference relative to the document file ("<name>.saveInfo", Base64 in lines of
// 76 characters) and the address relative to the document's folder ("<name>.saveInfo2").
// Both exist only while a document body is written or read (App.saveInfoBase).
namespace qnFileReferences {

// Writes both references of value under name, when a document is being written and value
// resolves to a file-system item.
void Write(framework::XmlNode& el, const QString& name, const QString& value);

// The URL of the item that the references of a document being read lead to, when it
// exists; otherwise fallback. When the platform reference leads to a missing item, the
// relative address is not tried.
QString Read(const framework::XmlNode& el, const QString& name, const QString& fallback);

} // namespace qnFileReferences
