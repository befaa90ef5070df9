#pragma once

#include <QString>

// Numbers typed by people or passed on the command line. A field that does not
// convert, or converts to NaN or infinity (Qt accepts "nan" and "inf", and an
// overflow gives infinity), reads as 0 so that no such value reaches the
// distribution mathematics.
class NumberText
{
public:
    static float finiteFloat(const QString &text);
    static double finiteDouble(const QString &text);
    // Base 10 only: "1.0" is not an integer and reads as 0.
    static int decimalInt(const QString &text);
};
