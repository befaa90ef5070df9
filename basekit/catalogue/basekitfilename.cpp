/*
 * Copies the name and replaces each slash, backslash, NUL or control character with an underscore.
 */
#include "basekitfilename.h"

QString basekitFileNamePart(const QString &name)
{
    QString part = name;
    for (QChar &c : part) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.isNull()
            || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    return part;
}
