// Reading long texts and walking large XML trees, the work that once grew with the square of
// its size:
//  - BM_OutlineLines/N: N lines of tab outline, every third one a top line, read into a tessel
//    off the canvas, so that only the reader counts, not the placement of the new tessels
//    (20,000 lines took 11 s when the text was copied and the pattern compiled for every line);
//  - BM_OutlineNote/N: one line with a note of N lines of 27 characters (110,000: 3 MB, 24 s);
//  - BM_OutlineLongEntry/N: one entry whose title line and note line are N characters each
//    (past ten million characters together, the match gave up and the entry was not read);
//  - BM_OutlineStaircase/N/note: a staircase of 999 entries, each one level deeper than the one
//    before it, then a top entry whose title is N characters, with a note of N characters in
//    short lines when note is 1; the time is the staircase's read, and the counter alone_x
//    tells how many times longer that is than reading the top entry alone (each enclosing level
//    searched that entry again: 999 levels and a title of 1 MB took 2.8 s, 910 times as long);
//  - BM_XmlWalk/N: an element with N attributes and N comment children walked by index.
#include "framework/XmlDocument.h"
#include "model/qnNode.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace {

const QString kTabPattern =
    QStringLiteral("^(\\t*)(?:-\\s|(?=\\S))(.+?)(?:\\n|\\Z)(.*?)(?=(^(\\t*)\\S|\\Z))");

void ReadOutline(benchmark::State& state, const QString& text) {
    for (auto _ : state) {
        const auto parent = qnNode::New();
        QString source = text;
        parent->TextAdd(source, kTabPattern, nullptr, -2);
        benchmark::DoNotOptimize(parent->Children().size());
    }
}

void BM_OutlineLines(benchmark::State& state) {
    QString lines;
    for (int i = 0; i < state.range(0); ++i)
        lines += (i % 3 ? QStringLiteral("\tline %1\n") : QStringLiteral("line %1\n")).arg(i);
    ReadOutline(state, lines);
}
BENCHMARK(BM_OutlineLines)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_OutlineNote(benchmark::State& state) {
    ReadOutline(state, QStringLiteral("N\n") +
                           QStringLiteral(" a note line of the outline\n").repeated(state.range(0)));
}
BENCHMARK(BM_OutlineNote)->Arg(11000)->Arg(110000)->Unit(benchmark::kMillisecond);

void BM_OutlineLongEntry(benchmark::State& state) {
    const QString line(qsizetype(state.range(0)), QLatin1Char('x'));
    ReadOutline(state, QStringLiteral("- ") + line + QStringLiteral("\n\t ") + line + QStringLiteral("\n"));
}
BENCHMARK(BM_OutlineLongEntry)
    ->Arg(4'000'000)
    ->Arg(10'000'001)
    ->Arg(20'000'000)
    ->Unit(benchmark::kMillisecond);

double ReadSeconds(const QString& text) {
    const auto parent = qnNode::New();
    QString source = text;
    const auto start = std::chrono::steady_clock::now();
    parent->TextAdd(source, kTabPattern, nullptr, -2);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    benchmark::DoNotOptimize(parent->Children().size());
    return took.count();
}

void BM_OutlineStaircase(benchmark::State& state) {
    const auto length = qsizetype(state.range(0));
    QString entry = QStringLiteral("- ") + QString(length, QLatin1Char('t')) + QStringLiteral("\n");
    if (state.range(1)) {
        const QString line = QStringLiteral(" a note line of the outline\n");
        entry += line.repeated(length / line.size());
    }
    QString staircase;
    for (int depth = 0; depth < 999; ++depth)
        staircase += QString(depth, QLatin1Char('\t')) + QStringLiteral("- step %1\n").arg(depth);
    const QString text = staircase + entry;
    double read = 0;
    double alone = 0;
    for (auto _ : state) {
        const double seconds = ReadSeconds(text);
        state.SetIterationTime(seconds);
        read += seconds;
        alone += ReadSeconds(entry);
    }
    state.counters["alone_x"] = read / alone;
}
BENCHMARK(BM_OutlineStaircase)
    ->ArgsProduct({{1 << 20, 2 << 20, 4 << 20, 8 << 20}, {0, 1}})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_XmlWalk(benchmark::State& state) {
    const int n = int(state.range(0));
    QString text = QStringLiteral("<r");
    for (int i = 0; i < n; ++i)
        text += QStringLiteral(" a%1='%1'").arg(i);
    text += QStringLiteral(">") + QStringLiteral("<!--c-->").repeated(n) + QStringLiteral("</r>");
    const framework::XmlNodePtr big = framework::XmlDocument::Create(text)->Child(0);
    for (auto _ : state) {
        int comments = 0;
        for (int i = 0; i < big->ChildCount(); ++i)
            comments += big->Child(i)->Type() == framework::XmlNodeType::Comment;
        qsizetype length = 0;
        for (int i = 0; i < big->AttributeCount(); ++i)
            length += big->AttributeAt(i).Value.size();
        benchmark::DoNotOptimize(comments);
        benchmark::DoNotOptimize(length);
    }
}
BENCHMARK(BM_XmlWalk)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

} // namespace
