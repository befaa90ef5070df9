// Hard cases of the grammar: malformed brackets must end, bare numbers inside groups must not
// join the exponent before them, nested single terms, superscripts, very large and very small
// exponents, unknown words and derived units built from derived units.
#include "dimscale.h"
#include "termtext.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

QString u(const char *text)
{
    return QString::fromUtf8(text);
}

TEST(DimscaleMalformed, UnresolvableTextStaysAWordWithoutFactor)
{
    const Dimscale d;
    for (const char *text : {"(m", ")m(", "m)(s", "((m)", "m2.", "m2+", "m^2^", "2^"})
        EXPECT_TRUE(std::isnan(d.toSI(text))) << text;
    // Index characters after the last digit keep the term a word with exponent 1.
    EXPECT_EQ(termText(d.analysis("m2.")), "m2.^1");
    EXPECT_EQ(termText(d.analysis("m^2^")), "m^2^^1");
    EXPECT_EQ(termText(d.analysis("2^")), "2^^1");
    // A digit outside Latin-1 cannot be an exponent.
    const QString arabicThree = u("m\xd9\xa3");
    ASSERT_EQ(d.analysis(arabicThree).size(), 1);
    EXPECT_EQ(d.analysis(arabicThree).first().first, arabicThree);
    EXPECT_EQ(d.analysis(arabicThree).first().second, 1);
    EXPECT_TRUE(std::isnan(d.toSI(arabicThree)));
}

TEST(DimscaleMalformed, DeepNestingIsIterative)
{
    const int depth = 10000;
    const QString nested = QString(depth, '(') + "mm" + QString(depth, ')');
    const Dimscale d;
    EXPECT_EQ(termText(d.analysis(nested)), "mm^1");
    EXPECT_EQ(d.toSI(nested), float(0.001));
    const QString open = QString(depth, '(') + "m";
    EXPECT_TRUE(std::isnan(d.toSI(open)));
    EXPECT_EQ(d.dissolveBracketDeep(open), open);
}

TEST(DimscaleBareNumber, InsideAGroupIsItsOwnTerm)
{
    const Dimscale d;
    EXPECT_EQ(d.toSI("1/mm"), 1000);
    EXPECT_EQ(d.toSI("1/cm3"), 1e6f);
    EXPECT_EQ(d.toSI("rad/min"), float(1.0 / 60));
    EXPECT_EQ(d.toSI("(1/mm)"), 1000);
    EXPECT_EQ(d.toSI("m/(1)"), 1);
    EXPECT_EQ(d.dissolveBracket("E^3(^1)^1").toStdString(), "E^3*^1");
    EXPECT_EQ(d.dissolveBracket("(m^1/1)^1").toStdString(), "m^1*^-1");
    EXPECT_EQ(termText(d.analysis("(1/s)")), "''^1 s^-1");
}

TEST(DimscaleBareNumber, OnlyTheBareOneIsAUnit)
{
    const Dimscale d;
    // A bare 1 is the empty word also inside groups and under exponents; "e" is a table word
    // (factor 10), so "1e3" is 1 times e^3.
    const struct
    {
        const char *text;
        double factor;
    } units[] = {{"1/s", 1},    {"1/mm", 1000}, {"m/m", 1},    {"(1/s)^2", 1},
                 {"(1)^2*m", 1}, {"1*m", 1},     {"s / 1", 1},  {"1e3*m", 1000}};
    for (const auto &c : units)
        EXPECT_EQ(d.toSI(c.text), float(c.factor)) << c.text;
    // Any other number standing as a term is a multiplier, which a factor to SI cannot carry.
    for (const char *text : {"1000/s", "60*s", "10*mm", "2e3*m", "2m", "1.5*m", "0*m", "m*-1",
                             "(2)^2*m", "m/(3*s)", "1000 / s", "m*^2"})
        EXPECT_TRUE(std::isnan(d.toSI(text))) << text;
}

TEST(DimscaleFactorRange, OnlyNormalSinglePrecisionFactors)
{
    const Dimscale d;
    // Within range: 1e36, 1e-36, and (1.602176634e-19)^2 = 2.567e-38 just above the smallest
    // normal float 1.18e-38.
    const struct
    {
        const char *text;
        double factor;
    } inRange[] = {{"km^12", 1e36}, {"nm^4", 1e-36}, {"eV^2", 1.602176634e-19 * 1.602176634e-19}};
    for (const auto &c : inRange)
        EXPECT_NEAR(d.toSI(c.text) / c.factor, 1.0, 1e-6) << c.text;
    // Overflow to infinity (1e39, 1e42, keV^-3 = 2.4e47), underflow to 0 (1e-54) and to
    // denormals (1e-45, 1e-40).
    for (const char *text : {"km^13", "um^-7", "keV^-3", "nm^6", "nm^5", "ang^4"})
        EXPECT_TRUE(std::isnan(d.toSI(text))) << text;
}

TEST(DimscaleNesting, WordExponentFoldsIntoGroupExponent)
{
    const Dimscale d;
    EXPECT_EQ(termText(d.analysis("((m^2)^3)^2")), "m^12");
    EXPECT_EQ(termText(d.analysis("(((m^2)^3)^2)^2")), "m^24");
    EXPECT_EQ(termText(d.analysis("((mm))")), "mm^1");
    EXPECT_EQ(d.toSI("((mm))"), float(0.001));
    EXPECT_EQ(termText(d.analysis("((s-1))^2")), "s^-2");
    EXPECT_EQ(termText(d.analysis("((kg*m)^2)^3")), "kg^6 m^6");
    EXPECT_EQ(termText(d.toDimensionAnalysisSIE("Hz^2")), "s^-2");
}

TEST(DimscaleSuperscripts, ReadAsExponents)
{
    const struct
    {
        const char *text;
        const char *analysis;
    } cases[] = {
        {"cm\xc2\xb2", "cm^2"},  {"m\xc2\xb3", "m^3"},          {"s\xc2\xb9", "s^1"},
        {"m\xc2\xbc", "m^0.25"}, {"m\xc2\xbd", "m^0.5"},        {"m\xc2\xbe", "m^0.75"},
        {"m^-\xc2\xb2", "m^-2"}, {"(m/s)\xc2\xb2", "m^2 s^-2"}, {"kg/m\xc2\xb3", "kg^1 m^-3"},
    };
    const Dimscale d;
    for (const auto &c : cases)
        EXPECT_EQ(termText(d.analysis(u(c.text))), c.analysis) << c.text;
    EXPECT_EQ(d.toSI(u("cm\xc2\xb2")), float(1e-4));
    EXPECT_EQ(d.toSI(u("g/cm\xc2\xb3")), 1000);
}

TEST(DimscaleExponents, LargeAndTinyExponentsStayNumbers)
{
    const Dimscale d;
    EXPECT_EQ(termText(d.analysis("(m^0.001)^0.01")), "m^9.99999975e-06");
    EXPECT_EQ(termText(d.analysis("(s^1000)^1000")), "s^1000000");
    EXPECT_EQ(d.dissolveBracket("(m^1.5)^0.0000001").toStdString(), "m^0.00000015");
    // 10^(1e-5 * -3): a tiny exponent on a prefixed unit.
    const Dimscale::Terms tiny = d.toDimensionAnalysis("mm^0.00001");
    EXPECT_EQ(termText(tiny), "E^-2.99999992e-05 m^9.99999975e-06");
    EXPECT_EQ(d.toSI("mm^0.00001"), float(std::pow(10.0, -3e-5)));
    EXPECT_EQ(d.toSI("(mm^1000)^0.001"), float(0.001));
    // Exponents that overflow single precision give no factor, also on base units.
    const QString huge = "m^" + QString(40, '9');
    EXPECT_TRUE(std::isnan(d.toSI(huge)));
    EXPECT_TRUE(std::isnan(d.toSI("(" + huge + ")^0")));
}

TEST(DimscaleUnknownWords, GiveQuietNaN)
{
    const Dimscale d;
    for (const char *text : {"mg", "hPa", "%", "MIN", "\xc2\xb5m", "mL", "Nm", "m*mg", "um/%"}) {
        const float factor = d.toSI(u(text));
        EXPECT_TRUE(std::isnan(factor)) << text;
    }
    // Cancelled words leave nothing to convert.
    EXPECT_EQ(d.toSI("mg/mg"), 1);
}

TEST(DimscaleDerived, ExpandToBaseUnits)
{
    const Dimscale d;
    EXPECT_EQ(termText(d.toDimensionAnalysisSIE("V")), "A^-1 kg^1 m^2 s^-3");
    EXPECT_EQ(termText(d.toDimensionAnalysisSIE("F")), "A^2 kg^-1 m^-2 s^4");
    EXPECT_TRUE(d.isSI("V"));
    EXPECT_TRUE(d.isSI("F"));
    EXPECT_EQ(d.toSI("kV"), 1000);
    EXPECT_EQ(d.toSI("uF"), float(1e-6));
    EXPECT_EQ(d.toSI("V"), 1);
    EXPECT_EQ(d.toSI("rad"), 1);
    EXPECT_EQ(d.toSI("1/s"), 1);
    EXPECT_EQ(d.toSI("m/m"), 1);
}

TEST(DimscaleQuirks, KeptAsDefined)
{
    const Dimscale d;
    EXPECT_EQ(d.toUnit("min", "s"), 0);
    EXPECT_EQ(d.toSI("m s"), float(0.001)); // the millisecond
    EXPECT_EQ(d.toSI("K"), 1);              // kelvin
    EXPECT_EQ(d.toSI("kg"), 1);
    EXPECT_TRUE(d.isValid(")m("));
}

} // namespace
