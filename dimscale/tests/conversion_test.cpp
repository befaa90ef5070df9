/*
 * Checks the numeric side of Dimscale: factors to SI for unit texts, splitting a word into prefix
 * and unit, the dimension terms built with and without expansion to base units, conversion between
 * two units, and the state a Dimscale object keeps. Most tests compare single-precision values
 * exactly, so each expected value is written as float(...) of a double and is rounded only once.
 * DimscaleState is the only test that changes an object, through set() and ini(). Term lists are
 * compared as text through termText().
 */
#include "dimscale.h"
#include "termtext.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// One row of the factor table: a unit text and the float that toSI must return for it, compared
// exactly.
struct FactorCase
{
    const char *unit;
    float expected;
};

// Expected factors are written as the decimal or closed form of each unit, rounded once to
// single precision.
TEST(DimscaleToSI, FactorTable)
{
    // Both constants are worked out in double from 3.1415926 and rounded once to float; rpm is
    // 2*3.1415926/60, about 0.10472, and the rows "rpm" and "RPM" both expect it.
    const float rpm = float(2 * 3.1415926 / 60);
    const float degree = float(3.1415926 / 180);
    // The rows mix derived units that are already SI (factor 1), prefixed words, table words such
    // as min, h and bar, and expressions with groups and exponents. A leading space must not
    // change the factor, and "E-6m" writes a power of ten as its own term. Example: "g/cm3" is
    // 0.001 / 0.01^3 = 1000.
    const FactorCase cases[] = {
        {"", 1},
        {"m", 1},
        {"s", 1},
        {"N", 1},
        {"kg*m/s^2", 1},
        {"Hz", 1},
        {"J/(kg*K)", 1},
        {"(N/m)^2", 1},
        {"kg", 1},
        {"N/kg/m*s^2", 1},
        {"um", float(1e-6)},
        {" um", float(1e-6)},
        {"E-6m", float(1e-6)},
        {"mm", float(0.001)},
        {"ms", float(0.001)},
        {"Km", 1000},
        {"KK", 1000},
        {"mK", float(0.001)},
        {"kN", 1000},
        {"kPa", 1000},
        {"MPa", 1e6f},
        {"GPa", 1e9f},
        {"ns", float(1e-9)},
        {"m2/g", 1000},
        {"g/cm3", 1000},
        {"mm/min", float(1.0 / 60000)},
        {"L/min", float(1.0 / 60000)},
        {"rpm", rpm},
        {"RPM", rpm},
        {"degree", degree},
        {"min", 60},
        {"h", 3600},
        {"bar", 100000},
        {"g", float(0.001)},
        {"w", 1},
        {"e3", 1000},
        {"min^-1", float(1.0 / 60)},
        {"ang", float(1e-10)},
        {"eV", float(1.602176634e-19)},
        {"keV", float(1.602176634e-16)},
        {"L", float(0.001)},
        {"(kg*(m/s)^2)/s", 1},
        {"mm^3", float(1e-9)},
        {"cm", float(0.01)},
        {"cm2", float(1e-4)},
        {"um/mm", float(0.001)},
    };
    const Dimscale d;
    for (const FactorCase &c : cases)
        EXPECT_EQ(d.toSI(QString::fromUtf8(c.unit)), c.expected) << c.unit;
}

// A German default locale uses a comma as the decimal separator, so "0.5" read through the default
// locale would not parse; the exponents must still come out as 0.5.
TEST(DimscaleToSI, ExponentsReadInCLocaleWhateverTheDefault)
{
    // The default locale is saved here and restored once both values are read, so later tests run
    // with the default they had before.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const Dimscale d;
    const float half = d.toSI("g^0.5");
    // Nested exponents multiply: 0.001^(0.5*0.5) = 0.001^0.25, about 0.178.
    const float quarter = d.toSI("(g^0.5)^0.5");
    QLocale::setDefault(previous);
    EXPECT_EQ(half, float(std::sqrt(0.001)));
    EXPECT_EQ(quarter, float(std::pow(0.001, 0.25)));
}

// The constructor text becomes the stored unit that toSI() with no argument converts. Outer
// brackets are accepted, and a default-constructed object converts with factor 1, like the empty
// text.
TEST(DimscaleToSI, ObjectConvertsItsStoredUnit)
{
    EXPECT_EQ(Dimscale("um").toSI(), float(1e-6));
    EXPECT_EQ(Dimscale("(g/cm3)").toSI(), 1000);
    EXPECT_EQ(Dimscale().toSI(), 1);
}

TEST(DimscalePrefixes, ResolutionOrder)
{
    struct Case
    {
        const char *word;
        const char *name;
        float rate;
    };
    // A leading prefix letter is split off only when the rest is a known unit. So "mg", "mL",
    // "mbar" and "Nm" come back whole with rate 1, "mkg" is milli on kg, and the unknown "x" stays
    // itself.
    const Case cases[] = {
        {"mm", "m", 0.001f}, {"ms", "s", 0.001f},   {"Km", "m", 1000},   {"mK", "K", 0.001f},
        {"kPa", "Pa", 1000}, {"mkg", "kg", 0.001f}, {"mg", "mg", 1},     {"mL", "mL", 1},
        {"mbar", "mbar", 1}, {"Nm", "Nm", 1},       {"GHz", "Hz", 1e9f}, {"x", "x", 1},
    };
    const Dimscale d;
    for (const Case &c : cases) {
        const QPair<QString, float> r = d.SIExtendUnitRate(c.word);
        EXPECT_EQ(r.first.toStdString(), c.name) << c.word;
        EXPECT_EQ(r.second, c.rate) << c.word;
    }
    // A unit of the tables is never read as prefix and unit.
    EXPECT_EQ(d.toSIExtend("kg").name.toStdString(), "kg");
    EXPECT_EQ(d.toSIExtend("kg").rate, 1);
    EXPECT_EQ(d.toSIExtend("cd").name.toStdString(), "cd");
    // toSIExtend returns a UnitRate whose rate is a double; "km" resolves to the name m with rate
    // 1000.
    const UnitRate km = d.toSIExtend("km");
    EXPECT_EQ(km.name.toStdString(), "m");
    EXPECT_EQ(km.rate, double(1000.0f));
    const UnitRate um = d.toSIExtend("um");
    EXPECT_EQ(um.rate, double(1e-6f)); // the single-precision rate, widened
    // toSIElement also replaces a derived name with its bracketed base-unit expression and keeps
    // the prefix rate, so "kN" becomes "(kg*m/s^2)" with rate 1000, while a base unit such as "m"
    // comes back unchanged.
    const UnitRate kn = d.toSIElement("kN");
    EXPECT_EQ(kn.name.toStdString(), "(kg*m/s^2)");
    EXPECT_EQ(kn.rate, 1000);
    EXPECT_EQ(d.toSIElement("m").name.toStdString(), "m");

    // 'h' is not a prefix. "min" is not an extended unit even though it converts with factor 60,
    // and N is not a single base unit.
    EXPECT_TRUE(d.isPrefixRate('K'));
    EXPECT_TRUE(d.isPrefixRate('u'));
    EXPECT_FALSE(d.isPrefixRate('h'));
    EXPECT_TRUE(d.isSIExtendUnit("rad"));
    EXPECT_FALSE(d.isSIExtendUnit("min"));
    EXPECT_TRUE(d.isSISingle("mol"));
    EXPECT_FALSE(d.isSISingle("N"));
}

TEST(DimscaleDimension, PrefixesBecomePowersOfTen)
{
    const struct
    {
        const char *unit;
        const char *expected;
    } cases[] = {
        {"um", "E^-6 m^1"},   {"g/cm3", "E^6 g^1 m^-3"},     {"kN*m", "E^3 N^1 m^1"},
        {"um/mm", "E^-3"},    {"mm/min", "E^-3 m^1 min^-1"}, {"m/m", ""},
        {"mm^2", "E^-6 m^2"},
    };
    // Each prefix becomes an E term carrying its power of ten, and equal words merge. "um/mm"
    // gives E^-6 divided by E^-3, which is E^-3, and the m terms cancel and are dropped.
    const Dimscale d;
    for (const auto &c : cases)
        EXPECT_EQ(termText(d.toDimensionAnalysis(c.unit)), c.expected) << c.unit;
}

TEST(DimscaleDimension, SIExpansion)
{
    const struct
    {
        const char *unit;
        const char *expected;
    } cases[] = {
        {"N", "kg^1 m^1 s^-2"},
        {"kN", "E^3 kg^1 m^1 s^-2"},
        {"J/(kg*K)", "K^-1 m^2 s^-2"},
        {"(N/m)^2", "kg^2 s^-4"},
        {"m/m", "''^1"},
        {"N/kg/m*s^2", ""},
        {"Hz", "s^-1"},
        {"Pa", "kg^1 m^-1 s^-2"},
        {"rad", "''^1"},
    };
    // Derived names are expanded to base units, listed in sorted order. Here "m/m" and "rad" give
    // the empty-word term "''^1", whereas "N/kg/m*s^2" cancels to nothing.
    const Dimscale d;
    for (const auto &c : cases)
        EXPECT_EQ(termText(d.toDimensionAnalysisSIE(c.unit)), c.expected) << c.unit;
}

TEST(DimscaleDimension, IsSI)
{
    const Dimscale d;
    // isSI holds for base units, derived names and their products without prefixes or table words.
    // "1/s" and "m/m" fail even though they are dimensionally SI, and "g" fails.
    for (const char *si : {"N", "kg*m^2/s^2", "J/(kg*K)", "(N/m)^2", "Hz", "N/kg/m*s^2", "V"})
        EXPECT_TRUE(d.isSI(si)) << si;
    for (const char *other : {"kN", "um", "min", "1/s", "m/m", "g"})
        EXPECT_FALSE(d.isSI(other)) << other;
}

TEST(DimscaleToUnit, SameDimensionOnly)
{
    const Dimscale d;
    // toUnit gives the factor from the first unit to the second when both have the same dimension,
    // and 0 when they do not.
    EXPECT_EQ(d.toUnit("mm", "m"), float(0.001));
    EXPECT_EQ(d.toUnit("m", "mm"), 999.99994f); // 1 / float(0.001), divided in single precision
    EXPECT_EQ(d.toUnit("kN", "N"), 1000);
    EXPECT_EQ(d.toUnit("um", "um"), 1);
    EXPECT_EQ(d.toUnit("m", "s"), 0);
    // Derived names and table words are dimensions of their own here.
    EXPECT_EQ(d.toUnit("N", "kg*m/s^2"), 0);
    EXPECT_EQ(d.toUnit("min", "s"), 0);

    // The order of terms does not matter, and two empty lists are equal.
    EXPECT_TRUE(d.isEqual(terms({{"m", 1}, {"s", -1}}), terms({{"s", -1}, {"m", 1}})));
    EXPECT_FALSE(d.isEqual(terms({{"m", 1}}), terms({{"m", 2}})));
    EXPECT_TRUE(d.isEqual({}, {}));
    // Only the uppercase E term is removed; the lowercase e stays.
    EXPECT_EQ(termText(d.toRemoveIndexE(terms({{"E", 3}, {"m", 1}, {"e", 2}}))), "m^1 e^2");
}

TEST(DimscaleState, SetStoresOnlyValidExpressions)
{
    Dimscale d;
    // A default object is valid and holds the empty expression, which analyses to the single term
    // "''^1".
    EXPECT_TRUE(d.isValid());
    EXPECT_EQ(termText(d.analysis()), "''^1");
    // set() returns false for an unbalanced bracket or a leading operator and leaves the stored
    // expression as it was.
    EXPECT_FALSE(d.set("(m/s"));
    EXPECT_FALSE(d.set("/s"));
    EXPECT_EQ(termText(d.analysis()), "''^1");
    EXPECT_EQ(d.toSI(), 1);

    // Outer brackets are accepted: "(kg*m)" is stored as kg^1 m^1 and counts as SI.
    EXPECT_TRUE(d.set("(kg*m)"));
    EXPECT_EQ(termText(d.analysis()), "kg^1 m^1");
    EXPECT_TRUE(d.isSI());
    EXPECT_EQ(termText(d.toDimensionAnalysis()), "kg^1 m^1");

    EXPECT_TRUE(d.set("km"));
    EXPECT_FALSE(d.isSI());
    EXPECT_EQ(d.toSI(), 1000);
    EXPECT_FALSE(d.set("(m"));
    EXPECT_EQ(d.toSI(), 1000); // a refused expression keeps the stored one

    d.ini(); // rebuilding the tables keeps one row per unit
    d.ini();
    EXPECT_EQ(d.toSI("kPa"), 1000);
    EXPECT_EQ(termText(d.toDimensionAnalysisSIE("W")), "kg^1 m^2 s^-3");
}

} // namespace
