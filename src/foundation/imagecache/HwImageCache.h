#pragma once

#include "foundation/HwDictionary.h"
#include "framework/FolderItem.h"
#include "framework/Picture.h"

#include <functional>
#include <vector>

// Pictures under string keys, oldest first, within a budget in kilobytes of uncompressed
// pixels, kept across runs in an XML file that holds every picture as Base64 PNG text. Adding
// a picture beyond the budget drops the oldest entries until the total fits again.
class HwImageCache : public HwDictionary {
public:
    // Loads the file (when there is one) and trims to the budget. Raises XmlException for a
    // file that is not well-formed or lacks its "header" or "body".
    HwImageCache(std::int32_t budgetKB, framework::FolderItemPtr file);

    QString ClassName() const override { return QStringLiteral("HwImageCache"); }

    virtual void SaveCache();
    virtual void LoadCache();
    virtual void RemoveCache(std::int32_t index);
    // Raises NilObjectException for a nil picture, leaving the cache unchanged.
    virtual void AddCache(const QString& key, const framework::PicturePtr& picture);

    // The cost of a picture in KB: width x height x bits per pixel / 8192 (depth 0 counts 32).
    static double CostKB(const framework::Picture& picture);

    // Where the cache's log lines go (the program's debug log); none until set.
    using LogSink = std::function<void(const std::vector<framework::Variant>&)>;
    static void SetLog(LogSink sink);

    std::int32_t maxKB;
    double curKB = 0;
    framework::FolderItemPtr savef;

private:
    void Trim();
    static void Log(const std::vector<framework::Variant>& values);
};

using HwImageCachePtr = std::shared_ptr<HwImageCache>;
