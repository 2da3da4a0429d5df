/*
 * Keeps one process-wide list of file types and answers lookups by a file's extension, by part of
 * a type name, or by kind and subkind. Init fills the list through AppendType, which puts each
 * type at the front. The lookups walk from the front, so of two types that match, the one
 * registered later answers. With nothing registered they find nothing.
 */
#include "foundation/files/HwFileType.h"

#include "foundation/files/HwFile.h"
#include "foundation/files/HwFileTypes.h"
#include "framework/Exceptions.h"
#include "framework/Text.h"
#include "framework/Thread.h"

#include <QStringList>

namespace HwFileType {

namespace {

// The list is created on first use, so it exists whichever function here is called first.
std::vector<framework::FileTypePtr>& Types() {
    static std::vector<framework::FileTypePtr> types;
    return types;
}

bool IsCombined(const QString& name) {
    return framework::TextEndsWith(name, u"all");
}

} // namespace

void Init() {
    // The types are made at start-up; a program part or test that starts here makes them now.
    if (!HwFileTypes::ImageGif())
        HwFileTypes::Initialize();
    // Each type goes in front of the one before it, so the finished list runs backwards from here:
    // ImagePdf first, ImageGif last.
    for (const auto& type : {HwFileTypes::ImageGif(), HwFileTypes::ImageJpeg(), HwFileTypes::ImagePict(),
                             HwFileTypes::ImagePng(), HwFileTypes::ImageBmp(), HwFileTypes::ImageTiff(),
                             HwFileTypes::ImagePhotoshop(), HwFileTypes::ImageAll(), HwFileTypes::TextPlain(),
                             HwFileTypes::TextXml(), HwFileTypes::TextOpml(), HwFileTypes::WindowsIcon(),
                             HwFileTypes::ImagePdf()})
        AppendType(type);
}

void AppendType(const framework::FileTypePtr& type) {
    framework::CheckNotNil(type, "FileType");
    Types().insert(Types().begin(), type);
}

QString HwGetFileType(const framework::FolderItemPtr& file) {
    const QString extension = HwFile::HwGetNameExt(file);
    if (extension.isEmpty())
        return {};
    for (const auto& type : Types()) {
        // ".png" stands in both Image/All and Image/Png, and Image/All comes earlier in the list;
        // without the name test the answer would be the combined type.
        if (framework::TextContains(type->Extensions, extension) && !IsCombined(type->Name))
            return type->Name;
        framework::LoopYield();
    }
    return {};
}

bool HwFileTypeContains(const framework::FolderItemPtr& file, const QString& text) {
    const QString name = HwGetFileType(file);
    // The test for an empty text is needed because an empty text counts as contained in every
    // name.
    return !name.isEmpty() && !text.isEmpty() && framework::TextContains(name, text);
}

framework::FileTypePtr HwFindFileType(const QString& text) {
    for (const auto& type : Types()) {
        if (framework::TextContains(type->Name, text))
            return type;
        framework::LoopYield();
    }
    return nullptr;
}

QString HwGetFileTypeFilter(const QString& text) {
    QStringList names;
    for (const auto& type : Types()) {
        // "Image/Gif" gives "Image" and "Gif". A name without "/" ends the whole call with an
        // exception, whatever text was asked for, because parts[1] is read next.
        const QStringList parts = type->Name.split(QLatin1Char('/'));
        if (parts.size() < 2)
            throw framework::OutOfBoundsException(
                QStringLiteral("File type name without kind and subkind: %1").arg(type->Name));
        const bool named = framework::TextEquals(text, parts[0]) || framework::TextEquals(text, parts[1]);
        // "image" also matches Image/All, which is left out because the single types already bring
        // its extensions.
        if (named && !framework::TextEquals(parts[1], u"all"))
            names.append(type->ToString());
        framework::LoopYield();
    }
    return names.join(QLatin1Char(';'));
}

// Callers get the live list, not a copy: a later AppendType or ResetRegistry changes it and
// invalidates iterators into it.
const std::vector<framework::FileTypePtr>& RegisteredTypes() {
    return Types();
}

void ResetRegistry() {
    Types().clear();
}

} // namespace HwFileType
