/*
 * Drops a leading UTF-8 byte-order mark, then whole-line "#" comments, splitting on '\n' and
 * rejoining so that kept lines keep their breaks. A line after one ending in an escaping backslash
 * is kept even if it looks like a comment.
 */
#include "initext.h"

#include <QList>

namespace {

const QByteArray byteOrderMark("\xEF\xBB\xBF");

bool isComment(const QByteArray &line)
{
    return line.trimmed().startsWith('#') && !line.contains('=');
}

// An odd run of backslashes at the end escapes the line break: the next line continues it.
bool continuesOnNextLine(const QByteArray &line)
{
    int end = line.size();
    // With CRLF breaks the '\r' is left before the split point, so "a\\\r" still continues.
    if (end > 0 && line.at(end - 1) == '\r')
        --end;
    int backslashes = 0;
    while (backslashes < end && line.at(end - 1 - backslashes) == '\\')
        ++backslashes;
    // Two backslashes escape each other, so an even run does not continue the line.
    return backslashes % 2 == 1;
}

} // namespace

namespace IniText {

QByteArray readable(const QByteArray &text)
{
    const QByteArray body = text.startsWith(byteOrderMark) ? text.mid(byteOrderMark.size()) : text;
    if (!body.contains('#'))
        return body;
    const QList<QByteArray> lines = body.split('\n');
    QByteArray kept;
    kept.reserve(body.size());
    bool continued = false;
    for (int i = 0; i < lines.size(); ++i) {
        const QByteArray &line = lines.at(i);
        // The last piece gets no '\n', so text without a final break stays without one.
        const bool last = i + 1 == lines.size();
        if (continued || !isComment(line)) {
            kept += line;
            if (!last)
                kept += '\n';
        }
        continued = continuesOnNextLine(line);
    }
    return kept;
}

} // namespace IniText
