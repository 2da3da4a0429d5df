#pragma once

// Outlines of a given size and shape written to a file, as a script or a converter writes them,
// to open and to measure with: T top outlines, C children to a tessel until N are made, breadth
// first, a few words each and a note on every seventh.
#include <QFile>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <utility>
#include <vector>

namespace generated {

inline const QStringList kOutlineWords = {
    QStringLiteral("計画"), QStringLiteral("review"), QStringLiteral("会議"), QStringLiteral("budget"),
    QStringLiteral("資料"), QStringLiteral("design"), QStringLiteral("来週"), QStringLiteral("notes"),
    QStringLiteral("確認"), QStringLiteral("release")};

inline QString OutlineWords(long n) {
    QStringList words;
    for (long i = 0; i <= n % 4; ++i)
        words << kOutlineWords[(n * 7 + i * 3) % kOutlineWords.size()];
    return words.join(QLatin1Char(' '));
}

// The shape of a generated outline and its labels.
enum class OutlineLabels { words, path, shortText };
struct OutlineShape {
    long tops = 10;
    long children = 10;
    OutlineLabels labels = OutlineLabels::words;
};

// The label of tessel n, which hangs under parent (-1 for a top tessel) in place place from 0;
// the path labels of the tessels before it are in paths.
inline QString OutlineLabel(long n, long parent, long place, const OutlineShape& shape,
                            std::vector<QString>& paths) {
    switch (shape.labels) {
    case OutlineLabels::words:
        return OutlineWords(n);
    case OutlineLabels::shortText: {
        const auto letter = [](long k) { return QChar(char16_t(u'a' + k % 26)); };
        return QString(letter(n)) + letter(n / 26) + letter(n / 676);
    }
    case OutlineLabels::path:
        break;
    }
    const QString number = QString::number(place + 1);
    paths[std::size_t(n)] = parent < 0 ? number : paths[std::size_t(parent)] + u'.' + number;
    return QStringLiteral("Node ") + paths[std::size_t(n)];
}

// Writes the outlines breadth first in levels: every tessel gets its children until n are made.
// False, with the file's error in error, when it cannot be written.
inline bool WriteOutline(long count, const QString& path, const OutlineShape& shape, QString& error) {
    struct Item {
        long number;
        std::vector<long> children;
        QString label;
    };
    std::vector<Item> items(static_cast<std::size_t>(count));
    std::vector<QString> paths(shape.labels == OutlineLabels::path ? items.size() : 0);
    // Tessel i of the non-top tessels hangs under (i - tops) / children: the top tessels, then
    // their children, and so on.
    const long tops = std::clamp<long>(shape.tops, 1, std::max<long>(1, count));
    const long children = std::max<long>(1, shape.children);
    for (long i = 0; i < count; ++i) {
        const long parent = i < tops ? -1 : (i - tops) / children;
        items[std::size_t(i)].number = i;
        items[std::size_t(i)].label =
            OutlineLabel(i, parent, i < tops ? i : (i - tops) % children, shape, paths);
        if (parent >= 0)
            items[std::size_t(parent)].children.push_back(i);
    }
    const bool own = path.endsWith(QStringLiteral(".quor"));
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<opml version=\"2.0\">\n");
    xml += own ? QStringLiteral("<head version=\"0.568\"/>\n<body>\n")
               : QStringLiteral("<head><title>Generated</title></head>\n<body>\n");
    std::vector<std::pair<long, bool>> stack; // tessel, closing
    for (long i = tops - 1; i >= 0; --i)
        stack.push_back({i, false});
    while (!stack.empty()) {
        const auto [n, closing] = stack.back();
        stack.pop_back();
        if (closing) {
            xml += QStringLiteral("</outline>\n");
            continue;
        }
        const Item& item = items[std::size_t(n)];
        xml += QStringLiteral("<outline text=\"%1\"").arg(item.label.toHtmlEscaped());
        if (n % 7 == 0)
            xml += QString::fromLatin1(own ? " note=\"%1\"" : " _note=\"%1\"")
                       .arg(OutlineWords(n + 3).toHtmlEscaped() + QStringLiteral("&#10;") +
                            OutlineWords(n + 5).toHtmlEscaped());
        if (item.children.empty()) {
            xml += QStringLiteral("/>\n");
            continue;
        }
        xml += QStringLiteral(">\n");
        stack.push_back({n, true});
        for (auto child = item.children.rbegin(); child != item.children.rend(); ++child)
            stack.push_back({*child, false});
    }
    xml += QStringLiteral("</body>\n</opml>\n");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(xml.toUtf8()) < 0) {
        error = file.errorString();
        return false;
    }
    return true;
}

} // namespace generated
