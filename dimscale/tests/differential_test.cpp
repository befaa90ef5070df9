// Expressions generated from the unit tables, with the factor computed from the generated
// tree rather than from the text: prefix times unit, table words, exponents in
// {±1, ±2, ±3, 0.5} in every written form, groups nested to depth 4 and bare "1".
#include "dimscale.h"
#include "dissolvesteps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

struct Word
{
    const char *text;
    double factor;
};

const Word plainUnits[] = {{"s", 1},   {"m", 1}, {"kg", 1}, {"A", 1}, {"K", 1}, {"mol", 1},
                           {"cd", 1},  {"N", 1}, {"Pa", 1}, {"J", 1}, {"W", 1}, {"Hz", 1},
                           {"rad", 1}, {"C", 1}, {"V", 1},  {"F", 1}};
const Word tableWords[] = {
    {"min", 60},
    {"h", 3600},
    {"g", 0.001},
    {"rpm", 2 * 3.1415926 / 60},
    {"RPM", 2 * 3.1415926 / 60},
    {"degree", 3.1415926 / 180},
    {"ang", 1e-10},
    {"bar", 1e5},
    {"keV", 1.602176634e-16},
    {"eV", 1.602176634e-19},
    {"L", 0.001},
    {"w", 1},
    {"e", 10},
    {"E", 10},
};
struct Prefix
{
    const char *letter;
    int power;
};
const Prefix prefixes[] = {{"n", -9}, {"u", -6}, {"m", -3}, {"c", -2}, {"d", -1},
                           {"k", 3},  {"K", 3},  {"M", 6},  {"G", 9}};
const double exponents[] = {1, -1, 2, -2, 3, -3, 0.5};

class Generator
{
public:
    explicit Generator(unsigned seed)
        : random(seed)
    {}

    // An expression, the log10 of its factor and the sum of the absolute log10 of its terms,
    // which bounds every partial product of the conversion.
    QString expression(int depth, double outer, double *log10Factor, double *log10Bound)
    {
        QString text;
        const int count = 1 + pick(3);
        for (int i = 0; i < count; ++i) {
            QString op;
            if (i > 0)
                op = pick(3) == 0 ? QStringLiteral("/") : QStringLiteral("*");
            else if (pick(6) == 0)
                op = pick(2) == 0 ? QStringLiteral("/") : QStringLiteral("*"); // "/(m*s)^2"
            const bool useGroup = depth > 0 && pick(2) == 0;
            if (useGroup && op == QLatin1String("*") && pick(3) == 0)
                op.clear(); // a group right after the term before it: "kg(m/s)^2"
            const double sign = op == QLatin1String("/") ? -1 : 1;
            text += op + spacing();
            if (useGroup)
                text += group(depth - 1, outer * sign, log10Factor, log10Bound);
            else
                text += term(outer * sign, log10Factor, log10Bound);
            text += spacing();
        }
        return text;
    }

private:
    int pick(int n) { return int(random() % unsigned(n)); }

    QString spacing() { return pick(5) == 0 ? QStringLiteral(" ") : QString(); }

    // The exponent and its written form; exponent 1 is often left out.
    QString exponent(double *value, bool afterGroup)
    {
        *value = exponents[pick(7)];
        if (*value == 1 && pick(2) == 0)
            return QString();
        const QString number = QString::number(*value);
        // Without "^" a positive exponent needs a letter or ")" before it; both hold here.
        return (pick(2) == 0 || afterGroup) && pick(2) == 0 ? number : "^" + number;
    }

    QString term(double outer, double *log10Factor, double *log10Bound)
    {
        const int kind = pick(8);
        if (kind == 0) {
            return QStringLiteral("1"); // a bare number: factor 1 whatever its exponent
        }
        QString word;
        double factor = 1;
        if (kind <= 4) {
            const Word &unit = plainUnits[pick(16)];
            word = QString::fromLatin1(unit.text);
            if (pick(3) != 0) {
                const Prefix &prefix = prefixes[pick(9)];
                word.prepend(QString::fromLatin1(prefix.letter));
                factor = std::pow(10.0, prefix.power);
            }
        } else {
            const Word &table = tableWords[pick(14)];
            word = QString::fromLatin1(table.text);
            factor = table.factor;
        }
        double value = 1;
        const QString written = exponent(&value, false);
        *log10Factor += outer * value * std::log10(factor);
        *log10Bound += std::fabs(outer * value * std::log10(factor));
        return word + written;
    }

    QString group(int depth, double outer, double *log10Factor, double *log10Bound)
    {
        double value = 1;
        const QString written = exponent(&value, true);
        double inner = 0;
        double innerBound = 0;
        const QString body = expression(depth, 1, &inner, &innerBound);
        *log10Factor += outer * value * inner;
        *log10Bound += std::fabs(outer * value) * innerBound;
        return "(" + body + ")" + written;
    }

    std::mt19937 random;
};

TEST(DimscaleDifferential, FactorMatchesGeneratedTree)
{
    const Dimscale d;
    Generator generator(5489);
    int checked = 0;
    for (int round = 0; round < 4000 && checked < 1500; ++round) {
        double log10Factor = 0;
        double log10Bound = 0;
        const QString text = generator.expression(4, 1, &log10Factor, &log10Bound);
        // Partial products stay within double precision and the factor within single.
        if (log10Bound > 300 || std::fabs(log10Factor) > 30)
            continue;
        ++checked;
        const double expected = std::pow(10.0, log10Factor);
        const double actual = d.toSI(text);
        EXPECT_NEAR(actual / expected, 1.0, 1e-6) << text.toStdString();
    }
    EXPECT_GT(checked, 1000);
}

// The whole-text dissolving keeps its pass results in reused buffers and checks only the
// replaced piece between passes; it must give exactly the text of the passes one by one, also
// for groups side by side, nested chains and groups after a term.
TEST(DimscaleDifferential, DeepDissolvingMatchesStepByStep)
{
    const Dimscale d;
    Generator generator(977);
    const QString joints[] = {"", "*", "/", "^2", "2", "^-0.5/", "-1*"};
    std::mt19937 pick(31);
    for (int round = 0; round < 250; ++round) {
        double unused = 0;
        const QString single = generator.expression(4, 1, &unused, &unused);
        EXPECT_EQ(d.dissolveBracketDeep(single), dissolveStepByStep(d, single))
            << single.toStdString();

        QString chain = generator.expression(2, 1, &unused, &unused);
        QString sequence;
        for (int link = 0, links = 2 + int(pick() % 6); link < links; ++link) {
            const QString piece = generator.expression(2, 1, &unused, &unused);
            const QString &joint = joints[pick() % (sizeof joints / sizeof *joints)];
            chain = "(" + chain + ")" + joint + piece;
            sequence += "(" + piece + ")" + joint;
        }
        for (const QString &text : {chain, sequence})
            EXPECT_EQ(d.dissolveBracketDeep(text), dissolveStepByStep(d, text))
                << text.toStdString();
    }
}

} // namespace
