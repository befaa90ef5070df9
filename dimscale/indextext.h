#pragma once

#include <QString>

// Exponent texts of unit expressions: read in the C locale with the Latin-1 superscripts,
// written with 6 significant digits.
class IndexText
{
public:
    // The run with its "^" removed as a number; 0 when it is not one.
    static float read(const QString &run);
    // Format 'g' with 6 significant digits.
    static QString write(double value);
    // The same 6-digit value without an exponent part: "1e-05" would read back as the word "e".
    static QString writePositional(double value);
    // The value after a round trip through write().
    static float round6(double value);
};
