#pragma once

#include <QString>
#include <QVariant>

// A text written as an INI value so that Qt's settings reader gives it back
// unchanged: quoted and escaped only where the reader would otherwise split,
// trim, cut or retype it.
class IniValueText
{
public:
    static QString encode(const QString &text);
    // The text of a value as the reader gives it back. A value written by hand
    // with unquoted commas comes back as a list: its items joined with ", ".
    static QString decode(const QVariant &value);

private:
    static bool needsQuotes(const QString &text);
    static QString quoted(const QString &text);
};
