#pragma once

#include <QString>

// Names of the chart pictures the workspace saves: the save time as a stamp
// that a file name can carry, then a suffix naming what was saved.
class PictureFileName
{
public:
    // "yyyy-MM-dd hh:mm:ss" becomes "yyyy-MM-dd-hh-mm-ss".
    static QString stamp(QString timeText);
    // Every bar and curve chart saved by name shares this suffix.
    static QString chart(QString timeText);
    // The size range in whole micrometres, each bound truncated toward zero.
    static QString particles(QString timeText, double lowerUm, double upperUm);
    static QString sieving(QString timeText);
};
