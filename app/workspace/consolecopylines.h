#pragma once

#include <QString>
#include <QStringList>

// How a chart's copied data is laid out, line by line, in the console window.
class ConsoleCopyLines
{
public:
    // The non-empty lines in three equal groups, each headed "***group***<n>***";
    // a remainder forms a fourth group. Fewer than three lines give one line per
    // group.
    static QStringList grouped(const QString &text);
};
