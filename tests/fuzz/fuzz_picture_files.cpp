// The picture file readers (PNG, JPEG, PDF, and whatever else the framework decodes), from
// a file whose name the first byte picks, and the in-memory PNG and JPEG decoders.
#include "FuzzSupport.h"

#include "foundation/files/HwFileTypes.h"
#include "framework/FolderItem.h"
#include "kit/JPEGCodec.h"
#include "kit/PNGCodec.h"
#include "sprites/HwPictureFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Start();
    if (size < 1)
        return 0;
    static const char* const names[] = {"input.png", "input.jpg", "input.pdf", "input.gif", "input.bmp"};
    const QByteArray bytes = fuzzsupport::Bytes(data + 1, size - 1);
    const QString path = fuzzsupport::WriteFile(QString::fromLatin1(names[data[0] % 5]), bytes);
    HwPicture::HwOpenAsPicture(framework::FolderItem::FromNativePath(path));
    kit::PNGStringToPicture(bytes, 0);
    kit::JPEGImport(bytes, true);
    return 0;
}
