// The exponent texts take shortcuts for whole numbers; the general Qt conversion is the oracle.
#include "indextext.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

namespace {

// Compares bit patterns, so 0.0 and -0.0 count as different and a NaN matches a NaN with the same
// bits, where == would hide a wrong sign of zero.
bool sameBits(float a, float b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Qt's six-significant-digit 'g' text is the expected output for every value, fixed or random.
TEST(IndexText, WriteMatchesSixDigitFormat)
{
    // A fixed seed makes a failing value reproducible.
    std::mt19937 random(3);
    std::vector<double> values = {0.0, -0.0, 1,       -1,       999999,      -999999, 1e6,
                                  1e7, 0.5,  -1.5e-7, 123456.5, 0.333333343, 1e-5,    3e38};
    for (int i = 0; i < 2000; ++i) {
        // random() % 2000001 gives 0..2000000, so after subtracting 1000000 the whole numbers
        // cover -1000000..1000000 and cross the point where six-digit 'g' text switches to
        // exponent form.
        values.push_back(double(int(random() % 2000001) - 1000000));
        // A random 32-bit integer scaled by 2^-k with k in 0..59 gives fractions with more
        // significant bits than six digits can show.
        values.push_back(std::ldexp(double(random()), -int(random() % 60)));
    }
    for (const double v : values)
        EXPECT_EQ(IndexText::write(v), QString::number(v, 'g', 6)) << v;
}

// round6 must return the very float that six-digit text parses back to.
TEST(IndexText, RoundingMatchesTextRoundTrip)
{
    std::mt19937 random(5);
    std::vector<double> values = {1e-12,         -1e-12, 0.0,          999999.9999999, 1e6,
                                  -2.9999999999, 0.5,    1.0000000001, 1e-300,         1e300};
    const float rates[] = {1e-9f, 1e-6f, 0.001f, 0.01f, 0.1f, 1000.0f, 1e6f, 1e9f};
    const double exponents[] = {1, -1, 2, -2, 3, -3, 0.5, 0.25, 1e-5, 243, 0.333333343};
    // Products such as 2 * log10(0.001f) land near -6 but not on it, because 0.001f is not exact.
    for (const float rate : rates) {
        for (const double x : exponents)
            values.push_back(x * std::log10(double(rate)));
    }
    for (int i = 0; i < 2000; ++i) {
        const double whole = double(int(random() % 2000001) - 1000000);
        // The factor strays from 1 by at most 5e-9, so each value sits just off a whole number.
        values.push_back(whole * (1 + (double(random()) / 4294967296.0 - 0.5) * 1e-8));
    }
    for (const double v : values) {
        const float plain = QString::number(v, 'g', 6).toFloat();
        EXPECT_TRUE(sameBits(IndexText::round6(v), plain)) << v;
    }
}

// read must agree bit for bit with toFloat, including on texts that toFloat rejects, such as "--1"
// and "1-2".
TEST(IndexText, ReadMatchesCLocaleNumbers)
{
    std::mt19937 random(9);
    QStringList texts = {"0",   "-0", "+7",  "1234567", "-999999", "0.5",  "1.5e",
                         "--1", "",   "1-2", ".5",      "5.",      "00012"};
    for (int i = 0; i < 2000; ++i) {
        // An optional minus and then 1 to 8 random digits, so leading zeros occur.
        QString t = (random() % 2) ? QStringLiteral("-") : QString();
        for (int k = 0, n = 1 + int(random() % 8); k < n; ++k)
            t.append(QChar('0' + int(random() % 10)));
        texts << t;
    }
    for (const QString &t : texts)
        EXPECT_TRUE(sameBits(IndexText::read(t), t.toFloat())) << t.toStdString();
    // "^" is dropped, Latin-1 superscripts read as digits, and a lone fraction as its value.
    EXPECT_EQ(IndexText::read("^-2"), -2);
    EXPECT_EQ(IndexText::read(QString::fromUtf8("\xc2\xb2\xc2\xb3")), 23);
    EXPECT_EQ(IndexText::read(QString::fromUtf8("-\xc2\xb9")), -1);
    EXPECT_EQ(IndexText::read(QString::fromUtf8("\xc2\xbc")), 0.25f);
    EXPECT_EQ(IndexText::read(QString::fromUtf8("\xc2\xbe")), 0.75f);
    // A digit followed by a fraction character is expected to read as 0, not as a sum.
    EXPECT_EQ(IndexText::read(QString::fromUtf8("2\xc2\xbd")), 0);
    // 45 nines exceed the float range, and the expected result is infinity.
    EXPECT_TRUE(std::isinf(IndexText::read(QString(45, '9'))));
}

// writePositional must never use 'e' and must parse to the same float as write's text.
TEST(IndexText, PositionalFormReadsBackTheSameValue)
{
    const double values[] = {1.5e-7,     -1.5e-7,     1e-5, 1e6, -1.23457e10,
                             3.40282e38, 9.99999e-39, 0.5,  12,  0};
    for (const double v : values) {
        const QString text = IndexText::writePositional(v);
        EXPECT_FALSE(text.contains('e')) << text.toStdString();
        EXPECT_TRUE(sameBits(text.toFloat(), IndexText::write(v).toFloat())) << v;
    }
    EXPECT_EQ(IndexText::writePositional(1.5e-7).toStdString(), "0.00000015");
    EXPECT_EQ(IndexText::writePositional(-2.5e6).toStdString(), "-2500000");
    EXPECT_EQ(IndexText::writePositional(1.23457e7).toStdString(), "12345700");
}

} // namespace
