/*
 * Reads from the system clipboard and gathers writes in a separate pending set until Close hands
 * them over. The reading methods go through Current and the writing ones through Pending, so text
 * set here is not seen by Text before Close. The pending set is created by the first write, and
 * its absence tells Close that there is nothing to hand over.
 */
#include "framework/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QUrl>

namespace framework {

Clipboard::Clipboard() = default;

Clipboard::~Clipboard() {
    Close();
}

// The result belongs to Qt and can be replaced when the clipboard changes, so callers fetch it
// anew and do not keep it. It may be null.
const QMimeData* Clipboard::Current() const {
    const QClipboard* system = QGuiApplication::clipboard();
    return system ? system->mimeData(QClipboard::Clipboard) : nullptr;
}

QMimeData& Clipboard::Pending() {
    if (!_pending)
        _pending = std::make_unique<QMimeData>();
    return *_pending;
}

bool Clipboard::RawDataAvailable(const QString& mimeType) const {
    const QMimeData* data = Current();
    return data && data->hasFormat(mimeType);
}

QByteArray Clipboard::RawData(const QString& mimeType) const {
    const QMimeData* data = Current();
    return data ? data->data(mimeType) : QByteArray();
}

void Clipboard::AddRawData(const QByteArray& data, const QString& mimeType) {
    Pending().setData(mimeType, data);
}

bool Clipboard::PictureAvailable() const {
    const QMimeData* data = Current();
    return data && data->hasImage();
}

PicturePtr Clipboard::Picture() const {
    const QMimeData* data = Current();
    if (!data || !data->hasImage())
        return nullptr;
    const QImage image = qvariant_cast<QImage>(data->imageData());
    // Data can be announced as an image and still fail to convert; that also counts as no picture.
    return image.isNull() ? nullptr : Picture::FromImage(image);
}

void Clipboard::SetPicture(const PicturePtr& picture) {
    // A null picture must not reach Pending, since even an empty pending set would replace the
    // system's content at Close.
    if (picture)
        Pending().setImageData(picture->ToImage());
}

bool Clipboard::TextAvailable() const {
    const QMimeData* data = Current();
    // Plain text of its own: Qt also counts a list of addresses as text.
    return data && data->hasFormat(QStringLiteral("text/plain"));
}

QString Clipboard::Text() const {
    const QMimeData* data = Current();
    return data ? data->text() : QString();
}

void Clipboard::SetText(const QString& text) {
    Pending().setText(text);
}

bool Clipboard::UrlAvailable() const {
    const QMimeData* data = Current();
    return data && data->hasUrls() && !data->urls().isEmpty();
}

QString Clipboard::Url() const {
    const QMimeData* data = Current();
    if (!data || !data->hasUrls() || data->urls().isEmpty())
        return {};
    // The encoded form keeps the address free of spaces: a file named "a b.txt" ends in
    // "a%20b.txt".
    return data->urls().constFirst().toString(QUrl::FullyEncoded);
}

void Clipboard::SetUrl(const QString& address) {
    Pending().setUrls({QUrl(address)});
}

void Clipboard::Close() {
    if (!_pending)
        return;
    QClipboard* system = QGuiApplication::clipboard();
    if (system)
        system->setMimeData(_pending.release(), QClipboard::Clipboard);
    _pending.reset();
}

} // namespace framework
