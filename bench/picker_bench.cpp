#include "uselectfiledialog.h"

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// What the picker reads of a file.
constexpr int previewBytes = 1024 * 1024;
// Longest line and most lines the preview shows uncut.
constexpr int lineLength = 2048;
constexpr int lineCount = 20000;

// The costliest text found to lay out: Mongolian, which no font here has, and
// Arabic in turn, so that every character is a script run of its own.
QByteArray mixedScripts(int characters)
{
    const QString pair = QString(QChar(0x1820)) + QChar(0x0628);
    QString text;
    text.reserve(characters);
    while (text.size() < characters)
        text += pair;
    text.truncate(characters);
    return text.toUtf8();
}

// The line repeated up to the size, each with its line feed.
QByteArray linesOf(const QByteArray &line, int size)
{
    QByteArray content;
    content.reserve(size);
    while (content.size() + line.size() + 1 <= size)
        content += line + '\n';
    return content;
}

// The shown picker with one project file of this content; each click on the
// file's button previews it until the preview is painted.
void previewClicks(benchmark::State &state, const QByteArray &content)
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("x.project")));
    file.open(QIODevice::WriteOnly);
    file.write(content);
    file.close();
    USelectFileDialog dialog(nullptr);
    dialog.acquire(folder.path(), QStringLiteral("project"));
    dialog.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        dialog.showContent(0);
        QCoreApplication::processEvents();
    }
    state.counters["lines"] = dialog.findChild<QPlainTextEdit *>()->document()->blockCount();
    state.counters["bytes"] = content.size();
}

// One line without blanks of state.range(0) bytes.
void BM_PreviewOneLine(benchmark::State &state)
{
    previewClicks(state, QByteArray(static_cast<int>(state.range(0)), 'x'));
}
BENCHMARK(BM_PreviewOneLine)
    ->Arg(64 * 1024)
    ->Arg(256 * 1024)
    ->Arg(previewBytes)
    ->Unit(benchmark::kMillisecond);

void BM_PreviewOneMixedScriptLine(benchmark::State &state)
{
    // Five bytes a pair.
    previewClicks(state, mixedScripts(previewBytes / 5 * 2));
}
BENCHMARK(BM_PreviewOneMixedScriptLine)->Unit(benchmark::kMillisecond);

// Every line one character short of the cut.
void BM_PreviewLinesJustUnderTheCut(benchmark::State &state)
{
    previewClicks(state, linesOf(QByteArray(lineLength - 1, 'x'), previewBytes));
}
BENCHMARK(BM_PreviewLinesJustUnderTheCut)->Unit(benchmark::kMillisecond);

void BM_PreviewMixedScriptLinesJustUnderTheCut(benchmark::State &state)
{
    previewClicks(state, linesOf(mixedScripts(lineLength - 1), previewBytes));
}
BENCHMARK(BM_PreviewMixedScriptLinesJustUnderTheCut)->Unit(benchmark::kMillisecond);

// Lines of state.range(0) characters: empty lines, and lines that just reach
// the greatest count within the bytes read.
void BM_PreviewManyLines(benchmark::State &state)
{
    previewClicks(state, linesOf(QByteArray(static_cast<int>(state.range(0)), 'x'), previewBytes));
}
BENCHMARK(BM_PreviewManyLines)
    ->Arg(0)
    ->Arg(previewBytes / lineCount - 1)
    ->Unit(benchmark::kMillisecond);

// The worst mix found: two costly lines on the screen, then as many lines as shown.
void BM_PreviewMixedScriptHeadAndManyLines(benchmark::State &state)
{
    const QByteArray costly = mixedScripts(lineLength - 1) + '\n';
    const QByteArray head = costly + costly;
    previewClicks(
        state,
        head + linesOf(QByteArray(previewBytes / lineCount - 1, 'x'), previewBytes - head.size()));
}
BENCHMARK(BM_PreviewMixedScriptHeadAndManyLines)->Unit(benchmark::kMillisecond);

// For comparison: 1 MiB in lines of 100 characters, previewed uncut.
void BM_PreviewOrdinaryLines(benchmark::State &state)
{
    previewClicks(state, linesOf(QByteArray(99, 'x'), previewBytes));
}
BENCHMARK(BM_PreviewOrdinaryLines)->Unit(benchmark::kMillisecond);

} // namespace
