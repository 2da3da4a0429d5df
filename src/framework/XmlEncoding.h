#pragma once

#include "framework/Exceptions.h"

#include <QByteArray>
#include <QString>

namespace framework {

// An XML file whose declaration names an encoding that cannot be decoded here.
class XmlEncodingException : public XmlException {
public:
    explicit XmlEncodingException(QString encoding)
        : XmlException(QStringLiteral("The text encoding \"%1\" cannot be decoded").arg(encoding)),
          _encoding(std::move(encoding)) {}
    QString ClassName() const override { return QStringLiteral("XmlEncodingException"); }
    // The name as the declaration gives it.
    const QString& Encoding() const { return _encoding; }

private:
    QString _encoding;
};

// The text of an XML file, without a byte order mark. The encoding is the one a byte order mark
// names; else UTF-16 or UTF-32 when the zero bytes around the first character show it; else
// the one the XML declaration names, or UTF-8 when it names none. A declaration that does not
// read as itself in the encoding it names (UTF-16 named in a file of single bytes, say) names
// the wrong one, and so does one whose bytes are not that encoding but are UTF-8: both are read
// as UTF-8. Bytes that are no character of the encoding read as U+FFFD. Raises
// XmlEncodingException when the declaration names an encoding that cannot be decoded.
QString DecodeXmlBytes(const QByteArray& bytes);

} // namespace framework
