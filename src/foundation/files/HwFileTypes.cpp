/*
 * Builds the library's file type objects and hands them out as shared pointers. They sit in one
 * static structure that Initialize fills and the getters read, so callers share the same objects.
 * HwFileType::Init runs Initialize itself when ImageGif is still nil, then registers what the
 * getters answer.
 */
#include "foundation/files/HwFileTypes.h"

namespace HwFileTypes {

namespace {

// HwFileType::Init looks at pImageGif alone to tell whether the whole set has been made, so the
// members must be filled together.
struct Properties {
    framework::FileTypePtr pImageGif, pImageJpeg, pImagePict, pImageTiff, pImagePng, pImageBmp, pTextPlain,
        pImagePhotoshop, pImagePdf, pTextOpml, pTextXml, pImageAll, pWindowsIcon;
};

Properties& Module() {
    static Properties properties;
    return properties;
}

// The extensions are one text, each with its leading dot and ";" between them; HwFileType searches
// that text as a whole and never splits it.
framework::FileTypePtr Make(const char* name, const char* extensions, const char* macType,
                            const char* macCreator) {
    auto type = std::make_shared<framework::FileType>();
    type->Name = QString::fromLatin1(name);
    type->Extensions = QString::fromLatin1(extensions);
    type->MacType = QString::fromLatin1(macType);
    type->MacCreator = QString::fromLatin1(macCreator);
    type->ToString();
    return type;
}

} // namespace

// A second call makes new objects; a registry filled before it goes on holding the old ones.
void Initialize() {
    Properties& p = Module();
    p.pImageGif = Make("Image/Gif", ".gif", "GIFf", "prvw");
    p.pImageJpeg = Make("Image/Jpeg", ".jpg;.jfif;.jpe;.jpeg", "JPEG", "prvw");
    p.pImagePict = Make("Image/Pict", ".pct;.pic;.pict", "PICT", "prvw");
    p.pImageTiff = Make("Image/Tiff", ".tiff;.tif", "TIFF", "prvw");
    p.pImagePng = Make("Image/Png", ".png", "PNGf", "prvw");
    p.pImageBmp = Make("Image/Bmp", ".bmp", "BMPf", "prvw");
    p.pTextPlain = Make("Text/Plain", ".txt", "TEXT", "ttxt");
    p.pImagePhotoshop = Make("Image/Photoshop", ".psd", "8BPS", "8BIM");
    // The space in "PDF " is part of the code: Macintosh type codes are four characters long.
    p.pImagePdf = Make("Image/Pdf", ".pdf", "PDF ", "prvw");
    p.pTextOpml = Make("Text/Opml", ".opml", "TEXT", "????");
    p.pTextXml = Make("Text/Xml", ".xml", "TEXT", "????");
    // This list is kept by hand: an extension added to one of the single image types must be added
    // here too. Image/Pdf is not covered by it.
    p.pImageAll =
        Make("Image/All", ".bmp;.gif;.jpg;.jfif;.jpe;.jpeg;.pct;.pic;.pict;.tiff;.tif;.png;.psd", "", "");
    // Its kind is "Windows", so a filter for "image" does not list it, while "windows" or "icon"
    // does.
    p.pWindowsIcon = Make("Windows/Icon", ".ico", "", "");
}

framework::FileTypePtr ImageGif() {
    return Module().pImageGif;
}
framework::FileTypePtr ImageJpeg() {
    return Module().pImageJpeg;
}
framework::FileTypePtr ImagePict() {
    return Module().pImagePict;
}
framework::FileTypePtr ImageTiff() {
    return Module().pImageTiff;
}
framework::FileTypePtr ImagePng() {
    return Module().pImagePng;
}
framework::FileTypePtr ImageBmp() {
    return Module().pImageBmp;
}
framework::FileTypePtr TextPlain() {
    return Module().pTextPlain;
}
framework::FileTypePtr ImagePhotoshop() {
    return Module().pImagePhotoshop;
}
framework::FileTypePtr ImagePdf() {
    return Module().pImagePdf;
}
framework::FileTypePtr TextOpml() {
    return Module().pTextOpml;
}
framework::FileTypePtr TextXml() {
    return Module().pTextXml;
}
framework::FileTypePtr ImageAll() {
    return Module().pImageAll;
}
framework::FileTypePtr WindowsIcon() {
    return Module().pWindowsIcon;
}

} // namespace HwFileTypes
