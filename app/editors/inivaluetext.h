#pragma once

#include <QString>

// A text written as an INI value so that Qt's settings reader gives it back
// unchanged: quoted and escaped only where the reader would otherwise split,
// trim, cut or retype it.
class IniValueText
{
public:
    static QString encode(const QString &text);

private:
    static bool needsQuotes(const QString &text);
    static QString quoted(const QString &text);
};
