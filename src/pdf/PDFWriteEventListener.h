#pragma once

class PDFDocumentException;

// Progress and failure of a write.
class PDFWriteEventListener {
public:
    virtual ~PDFWriteEventListener() = default;
    // The fraction written; True cancels the write.
    virtual bool WriteProgress(double fraction) = 0;
    virtual void WriteFailed(const PDFDocumentException& error) = 0;
};
