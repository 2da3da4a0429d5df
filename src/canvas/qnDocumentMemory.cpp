/*
 * Estimates the memory for a number of tessels and words the refusal when it exceeds what is
 * available. CheckFits throws that text for an open, while PasteShortfall returns it for a paste;
 * both compare and format through Shortfall.
 */
#include "canvas/qnDocumentMemory.h"

#include <QLocale>

namespace {

// A fixed locale keeps digits and separators the same whatever the system's own settings are.
const QLocale kNumbers(QLocale::Japanese, QLocale::Japan);

// "1.5 GB" from a gigabyte up, "350 MB" below.
QString Amount(std::int64_t bytes) {
    constexpr double kMegabyte = 1024.0 * 1024;
    const double megabytes = double(bytes) / kMegabyte;
    if (megabytes >= 1024)
        return kNumbers.toString(megabytes / 1024, 'f', 1) + QStringLiteral(" GB");
    // Adding 0.5 before the cast rounds to the nearest megabyte: 10,000 tessels at 24 KB are
    // 234.375 MB and show as 234.
    return kNumbers.toString(qlonglong(megabytes + 0.5)) + QStringLiteral(" MB");
}

// "約 <needed> のメモリが必要ですが、使えるメモリは約 <available> です。" when needed is more
// than what is available.
std::optional<QString> Shortfall(std::int64_t needed, std::optional<std::int64_t> availableBytes) {
    // A need exactly equal to the available amount still fits.
    if (!availableBytes || needed <= *availableBytes)
        return std::nullopt;
    return QStringLiteral("約 %1 のメモリが必要ですが、使えるメモリは約 %2 です。")
        .arg(Amount(needed), Amount(*availableBytes));
}

} // namespace

namespace qnDocumentMemory {

void CheckFits(const framework::FolderItemPtr& file, std::int64_t tessels,
               std::optional<std::int64_t> availableBytes) {
    if (const auto shortfall = Shortfall(tessels * kBytesPerTessel, availableBytes))
        throw TooLargeException(
            QStringLiteral("ファイルを開けません。¥r¥r\"%1\" のテッセル %2 個を開くには")
                .arg(file ? file->Name() : QString(), kNumbers.toString(qlonglong(tessels))) +
            *shortfall);
}

std::optional<QString> PasteShortfall(const QString& what, std::int64_t tessels, std::int64_t textBytes,
                                      std::optional<std::int64_t> availableBytes) {
    // The text is added to the cost per tessel: 100,000 tessels without text need 1,024,000,000
    // bytes, told as 977 MB.
    const auto shortfall = Shortfall(tessels * kBytesPerPastedTessel + textBytes, availableBytes);
    if (!shortfall)
        return std::nullopt;
    return QString(what).arg(kNumbers.toString(qlonglong(tessels))) + QStringLiteral("をペーストするには") +
           *shortfall;
}

} // namespace qnDocumentMemory
