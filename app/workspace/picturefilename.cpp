/*
 * Builds picture file names from a save-time text. stamp() turns its spaces and colons into
 * hyphens, and each builder adds its own suffix, so names made at the same time differ only by
 * what was saved.
 */
#include "picturefilename.h"

QString PictureFileName::stamp(QString timeText)
{
    return timeText.replace(QLatin1Char(' '), QLatin1Char('-'))
        .replace(QLatin1Char(':'), QLatin1Char('-'));
}

QString PictureFileName::chart(QString timeText)
{
    return stamp(timeText) + QStringLiteral("_psd_bar");
}

QString PictureFileName::particles(QString timeText, double lowerUm, double upperUm)
{
    return stamp(timeText) + QStringLiteral("_2DView_") + QString::number(static_cast<int>(lowerUm))
           + QLatin1Char('_') + QString::number(static_cast<int>(upperUm));
}

QString PictureFileName::sieving(QString timeText)
{
    return stamp(timeText) + QStringLiteral("_sieving");
}
