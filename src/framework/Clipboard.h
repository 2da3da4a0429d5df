#pragma once

#include "framework/Picture.h"

#include <QByteArray>
#include <QString>
#include <memory>

class QMimeData;

namespace framework {

// The system clipboard as one use of it sees it: read what is there, or put several kinds of
// content there together. Writes collect in the object and reach the system clipboard when it
// is closed (Close or destruction), all at once, replacing what it held: a copy that puts
// raw data and text there leaves both. Raw data is named by a MIME type.
class Clipboard {
public:
    Clipboard();
    ~Clipboard();
    Clipboard(const Clipboard&) = delete;
    Clipboard& operator=(const Clipboard&) = delete;

    bool RawDataAvailable(const QString& mimeType) const;
    // Empty when there is no such data.
    QByteArray RawData(const QString& mimeType) const;
    void AddRawData(const QByteArray& data, const QString& mimeType);

    bool PictureAvailable() const;
    // Nil when the clipboard holds no picture.
    PicturePtr Picture() const;
    // Nil puts nothing there.
    void SetPicture(const PicturePtr& picture);

    // Plain text of its own (addresses alone do not count).
    bool TextAvailable() const;
    QString Text() const;
    void SetText(const QString& text);
    // Addresses as a list of URLs (text/uri-list), beside the text.
    bool UrlAvailable() const;
    // The first address, in its full form ("file:///home/a.txt"); empty when none.
    QString Url() const;
    void SetUrl(const QString& address);

    // Hands what was written to the system clipboard; a clipboard nothing was written to
    // leaves the system's content alone.
    void Close();

private:
    const QMimeData* Current() const;
    QMimeData& Pending();

    std::unique_ptr<QMimeData> _pending;
};

} // namespace framework
