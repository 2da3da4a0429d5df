#include "foundation/strings/HwStringMeasure.h"

#include "framework/Graphics.h"
#include "framework/Numbers.h"
#include "framework/Picture.h"
#include "kit/PictureOps.h"

#include <QStringList>
#include <algorithm>
#include <vector>

namespace HwString {

namespace {

const QChar kCR(13);

// A measuring surface set to the font and size. Each function keeps its own picture.
framework::Graphics& Measuring(framework::PicturePtr& picture, int depth, const QString& fontName, int size) {
    if (!picture)
        picture = kit::NewColorPicture(1, 1, depth);
    framework::Graphics& g = picture->GetGraphics();
    g.SetTextFont(fontName);
    g.SetTextSize(size);
    return g;
}

// The whole-pixel width the text drawing functions measure (HwGraphics.HwHbStringWidth).
std::int32_t WholeWidth(const framework::Graphics& g, const QString& text) {
    return framework::ToInt32(g.StringWidth(text));
}

// Where each character (code point) of a line starts, and the line's end last, so that a pair
// of surrogates stays together.
std::vector<qsizetype> CharacterStarts(const QString& line) {
    std::vector<qsizetype> starts;
    starts.reserve(std::size_t(line.size()) + 1);
    for (qsizetype i = 0; i < line.size(); ++i) {
        starts.push_back(i);
        if (line[i].isHighSurrogate() && i + 1 < line.size() && line[i + 1].isLowSurrogate())
            ++i;
    }
    starts.push_back(line.size());
    return starts;
}

// Drops up to count characters from the end; never more than the text holds.
void DropLast(QString& text, int count) {
    for (int i = 0; i < count && !text.isEmpty(); ++i) {
        const bool pair =
            text.size() >= 2 && text.back().isLowSurrogate() && text[text.size() - 2].isHighSurrogate();
        text.chop(pair ? 2 : 1);
    }
}

// The wrapped text being built, with its line count and limit.
class WrapOutput {
public:
    explicit WrapOutput(int limit) : _limit(limit) {}
    // Appends a line; True when the limit has been reached and writing must stop.
    bool Write(const QString& line) {
        _out += kCR;
        _out += line;
        ++_count;
        return _limit != 0 && _count >= _limit;
    }
    QString Finish(bool cut) {
        if (_out.startsWith(kCR))
            _out.remove(0, 1);
        if (!cut)
            return _out;
        const bool latin = !_out.isEmpty() && _out.back().unicode() < 128;
        DropLast(_out, latin ? 2 : 1);
        return _out + QStringLiteral("...");
    }

private:
    QString _out;
    int _count = 0;
    int _limit;
};

} // namespace

std::int32_t HwGetWidth(const QString& text, const QString& fontName, std::int32_t size, bool wholePixels) {
    static framework::PicturePtr picture;
    const framework::Graphics& g = Measuring(picture, 1, fontName, size);
    std::int32_t best = 0;
    for (const QString& line : text.split(kCR)) {
        const double width = wholePixels ? WholeWidth(g, line) : g.StringWidth(line);
        best = framework::ToInt32(std::max(width, double(best)));
    }
    return best;
}

std::int32_t HwGetHeight(const QString& text, std::int32_t size, bool measure, const QString& fontName,
                         std::int32_t wrapWidth) {
    if (measure) {
        static framework::PicturePtr picture;
        return Measuring(picture, 32, fontName, size).StringHeight(text, wrapWidth);
    }
    const auto lines = std::int32_t(text.split(kCR).size());
    return size + framework::ToInt32(size * 1.4) * (lines - 1);
}

QString HwGetWrapped(const QString& text, std::int32_t width, const QString& fontName, std::int32_t size,
                     std::int32_t lineLimit) {
    static framework::PicturePtr picture;
    const framework::Graphics& g = Measuring(picture, 1, fontName, size);
    const auto fits = [&](const QString& part) { return WholeWidth(g, part) <= width; };

    WrapOutput out(lineLimit);
    const QStringList lines = text.split(kCR);
    for (qsizetype li = 0; li < lines.size(); ++li) {
        const QString& line = lines[li];
        const bool moreLines = li + 1 < lines.size();
        if (fits(line)) {
            if (out.Write(line))
                return out.Finish(moreLines);
            continue;
        }
        // The segment being filled is the characters from..k (code points, so that a pair of
        // surrogates stays together); it is measured in place, without a copy.
        const std::vector<qsizetype> starts = CharacterStarts(line);
        const auto count = qsizetype(starts.size()) - 1;
        const auto part = [&](qsizetype from, qsizetype to) {
            return QString::fromRawData(line.constData() + starts[std::size_t(from)],
                                        starts[std::size_t(to)] - starts[std::size_t(from)]);
        };
        qsizetype from = 0;
        qsizetype k = 0;
        while (k < count) {
            if (fits(part(from, k + 1))) {
                ++k;
                continue;
            }
            if (out.Write(part(from, k)))
                return out.Finish(true); // the character at k and those after it are left
            // Half the length of the line just written is taken without measuring.
            const qsizetype skip = framework::ToInt32(double(k - from) * 0.5);
            from = k;
            k = std::min(k + skip + 1, count);
        }
        if (k > from && out.Write(part(from, k)))
            return out.Finish(moreLines);
    }
    return out.Finish(false);
}

} // namespace HwString
