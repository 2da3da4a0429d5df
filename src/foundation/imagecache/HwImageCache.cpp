#include "foundation/imagecache/HwImageCache.h"

#include "foundation/HwXML.h"
#include "foundation/files/HwFile.h"
#include "foundation/pictures/HwPicture2Png.h"
#include "framework/AtomicWrite.h"
#include "framework/Base64.h"
#include "framework/Exceptions.h"
#include "framework/Numbers.h"
#include "framework/PictureFile.h"
#include "framework/XmlDocument.h"

#include <optional>
#include <utility>
#include <vector>

namespace {

const QString kSeparator = QStringLiteral(":sep:");

HwImageCache::LogSink& LogTarget() {
    static HwImageCache::LogSink sink;
    return sink;
}

QString KBText(double kb) {
    return framework::DoubleToText(kb) + QStringLiteral("KB");
}

std::uint32_t BigEndian32(const QByteArray& bytes, qsizetype at) {
    std::uint32_t value = 0;
    for (qsizetype i = at; i < at + 4; ++i)
        value = (value << 8) | std::uint8_t(bytes[i]);
    return value;
}

// The size a picture's PNG header states, read from the start of its Base64 text without
// decoding the pixels; nothing when there is no such header or the reader would refuse that
// many pixels, so that the picture is tried and dropped as one that does not decode.
std::optional<QSize> StatedPNGSize(const QString& base64) {
    // The signature and the IHDR chunk's length, type, width and height: 24 bytes, 32
    // characters of Base64 on the first of its lines.
    const QByteArray start = framework::DecodeBase64(base64.left(32).toLatin1());
    if (start.size() < 24 || !start.startsWith("\x89PNG\r\n\x1a\n") || start.mid(12, 4) != "IHDR")
        return std::nullopt;
    const std::uint32_t width = BigEndian32(start, 16);
    const std::uint32_t height = BigEndian32(start, 20);
    if (width == 0 || height == 0 || qint64(width) * height > framework::PictureFile::kMaxPicturePixels)
        return std::nullopt;
    return QSize(int(width), int(height));
}

} // namespace

HwImageCache::HwImageCache(std::int32_t budgetKB, framework::FolderItemPtr file)
    : maxKB(budgetKB), savef(std::move(file)) {
    LoadCache();
    Trim();
}

double HwImageCache::CostKB(const framework::Picture& picture) {
    const std::int64_t pixels = std::int64_t(picture.Width()) * picture.Height();
    const int bits = picture.Depth() == 0 ? 32 : picture.Depth();
    return double(pixels) * bits / 8192.0;
}

void HwImageCache::SetLog(LogSink sink) {
    LogTarget() = std::move(sink);
}

void HwImageCache::Log(const std::vector<framework::Variant>& values) {
    if (LogTarget())
        LogTarget()(values);
}

void HwImageCache::Trim() {
    while (curKB > maxKB && Count() > 0)
        RemoveCache(0);
    if (Count() == 0)
        curKB = 0;
}

void HwImageCache::AddCache(const QString& key, const framework::PicturePtr& picture) {
    framework::CheckNotNil(picture, "picture");
    Append(key, picture);
    curKB += CostKB(*picture);
    Log({QStringLiteral("ImageChache.AddCache: "), picture->Width(), picture->Height(), picture->Depth(),
         KBText(curKB)});
    Trim();
}

void HwImageCache::RemoveCache(std::int32_t index) {
    if (index >= 0) {
        if (const auto picture = ValueAt(index).ObjectAs<framework::Picture>())
            curKB -= CostKB(*picture);
        Remove(index);
    }
    Log({QStringLiteral("ImageChache.RemoveCache: ") + KBText(curKB)});
}

void HwImageCache::SaveCache() {
    if (!savef)
        return;
    const framework::XmlDocumentPtr document = framework::XmlDocument::Create();
    const framework::XmlNodePtr root = document->AppendChild(document->CreateElement(QStringLiteral("root")));
    const framework::XmlNodePtr header = root->AppendChild(document->CreateElement(QStringLiteral("header")));
    header->SetAttribute(QStringLiteral("curKB"), framework::DoubleToText(curKB));
    const framework::XmlNodePtr body = root->AppendChild(document->CreateElement(QStringLiteral("body")));
    for (int i = 0; i < Count(); ++i) {
        const auto picture = ValueAt(i).ObjectAs<framework::Picture>();
        if (!picture)
            continue;
        body->SetAttribute(QStringLiteral("img") + QString::number(i),
                           KeyAt(i) + kSeparator + HwPicture2::HwPictureToPNGString(picture, 0));
    }
    framework::WriteFileAtomically(savef->NativePath(), document->ToString().toUtf8());
}

void HwImageCache::LoadCache() {
    if (!savef || !savef->Exists())
        return;
    const framework::XmlDocumentPtr document = framework::XmlDocument::Create(HwFile::HwOpenAsText(savef));
    const framework::XmlNodePtr top = document->FirstChild();
    const framework::XmlNodePtr header = top ? HwXML::HwFindChild(top, QStringLiteral("header")) : nullptr;
    const framework::XmlNodePtr body = top ? HwXML::HwFindChild(top, QStringLiteral("body")) : nullptr;
    if (!header || !body)
        throw framework::XmlException(QStringLiteral("The image cache file has no header or no body"));
    // The header's running total also counts entries that no longer decode; the total is made
    // of the entries that load instead, which is the same figure when all of them do.
    // What the budget keeps of a file is its newest entries: they are decoded from the last
    // back until one would take the total over the budget, which is where the trim after
    // each entry would have ended, so that a file of many large pictures costs only what is
    // kept. The first attribute of a name counts.
    std::vector<std::pair<QString, framework::PicturePtr>> newestFirst;
    double keptKB = 0;
    bool olderDropped = false;
    for (int i = body->AttributeCount() - 1; i >= 0; --i) {
        const QStringList parts =
            body->GetAttribute(QStringLiteral("img") + QString::number(i)).split(kSeparator);
        if (parts.size() != 2)
            continue;
        // The header tells what the picture costs before its pixels are decoded (the pictures
        // read from PNG text have depth 32).
        if (const std::optional<QSize> stated = StatedPNGSize(parts[1])) {
            const double statedKB = double(stated->width()) * stated->height() * 32 / 8192.0;
            if (keptKB + statedKB > maxKB) {
                olderDropped = true;
                break;
            }
        }
        const framework::PicturePtr picture = HwPicture2::HwPNGStringToPicture(parts[1], 0);
        if (!picture)
            continue;
        const double cost = CostKB(*picture);
        if (keptKB + cost > maxKB) {
            olderDropped = true;
            break;
        }
        newestFirst.emplace_back(parts[0], picture);
        keptKB += cost;
    }
    // The entries there before are older still.
    if (olderDropped) {
        while (Count() > 0)
            RemoveCache(0);
        curKB = 0;
    }
    for (auto entry = newestFirst.rbegin(); entry != newestFirst.rend(); ++entry) {
        Append(entry->first, entry->second);
        curKB += CostKB(*entry->second);
    }
    Trim();
}
