#include "consolecopylines.h"

#include <algorithm>

QStringList ConsoleCopyLines::grouped(const QString &text)
{
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const int groupSize = std::max(1, static_cast<int>(lines.size()) / 3);
    QStringList laidOut;
    for (int i = 0; i < lines.size(); ++i) {
        if (i % groupSize == 0)
            laidOut << QStringLiteral("***group***") + QString::number(i / groupSize + 1)
                           + QStringLiteral("***");
        laidOut << lines.at(i);
    }
    return laidOut;
}
