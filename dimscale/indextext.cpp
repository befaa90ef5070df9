#include "indextext.h"

#include <cmath>

namespace {

QChar plainDigit(QChar c)
{
    switch (c.unicode()) {
    case 0x00B9:
        return QLatin1Char('1');
    case 0x00B2:
        return QLatin1Char('2');
    case 0x00B3:
        return QLatin1Char('3');
    default:
        return c;
    }
}

bool isFraction(QChar c, float *value)
{
    switch (c.unicode()) {
    case 0x00BC:
        *value = 0.25f;
        return true;
    case 0x00BD:
        *value = 0.5f;
        return true;
    case 0x00BE:
        *value = 0.75f;
        return true;
    default:
        return false;
    }
}

// Short whole numbers, the common exponents, are exact in single precision and need no
// general conversion.
bool readSmallInteger(const QString &digits, float *value)
{
    int i = 0;
    bool negative = false;
    if (!digits.isEmpty()
        && (digits.at(0) == QLatin1Char('-') || digits.at(0) == QLatin1Char('+'))) {
        negative = digits.at(0) == QLatin1Char('-');
        i = 1;
    }
    const int count = digits.size() - i;
    if (count < 1 || count > 6)
        return false;
    int result = 0;
    for (; i < digits.size(); ++i) {
        const ushort c = digits.at(i).unicode();
        if (c < '0' || c > '9')
            return false;
        result = result * 10 + (c - '0');
    }
    *value = negative ? -float(result) : float(result); // "-0" reads as -0, as Qt reads it
    return true;
}

} // namespace

float IndexText::read(const QString &run)
{
    QString digits;
    digits.reserve(run.size());
    for (const QChar c : run) {
        if (c != QLatin1Char('^'))
            digits.append(plainDigit(c));
    }
    float fraction = 0;
    if (digits.size() == 1 && isFraction(digits.at(0), &fraction))
        return fraction;
    float whole = 0;
    if (readSmallInteger(digits, &whole))
        return whole;
    bool ok = false;
    const float value = digits.toFloat(&ok);
    // Overflow still reads as infinity, which callers treat as "no factor".
    return (ok || std::isinf(value)) ? value : 0.0f;
}

QString IndexText::write(double value)
{
    // Whole numbers below 1e6 are written alike by 'g' with 6 digits and as integers; the
    // integer form skips the general conversion.
    if (std::fabs(value) < 1e6 && value == std::trunc(value))
        return QString::number(qint64(value));
    return QString::number(value, 'g', 6);
}

QString IndexText::writePositional(double value)
{
    const QString text = write(value);
    const int e = text.indexOf(QLatin1Char('e'));
    if (e < 0)
        return text;
    QString mantissa = text.left(e);
    const int exponent = text.mid(e + 1).toInt();
    QString sign;
    if (mantissa.startsWith(QLatin1Char('-'))) {
        sign = QStringLiteral("-");
        mantissa.remove(0, 1);
    }
    QString digits = mantissa;
    digits.remove(QLatin1Char('.'));
    const int point = 1 + exponent; // 'g' writes one digit before the point
    if (point <= 0)
        return sign + QStringLiteral("0.") + QString(-point, QLatin1Char('0')) + digits;
    if (point >= digits.size())
        return sign + digits + QString(point - digits.size(), QLatin1Char('0'));
    return sign + digits.left(point) + QLatin1Char('.') + digits.mid(point);
}

float IndexText::round6(double value)
{
    if (!std::isfinite(value))
        return float(value);
    // A value this close to a whole number below 1e6 writes as that number with 6 digits;
    // such whole numbers are exact in single precision. Zero is excluded: a tiny value
    // keeps its own digits ("1e-12").
    const double whole = std::nearbyint(value);
    if (whole != 0 && std::fabs(whole) < 1e6 && std::fabs(value - whole) <= 1e-9 * std::fabs(whole))
        return float(whole);
    return write(value).toFloat();
}
