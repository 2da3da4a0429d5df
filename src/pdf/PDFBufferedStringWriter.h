#pragma once

#include "framework/Writeable.h"
#include "pdf/StringBuffer.h"

// The sink that collects a whole PDF file in memory, for a file wanted as one string.
class PDFBufferedStringWriter : public framework::Writeable {
public:
    void Write(const QByteArray& bytes) override { mBuffer.Append(bytes); }
    void Write(const framework::EncodedString& text) { mBuffer.Append(text); }
    void Flush() override {}
    bool WriteError() const override { return false; }
    // Everything written so far, labelled (not converted) with the encoding; kNone: UTF-8.
    framework::EncodedString DataString(int encoding = framework::TextEncoding::kNone) const;

protected:
    StringBuffer mBuffer;
};
