#pragma once

#include <QString>
#include <QStringList>

// How a chart's copied data is laid out, line by line, in the console window.
class ConsoleCopyLines
{
public:
    // Every line as it is, empty ones included: a text ending in a line feed
    // ends in an empty line.
    static QStringList plain(const QString &text);
    // The non-empty lines in three equal groups, each headed "***group***<n>***";
    // a remainder forms a fourth group. Fewer than three lines give one line per
    // group.
    static QStringList grouped(const QString &text);
};
