#include "framework/TextWidths.h"

#include <QHash>
#include <unordered_map>

namespace framework::TextWidths {

namespace {

// Past this many texts the memory is emptied and filled again: a map with more distinct texts
// than this measures each one about once anyway.
constexpr std::size_t kMaxHeld = 65536;

struct Key {
    Font font;
    QString text;
    bool operator==(const Key& other) const {
        return font.pixelSize == other.font.pixelSize && font.bold == other.font.bold &&
               font.italic == other.font.italic && font.underline == other.font.underline &&
               font.dpiX == other.font.dpiX && font.dpiY == other.font.dpiY && font.name == other.font.name &&
               text == other.text;
    }
};

struct KeyHash {
    std::size_t operator()(const Key& key) const {
        const std::size_t style = std::size_t(key.font.pixelSize) * 8 + std::size_t(key.font.bold) * 4 +
                                  std::size_t(key.font.italic) * 2 + std::size_t(key.font.underline);
        return qHashMulti(0, key.text, key.font.name, style, key.font.dpiX, key.font.dpiY);
    }
};

// Measuring happens on the thread that draws; each thread keeps its own.
std::unordered_map<Key, double, KeyHash>& Held() {
    thread_local std::unordered_map<Key, double, KeyHash> held;
    return held;
}

} // namespace

double Width(const Font& font, const QString& text, const std::function<double()>& measure) {
    auto& held = Held();
    Key key{font, text};
    if (const auto found = held.find(key); found != held.end())
        return found->second;
    const double width = measure();
    if (held.size() >= kMaxHeld)
        held.clear();
    // A text may only borrow its characters (QString::fromRawData): the kept key owns a copy.
    key.text = QString(text.constData(), text.size());
    held.emplace(std::move(key), width);
    return width;
}

void Clear() {
    Held().clear();
}

std::size_t HeldCount() {
    return Held().size();
}

} // namespace framework::TextWidths
