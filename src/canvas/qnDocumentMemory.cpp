#include "canvas/qnDocumentMemory.h"

#include <QLocale>

namespace {

const QLocale kNumbers(QLocale::Japanese, QLocale::Japan);

// "1.5 GB" from a gigabyte up, "350 MB" below.
QString Amount(std::int64_t bytes) {
    constexpr double kMegabyte = 1024.0 * 1024;
    const double megabytes = double(bytes) / kMegabyte;
    if (megabytes >= 1024)
        return kNumbers.toString(megabytes / 1024, 'f', 1) + QStringLiteral(" GB");
    return kNumbers.toString(qlonglong(megabytes + 0.5)) + QStringLiteral(" MB");
}

} // namespace

namespace qnDocumentMemory {

void CheckFits(const framework::FolderItemPtr& file, std::int64_t tessels,
               std::optional<std::int64_t> availableBytes) {
    const std::int64_t needed = tessels * kBytesPerTessel;
    if (!availableBytes || needed <= *availableBytes)
        return;
    throw TooLargeException(
        QStringLiteral(
            "ファイルを開けません。¥r¥r\"%1\" のテッセル %2 個を開くには約 %3 のメモリが必要ですが、"
            "使えるメモリは約 %4 です。")
            .arg(file ? file->Name() : QString(), kNumbers.toString(qlonglong(tessels)), Amount(needed),
                 Amount(*availableBytes)));
}

} // namespace qnDocumentMemory
