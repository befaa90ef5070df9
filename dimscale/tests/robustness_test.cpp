// Malformed and random texts: every member terminates, and the results keep the properties
// that hold for any text (spaces carry no meaning, a factor is never negative, well-nested
// brackets always dissolve).
#include "dimscale.h"
#include "dissolvesteps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

namespace {

// NaN factors count as equal whatever their bits; all other factors must match bit for bit.
bool sameFactor(float a, float b)
{
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

// Before each character a space is added with chance one in three, and one more space is always
// appended, so spaces are tested in every position, including the end.
QString withSpaces(const QString &t, std::mt19937 &random)
{
    QString out;
    for (const QChar c : t) {
        if (random() % 3 == 0)
            out.append(QLatin1Char(' '));
        out.append(c);
    }
    return out + QLatin1Char(' ');
}

// Calls every member that takes outside text and checks what must hold for any input.
void exercise(const Dimscale &d, const QString &text, std::mt19937 &random)
{
    // Every failure inside is labelled with the text under test.
    SCOPED_TRACE(text.toStdString());
    const float factor = d.toSI(text);
    // Written as "not below zero" so that a NaN factor passes and only a real negative one fails.
    EXPECT_FALSE(factor < 0);
    EXPECT_TRUE(sameFactor(factor, d.toSI(withSpaces(text, random))));

    // A copy is needed because remove changes its string in place and text is const.
    const QString spaceless = QString(text).remove(QLatin1Char(' '));
    const QString dissolved = d.dissolveBracketDeep(text);
    // The deep dissolve must give the same result as the step-by-step reference.
    EXPECT_EQ(dissolved, dissolveStepByStep(d, text));
    // The bracket check runs on the text without spaces, and only when that check passes must the
    // dissolved text be free of brackets.
    if (!d.isBracketWrong(spaceless)) {
        EXPECT_FALSE(d.isIncludedBracket(dissolved));
    }

    // These results are not checked; the calls only have to return.
    d.isSI(text);
    d.toDimensionAnalysis(text);
    d.toUnit(text, QStringLiteral("m"));
    d.isBracketIndexForm(text);
    d.seperateDeep(text);
    d.combine(d.analysis(text));
    // The position tests recount brackets on every call by definition; walk short texts only.
    for (int i = -1; i <= text.size() && text.size() <= 64; ++i) {
        d.isNextTerm(text, i);
        d.isSeperateNow(text, i);
        d.findRBracket(text, i);
    }
    // A fresh instance exercises the stored-text path, set followed by toSI with no argument.
    Dimscale stored;
    stored.set(text);
    stored.toSI();
}

TEST(DimscaleRobustness, MalformedCorpus)
{
    // The two adjacent literals "\xc2\xb0" "C" stay split so that C is not read as a further hex
    // digit of the escape.
    const char *const corpus[] = {
        "(",
        ")",
        "((",
        "))",
        ")(",
        "()",
        "(())",
        "()^2",
        "(^)",
        "( )",
        "(/)",
        "(*)",
        "(m",
        ")m(",
        "m)(s",
        "((m)",
        "(m))((s",
        "m(",
        "/(",
        "(/",
        "kg(m/s)^2)(",
        "m2.",
        "m2+",
        "m^2^",
        "2^",
        "^",
        "^^^",
        "m^-",
        "m^.",
        "m^+-.",
        "m^2.5.1",
        "--1",
        "*",
        "/",
        "**m",
        "//m",
        "m//s",
        "m*/s",
        "/",
        "1/(1/(1/m))",
        "m ^ 2",
        "   ",
        "1e39",
        "m^1e+06",
        "m^1e-05",
        "(m^0.00001)^0.00001",
        "E",
        "e",
        "E-",
        "e+",
        "Ee",
        "\xc2\xb2\xc2\xb2",
        "\xc2\xbc\xc2\xbd",
        "m\xc2\xbc\xc2\xbd",
        "(m)\xc2\xb2",
        "\xc2\xb5",
        "%",
        "\xc2\xb0"
        "C",
        "m\xd9\xa3",
        "(m\xd9\xa3)^2",
        "\xf0\x9f\x98\x80",
        "\xe4\xb8\xad(m)",
        "\t",
        "m\ns",
        "((m^2)^3)^",
        "(m)^(s)",
        "m^(2)",
        "(((",
        ")))m",
        "0",
        "0/0",
        "^0",
        "(m^0)^0",
        "m^-0",
        "rad^0.5/rad",
        "V/V^2^",
        "Hz(Hz(Hz))",
    };
    const Dimscale d;
    std::mt19937 random(7);
    for (const char *text : corpus)
        exercise(d, QString::fromUtf8(text), random);

    // Lone surrogate halves, an embedded NUL and runs of 60 or 200 nines that overflow any float
    // exponent.
    const QString lone[] = {QString(QChar(0xD800)),  QString(QChar(0xDC00)) + "m",
                            QString(QChar(0)) + "m", QString(200, '9'),
                            "m^" + QString(60, '9'), "(m^-" + QString(60, '9') + ")^0"};
    for (const QString &text : lone)
        exercise(d, text, random);
}

TEST(DimscaleRobustness, LongTexts)
{
    const Dimscale d;
    std::mt19937 random(11);
    // With n = 1000 the texts below nest 1000 brackets deep or repeat a term 1000 times.
    const int n = 1000;
    exercise(d, QString(n, ')'), random);
    exercise(d, QString(n, '('), random);
    // There are n opening brackets but n - 1 closing ones, so one bracket stays open.
    exercise(d, QString(n, '(') + "m" + QString(n - 1, ')'), random);
    exercise(d, QString("m^2").repeated(n), random);
    // One pass per group, each linear in the length: quadratic, so a shorter run.
    exercise(d, QString("(m)").repeated(n / 8), random);
    exercise(d, QString("1/").repeated(n) + "s", random);
}

// Random texts over the characters that steer the parser, and random edits of valid
// expressions; a fixed seed keeps failures reproducible.
TEST(DimscaleRobustness, SeededRandomTexts)
{
    // Brackets and '^' appear twice, so random texts draw them twice as often.
    const QString alphabet = QString::fromUtf8("()()*/^^ 0123456789.+-mskgANPaJWHzrdCVFEeu"
                                               "\xc2\xb2\xc2\xb3\xc2\xb9\xc2\xbc\xc2\xbd"
                                               "\xc2\xb5%\xd9\xa3");
    const char *const valid[] = {"kg*m^2/s^2", "(kg*(m/s)^2)/s", "g/cm3",       "kg(m/s)^2",
                                 "/(m*s)^2",   "1/(mm*min)",     "((m^2)^3)^2", "E-6m"};
    const Dimscale d;
    std::mt19937 random(20261214);
    for (int round = 0; round < 1000; ++round) {
        QString text;
        // Even rounds build up to 23 random characters; odd rounds apply one to three edits to a
        // valid expression.
        if (round % 2 == 0) {
            const int length = int(random() % 24);
            for (int i = 0; i < length; ++i)
                text.append(alphabet.at(int(random() % alphabet.size())));
        } else {
            text = QString::fromUtf8(valid[random() % (sizeof valid / sizeof *valid)]);
            for (int edit = 0, edits = 1 + int(random() % 3); edit < edits; ++edit) {
                // at may equal the text length, so edits also reach the end of the text.
                const int at = int(random() % (text.size() + 1));
                const QChar c = alphabet.at(int(random() % alphabet.size()));
                switch (random() % 3) {
                case 0:
                    text.insert(at, c);
                    break;
                case 1:
                    text.remove(at, 1);
                    break;
                default:
                    text.replace(at, 1, c);
                    break;
                }
            }
        }
        exercise(d, text, random);
    }
}

} // namespace
