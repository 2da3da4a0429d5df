/*
 * Picks a reader or writer for a picture file from the name of its type. Opening compares the
 * whole name with the few types that have a reader of their own and leaves the rest to the
 * framework's reader; saving looks for a word inside the name and shows an alert when nothing was
 * written. The list for the open dialogs is built from the same choice, so the branches that open
 * a file and the test behind that list have to change together.
 */
#include "sprites/HwPictureFiles.h"

#include "foundation/files/HwFileType.h"
#include "foundation/strings/HwString.h"
#include "framework/Application.h"
#include "framework/Exceptions.h"
#include "framework/Graphics.h"
#include "framework/Numbers.h"
#include "framework/PictureFile.h"
#include "framework/Text.h"
#include "kit/JPEGCodec.h"
#include "kit/PDFPageReader.h"
#include "kit/PNGCodec.h"
#include "kit/TIFFWriter.h"
#include "services/alerts/HwSystem.h"
#include "sprites/HwPicture.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace HwPicture {

namespace {

const framework::Color kBlack = framework::Color::RGB(0, 0, 0);
const framework::Color kWhite = framework::Color::RGB(255, 255, 255);
constexpr int kScreenDpi = 72;
constexpr int kTiffLZW = 5;

// Asking a picture for its mask makes one, so the mask is requested only when the file brought its
// own; a PNG without one stays a picture without a mask.
framework::PicturePtr OpenPNG(const QString& path) {
    const kit::PNGPicture png = kit::OpenAsPNG(path, 0);
    if (!png.Pict)
        return nullptr;
    framework::PicturePtr result = HwNewPicture(png.Width, png.Height, 32, false, kBlack, false, kBlack);
    result->GetGraphics().DrawPicture(*png.Pict, 0, 0);
    if (png.Mask)
        result->Mask()->GetGraphics().DrawPicture(*png.Mask, 0, 0);
    return result;
}

framework::PicturePtr OpenPDF(const QString& path) {
    const std::unique_ptr<kit::PDFPageReader> document = kit::PDFPageReader::Open(path);
    if (!document)
        return nullptr;
    std::optional<QSizeF> box = document->CropBox(1);
    // Written as a negation so that a size that is not a number is turned away too.
    if (!box || !(box->width() >= 1 && box->height() >= 1))
        return nullptr;
    // A page larger than any picture the program draws is rendered at the largest size.
    const double pixels = box->width() * box->height();
    if (pixels > double(framework::PictureFile::kMaxPicturePixels)) {
        // Logged before the scaling, so the entry shows the page's own size. Both sides then
        // shrink by the square root of the excess, which keeps the proportions: a page with four
        // times the allowed pixels has each side halved.
        HwSystem::HwLog(QStringLiteral("HwOpenAsPicture: PDF page scaled down from"), box->width(),
                        box->height());
        *box *= std::sqrt(double(framework::PictureFile::kMaxPicturePixels) / pixels);
    }
    framework::PicturePtr result = HwNewPicture(
        framework::ToInt32(box->width()), framework::ToInt32(box->height()), 32, true, kWhite, false, kBlack);
    // The box keeps its fractional size here, while the picture above has whole pixels.
    document->DrawPage(result->GetGraphics(), *box, 1);
    return result;
}

// Whether HwOpenAsPicture reads the type with a reader of its own rather than Qt's.
bool HasOwnReader(const QString& typeName) {
    // A type that HwOpenAsPicture branches on but this test lacks would vanish from the dialogs,
    // unless the framework's reader knows one of its extensions.
    return framework::TextEquals(typeName, u"image/png") || framework::TextEquals(typeName, u"image/pdf") ||
           framework::TextEquals(typeName, u"image/jpeg");
}

// The BMP writer; PICT has no writer on this system.
bool SaveWithPictureWriter(const QString& path, const framework::Picture& picture, const QString& typeName) {
    // PICT names come here as well; false sends the caller on to its failure alert.
    if (!HwString::HwContains(typeName, QStringLiteral("BMP")))
        return false;
    return framework::PictureFile::Write(path, picture.Image(), "bmp");
}

} // namespace

// When a type's own reader fails, its nil is the answer; the framework's reader is not tried after
// it.
framework::PicturePtr HwOpenAsPicture(const framework::FolderItemPtr& file) {
    if (!file || !file->Exists())
        return nullptr;
    const QString type = HwFileType::HwGetFileType(file);
    const QString path = file->NativePath();
    // The types of HasOwnReader.
    if (framework::TextEquals(type, u"image/png"))
        return OpenPNG(path);
    if (framework::TextEquals(type, u"image/pdf"))
        return OpenPDF(path);
    if (framework::TextEquals(type, u"image/jpeg"))
        return kit::OpenAsJPEG(path);
    // No movie importer on this system: the framework's picture reader has the last word.
    return framework::PictureFile::Read(path);
}

QString HwOpenablePictureTypes() {
    const QString names = HwFileType::HwGetFileTypeFilter(QStringLiteral("image"));
    QStringList openable;
    for (const QString& name : names.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const auto& types = HwFileType::RegisteredTypes();
        const auto type = std::find_if(types.begin(), types.end(), [&](const framework::FileTypePtr& t) {
            return framework::TextEquals(t->Name, name);
        });
        if (type == types.end())
            continue;
        const QStringList extensions = (*type)->ExtensionList();
        // One readable extension is enough to offer the type, even if its other extensions have no
        // reader.
        if (HasOwnReader(name) ||
            std::any_of(extensions.begin(), extensions.end(), framework::PictureFile::CanRead))
            openable << name;
    }
    return openable.join(QLatin1Char(';'));
}

void HwSaveAsPicture(const framework::FolderItemPtr& file, const framework::PicturePtr& picture,
                     const framework::FileTypePtr& fileType, std::int32_t quality) {
    framework::CheckNotNil(file, "file");
    framework::CheckNotNil(picture, "picture");
    framework::CheckNotNil(fileType, "file type");
    const QString name = fileType->Name;
    const QString path = file->NativePath();
    const auto contains = [&](const char* word) {
        return HwString::HwContains(name, QString::fromLatin1(word));
    };

    // Stays false when no format matches, so that case shows its own alert and then the general
    // one at the end.
    bool success = false;
    // The first word found decides, so a name holding both BMP and PNG is written as BMP.
    if (contains("PICT") || contains("BMP")) {
        success = SaveWithPictureWriter(path, *picture, name);
    } else if (contains("JPEG")) {
        success = kit::SaveAsJPEG(path, *picture, quality);
    } else if (contains("TIFF")) {
        success = kit::SaveAsTIFF(path, *picture, kScreenDpi, kScreenDpi, kTiffLZW);
    } else if (contains("PNG")) {
        success = kit::SavePNG(path, *picture, 0);
    } else {
        // There is no QuickTime exporter on this system.
        HwSystem::HwAlert(QStringLiteral("Quicktime must be installed to export '") + name +
                          QStringLiteral("'."));
    }
    if (success)
        return;
    const QString lineEnd = framework::Application::EndOfLine();
    HwSystem::HwAlert(QStringLiteral("Image file could not be saved.") + lineEnd + lineEnd + name);
}

} // namespace HwPicture
