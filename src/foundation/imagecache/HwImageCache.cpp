#include "foundation/imagecache/HwImageCache.h"

#include "foundation/HwXML.h"
#include "foundation/files/HwFile.h"
#include "foundation/pictures/HwPicture2Png.h"
#include "framework/AtomicWrite.h"
#include "framework/Exceptions.h"
#include "framework/Numbers.h"
#include "framework/XmlDocument.h"

#include <QHash>

namespace {

const QString kSeparator = QStringLiteral(":sep:");

HwImageCache::LogSink& LogTarget() {
    static HwImageCache::LogSink sink;
    return sink;
}

QString KBText(double kb) {
    return framework::DoubleToText(kb) + QStringLiteral("KB");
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
    // Entries are found by name through one pass over the attributes (the first of a name
    // counts), and the budget applies as each loads, so a large file never sits in memory whole.
    QHash<QString, QString> entries;
    const int count = body->AttributeCount();
    for (int i = 0; i < count; ++i) {
        const framework::XmlAttribute attribute = body->AttributeAt(i);
        if (!entries.contains(attribute.Name))
            entries.insert(attribute.Name, attribute.Value);
    }
    for (int i = 0; i < count; ++i) {
        const QStringList parts = entries.value(QStringLiteral("img") + QString::number(i)).split(kSeparator);
        if (parts.size() != 2)
            continue;
        const framework::PicturePtr picture = HwPicture2::HwPNGStringToPicture(parts[1], 0);
        if (!picture)
            continue;
        Append(parts[0], picture);
        curKB += CostKB(*picture);
        Trim();
    }
}
