#pragma once

#include "framework/Exceptions.h"

// The PDF writer's error: a content or font object that cannot write itself. The writer turns
// it into a failed write.
class PDFDocumentException : public framework::RuntimeException {
public:
    using RuntimeException::RuntimeException;
    QString ClassName() const override { return QStringLiteral("PDFDocumentException"); }
};
