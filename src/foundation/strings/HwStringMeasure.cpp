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

std::int64_t wrapMeasuredChars = 0;

// Where the character (code point) after the one at at starts, so that a pair of surrogates
// stays together.
qsizetype NextCharacter(const QString& line, qsizetype at) {
    const bool pair = line[at].isHighSurrogate() && at + 1 < line.size() && line[at + 1].isLowSurrogate();
    return at + (pair ? 2 : 1);
}

// The part of text from..to, without a copy.
QString Part(const QString& text, qsizetype from, qsizetype to) {
    return QString::fromRawData(text.constData() + from, to - from);
}

// Past this many characters a segment is filled by halves instead of one character at a time:
// no ordinary line gets there, and characters of no width would otherwise cost the square of
// kMaxMeasuredChars in measuring. For a text whose parts never narrow as they grow, both end
// the segment at the same character.
constexpr qsizetype kWalkedChars = 512;

// Given that line from..k (count characters) fits, the end of the longest part starting at from
// that fits, of at most kMaxMeasuredChars characters; count becomes its length.
template <typename Fits>
qsizetype FillByHalves(const QString& line, qsizetype from, qsizetype k, qsizetype& count, const Fits& fits) {
    std::vector<qsizetype> ends; // ends[i]: the end of the part of count + i + 1 characters
    for (qsizetype at = k; at < line.size() && count + qsizetype(ends.size()) < kMaxMeasuredChars;) {
        at = NextCharacter(line, at);
        ends.push_back(at);
    }
    std::size_t fitting = 0; // of the ends, how many give a part that fits
    for (std::size_t above = ends.size(); fitting < above;) {
        const std::size_t middle = (fitting + above) / 2;
        if (fits(Part(line, from, ends[middle])))
            fitting = middle + 1;
        else
            above = middle;
    }
    count += qsizetype(fitting);
    return fitting == 0 ? k : ends[fitting - 1];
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
    const auto fits = [&](const QString& part) {
        wrapMeasuredChars += part.size();
        return WholeWidth(g, part) <= width;
    };

    WrapOutput out(lineLimit);
    // The lines are taken one by one from the text, so that the work stops with the limit.
    for (qsizetype lineStart = 0;;) {
        qsizetype lineEnd = text.indexOf(kCR, lineStart);
        const bool moreLines = lineEnd >= 0;
        if (!moreLines)
            lineEnd = text.size();
        const QString line = Part(text, lineStart, lineEnd);
        lineStart = lineEnd + 1;
        if (line.size() <= kMaxMeasuredChars && fits(line)) {
            if (out.Write(line))
                return out.Finish(moreLines);
            if (!moreLines)
                break;
            continue;
        }
        // The segment being filled is from..k, k the start of the next character, of count
        // characters; it is measured in place, without a copy.
        qsizetype from = 0;
        qsizetype k = 0;
        qsizetype count = 0;
        while (k < line.size()) {
            const qsizetype next = NextCharacter(line, k);
            if (count < kMaxMeasuredChars && fits(Part(line, from, next))) {
                k = next;
                if (++count >= kWalkedChars)
                    k = FillByHalves(line, from, k, count, fits);
                continue;
            }
            if (out.Write(Part(line, from, k)))
                return out.Finish(true); // the character at k and those after it are left
            // Half the length of the line just written is taken without measuring.
            const qsizetype skip = framework::ToInt32(double(count) * 0.5);
            from = k;
            count = 0;
            for (; count < skip + 1 && k < line.size(); ++count)
                k = NextCharacter(line, k);
        }
        if (k > from && out.Write(Part(line, from, k)))
            return out.Finish(moreLines);
        if (!moreLines)
            break;
    }
    return out.Finish(false);
}

std::int64_t HwWrapMeasuredChars() {
    return wrapMeasuredChars;
}

} // namespace HwString
