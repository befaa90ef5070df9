/*
 * Checks the text side of Dimscale: reading an expression into (word, exponent) terms, splitting
 * at term boundaries at bracket depth zero, finding and checking brackets, writing exponents
 * explicitly, dissolving one group per pass, joining terms back into text, standard-form ordering
 * and character classes. Every test uses a const Dimscale and compares exact outputs. Term lists
 * are compared through termText().
 */
#include "dimscale.h"
#include "termtext.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// An input text and the exact text expected back from it.
struct TextCase
{
    const char *input;
    const char *expected;
};

// Inputs are read as UTF-8, so the byte escapes in the cases become non-ASCII characters.
QString u(const char *text)
{
    return QString::fromUtf8(text);
}

TEST(DimscaleAnalysis, WorkedExamples)
{
    // An exponent can follow with "^", directly as digits ("m2") or as a signed number ("s-1",
    // "m+2"). A word right after an exponent starts a new term ("kg^2m^2"), and "/" negates the
    // term or group after it, so "(kg*(m/s)^2)/s" gives kg^1 m^2 s^-3. Equal words merge and keep
    // exponent 0 ("m/m"), a bare 1 or an empty text is the empty word "''", and E terms come
    // first.
    const TextCase cases[] = {
        {"kg*m^2/s^2", "kg^1 m^2 s^-2"},
        {"m2/g", "m^2 g^-1"},
        {"g/cm3", "g^1 cm^-3"},
        {" um", "um^1"},
        {"um", "um^1"},
        {"s-1", "s^-1"},
        {"kg^2m^2", "kg^2 m^2"},
        {"m2s", "m^2 s^1"},
        {"kg/m*s", "kg^1 m^-1 s^1"},
        {"kg(m/s)^2", "kg^1 m^2 s^-2"},
        {"/(m*s)^2", "m^-2 s^-2"},
        {"(kg*(m/s)^2)/s", "kg^1 m^2 s^-3"},
        {"(N/m)^2", "N^2 m^-2"},
        {"m*m", "m^2"},
        {"m/m", "m^0"},
        {"1/s", "''^1 s^-1"},
        {"", "''^1"},
        {"E-6m", "E^-6 m^1"},
        {"m*E3", "E^3 m^1"},
        {"(m)(s)", "m^1 s^1"},
        {"m^2 /s", "m^2 s^-1"},
        {"m^0.5", "m^0.5"},
        {"m+2", "m^2"},
    };
    const Dimscale d;
    for (const TextCase &c : cases)
        EXPECT_EQ(termText(d.analysis(u(c.input))), c.expected) << c.input;
}

TEST(DimscaleAnalysis, OnceKeepsOrderAndDoesNotMerge)
{
    const Dimscale d;
    // analysisOnce keeps every term in the order of the text without merging. analysisMerge adds
    // the exponents of equal words, so m gives 1 - 3 = -2.
    EXPECT_EQ(termText(d.analysisOnce("m^1*m^1/s^1")), "m^1 m^1 s^-1");
    EXPECT_EQ(termText(d.analysisMerge(terms({{"m", 1}, {"s", 2}, {"m", -3}}))), "m^-2 s^2");
}

TEST(DimscaleSplitting, SeperateCutsTermsAtDepthZero)
{
    // seperate cuts only at bracket depth zero and keeps each operator with the term after it, so
    // a group stays in one piece. An empty text gives an empty list.
    const TextCase cases[] = {
        {"kg^1*m^2/s^2", "kg^1|*m^2|/s^2"},
        {"kg^2m^2", "kg^2|m^2"},
        {"(m/s)^2*kg", "(m/s)^2|*kg"},
        {"m2s", "m2|s"},
        {"E-6m1", "E-6|m1"},
        {"kg / m", "kg|/m"},
        {"(m)(s)", "(m)|(s)"},
        {"", ""},
    };
    const Dimscale d;
    for (const TextCase &c : cases)
        EXPECT_EQ(d.seperate(c.input).join('|').toStdString(), c.expected) << c.input;
    EXPECT_TRUE(d.seperate("").isEmpty());
    // seperateDeep dissolves the groups first and returns terms with explicit, signed exponents:
    // kg/(m*s)^2 gives kg^1, m^-2 and s^-2.
    EXPECT_EQ(d.seperateDeep("kg/(m*s)^2").join('|').toStdString(), "kg^1|m^-2|s^-2");
}

TEST(DimscaleSplitting, TermEndTests)
{
    const Dimscale d;
    EXPECT_TRUE(d.isNextTerm("m2s", 1));   // index character before a letter
    EXPECT_FALSE(d.isNextTerm("m2s", 0));  // letter before its exponent
    EXPECT_TRUE(d.isNextTerm("m*s", 0));   // operator follows
    EXPECT_TRUE(d.isNextTerm("(m)s", 2));  // group closed at depth 0
    EXPECT_FALSE(d.isNextTerm("(m)2", 2)); // the group's exponent follows
    EXPECT_TRUE(d.isNextTerm("ms", 1));    // last position
    EXPECT_FALSE(d.isNextTerm("ms", 2));   // beyond the text
    // isSeperateNow and isNextEnd agree with isNextTerm on "ms": true at the last position, false
    // at 0.
    EXPECT_TRUE(d.isSeperateNow("ms", 1));
    EXPECT_FALSE(d.isSeperateNow("ms", 0));
    EXPECT_TRUE(d.isNextEnd("ms", 1));
    EXPECT_FALSE(d.isNextEnd("ms", 0));
}

TEST(DimscaleBrackets, RemoveOutBracket)
{
    // Only a pair that encloses the whole text is removed, one level per call: "((m))" gives
    // "(m)". "(m)/(s)" stays as it is because its first "(" closes early, and unbalanced texts
    // come back unchanged.
    const TextCase cases[] = {
        {"(m)/(s)", "(m)/(s)"}, {"((m))", "(m)"}, {"()", ""}, {"(kg*m)", "kg*m"}, {"m", "m"},
        {"(m", "(m"},           {")m(", ")m("},   {"", ""},
    };
    const Dimscale d;
    for (const TextCase &c : cases)
        EXPECT_EQ(d.removeOutBracket(c.input).toStdString(), c.expected) << c.input;
}

TEST(DimscaleBrackets, PositionsAndValidity)
{
    const Dimscale d;
    // The position must hold an opening bracket. The result is the position of its matching close,
    // or -1 when that position holds no "(", lies outside the text, or the bracket is never
    // closed.
    EXPECT_EQ(d.findRBracket("(a(b))c", 0), 5);
    EXPECT_EQ(d.findRBracket("(a(b))c", 2), 4);
    EXPECT_EQ(d.findRBracket("a(b)", 0), -1);
    EXPECT_EQ(d.findRBracket("(a", 0), -1);
    EXPECT_EQ(d.findRBracket("a(", 1), -1);
    EXPECT_EQ(d.findRBracket("(a)", -1), -1);
    EXPECT_EQ(d.findRBracket("(a)", 3), -1);

    // The group opens at 5 and closes at 13. The "/" at 4 gives sign -1, the exponent after the
    // bracket gives index 2, and the span runs from the operator at 4 to the last exponent
    // character at 15. "(m)s" has neither an operator nor an exponent, so its span is just the
    // brackets.
    const BracketCondition c = d.LRCondition("kg^1/(m^1*s^1)^2", 5, 13);
    EXPECT_EQ(c.sign, -1);
    EXPECT_EQ(c.index, 2);
    EXPECT_EQ(c.left, 4);
    EXPECT_EQ(c.right, 15);
    const BracketCondition plain = d.LRCondition("(m)s", 0, 2);
    EXPECT_EQ(plain.sign, 1);
    EXPECT_EQ(plain.index, 1);
    EXPECT_EQ(plain.left, 0);
    EXPECT_EQ(plain.right, 2);

    // The result is the first outermost complete group, brackets and inner groups included. It is
    // null when the text has no group or the group is never closed.
    EXPECT_EQ(d.findBracketOutToIn("kg*(m/(s))^2").toStdString(), "(m/(s))");
    EXPECT_TRUE(d.findBracketOutToIn("kg").isNull());
    EXPECT_TRUE(d.findBracketOutToIn("(m").isNull());

    // isValid accepts ")m(", which isBracketWrong flags, so only isBracketWrong checks the order
    // of brackets. An unbalanced bracket or a leading "/" or "*" makes a text invalid, and the
    // empty text is valid.
    EXPECT_TRUE(d.isValid(")m("));
    EXPECT_TRUE(d.isValid(""));
    EXPECT_TRUE(d.isValid("(m/s)^2"));
    EXPECT_FALSE(d.isValid("(m/s"));
    EXPECT_FALSE(d.isValid("/s"));
    EXPECT_FALSE(d.isValid("*s"));

    EXPECT_TRUE(d.isBracketWrong(")m("));
    EXPECT_TRUE(d.isBracketWrong("(m"));
    EXPECT_FALSE(d.isBracketWrong("(m)(s)"));
    // True where every bracket opened up to the position is closed; -1 counts as before the text,
    // and 1 is inside the group.
    EXPECT_TRUE(d.isEqualBracketAt("(m)", -1));
    EXPECT_FALSE(d.isEqualBracketAt("(m)", 1));
    EXPECT_TRUE(d.isEqualBracketAt("(m)", 2));
    // True for any bracket character, even a lone ")".
    EXPECT_TRUE(d.isIncludedBracket("m)"));
    EXPECT_FALSE(d.isIncludedBracket("m"));
}

TEST(DimscaleBrackets, BracketIndexForm)
{
    const Dimscale d;
    // True only when the whole text is one group followed by an integer exponent, with or without
    // "^". A decimal exponent, a leading operator, a term after the group or no group at all make
    // it false.
    EXPECT_TRUE(d.isBracketIndexForm("(kg*m)^2"));
    EXPECT_TRUE(d.isBracketIndexForm("(kg*m)2"));
    EXPECT_FALSE(d.isBracketIndexForm("(kg*m)^2.0"));
    EXPECT_FALSE(d.isBracketIndexForm("kg^2"));
    EXPECT_FALSE(d.isBracketIndexForm("/(kg*m)^2"));
    EXPECT_FALSE(d.isBracketIndexForm("(m)^2*s"));
}

TEST(DimscaleIndexForm, FixIndexFormAndItsFixedPoint)
{
    // "^1" is written after each word or group that has no exponent, and a second pass changes
    // nothing. A signed exponent such as "s-1" stays as written, a bare "1" gets nothing while the
    // word after "/" does, and the empty text becomes "^1".
    const TextCase cases[] = {
        {"kg*m/s^2", "kg^1*m^1/s^2"},
        {"kg(m/s)", "kg^1(m^1/s^1)^1"},
        {"(m)(s)", "(m^1)(s^1)^1"},
        {"N", "N^1"},
        {"s-1", "s-1"},
        {"1/s^1", "1/s^1"},
        {"1/s", "1/s^1"},
        {"", "^1"},
        {"*m", "*m^1"},
        {"\xc3\xa9(m)", "\xc3\xa9^1(m^1)^1"},
    };
    const Dimscale d;
    for (const TextCase &c : cases) {
        const QString once = d.fixIndexForm(u(c.input));
        EXPECT_EQ(once, u(c.expected)) << c.input;
        EXPECT_EQ(d.fixIndexForm(once), once) << c.input;
    }
}

TEST(DimscaleIndexForm, TransformReadsOneTerm)
{
    struct Case
    {
        const char *term;
        const char *word;
        float exponent;
    };
    // A leading "/" negates the exponent, and a wrapping group gives its inner text as the word.
    // "1" and the empty text give the empty word with exponent 1. A trailing "^", "." or "+"
    // leaves the whole text as the word with exponent 1, while "m^2.5.1" gives exponent 0.
    const Case cases[] = {
        {"/s^2", "s", -2},     {"*m^0.5", "m", 0.5f}, {"(m)^3", "m", 3},
        {"s", "s", 1},         {"/s", "s", -1},       {"m2", "m", 2},
        {"1", "", 1},          {"E-6", "E", -6},      {"(kg*m)^2", "kg*m", 2},
        {"/(m/s)", "m/s", -1}, {"m^", "m^", 1},       {"m^2.5.1", "m", 0},
        {"", "", 1},           {"m.", "m.", 1},       {"m+", "m+", 1},
    };
    const Dimscale d;
    for (const Case &c : cases) {
        const Dimscale::Term t = d.transform(c.term);
        EXPECT_EQ(t.first.toStdString(), c.word) << c.term;
        EXPECT_EQ(t.second, c.exponent) << c.term;
    }
}

TEST(DimscaleDissolve, OneGroupPerStep)
{
    const Dimscale d;
    // Each call dissolves one outermost group: every inner exponent is multiplied by the group's
    // exponent and sign (1 * 2 * -1 = -2), and the operator before the group is dropped. In the
    // second case the outer group goes first and the inner one waits for the next call. Spaces are
    // removed and explicit exponents are added ("m / s").
    EXPECT_EQ(d.dissolveBracket("kg^1/(m^1*s^1)^2").toStdString(), "kg^1m^-2s^-2");
    const QString first = d.dissolveBracket("(kg^1*(m^1/s^1)^2)/s^1");
    EXPECT_EQ(first.toStdString(), "kg^1(m^1/s^1)^2/s^1");
    EXPECT_EQ(d.dissolveBracket(first).toStdString(), "kg^1m^2s^-2/s^1");
    EXPECT_EQ(d.dissolveBracketDeep("(kg*(m/s)^2)/s").toStdString(), "kg^1m^2s^-2/s^1");
    EXPECT_EQ(d.dissolveBracket("m / s").toStdString(), "m^1/s^1");
    // Malformed brackets come back with spaces removed and nothing inserted.
    EXPECT_EQ(d.dissolveBracket("m) (s").toStdString(), "m)(s");
    EXPECT_EQ(d.dissolveBracket("(m").toStdString(), "(m");
}

TEST(DimscaleCombine, PairsAndParts)
{
    const Dimscale d;
    // Terms are joined as word^exponent with "*", exponents are written in 'g' form with 6
    // significant digits (so 1.5e-07), and a word containing operators is put in brackets. The
    // list overload joins the pieces as given and adds "*" only before a piece that has no leading
    // operator.
    EXPECT_EQ(d.combine(terms({{"kg", 1}, {"m", 2}, {"s", -2}})).toStdString(), "kg^1*m^2*s^-2");
    EXPECT_EQ(d.combine(terms({{"kg^1*m^1", 2}})).toStdString(), "(kg^1*m^1)^2");
    EXPECT_EQ(d.combine(terms({{"", 1}})).toStdString(), "^1");
    EXPECT_EQ(d.combine(terms({{"m", 1.5e-7f}})).toStdString(), "m^1.5e-07");
    EXPECT_EQ(d.combine(terms({{"m", 0.5f}})).toStdString(), "m^0.5");
    EXPECT_EQ(d.combine(QStringList{"kg", "*m", "/s", "A"}).toStdString(), "kg*m/s*A");
}

TEST(DimscaleStandardForm, DropsZerosSortsAndPutsEFirst)
{
    const Dimscale d;
    const auto sample = terms(
        {{"s", -2}, {"E", 3}, {"kg", 1}, {"A", 0}, {"K", 1}, {"cd", 1}, {"mol", 1}, {"m", 2}});
    // Zero exponents are dropped, words are sorted with uppercase before lowercase (A and K before
    // cd and kg), and E moves to the front. "m/m" becomes empty.
    EXPECT_EQ(termText(d.toStdForm(sample)), "E^3 K^1 cd^1 kg^1 m^2 mol^1 s^-2");
    EXPECT_EQ(termText(d.toStdForm(terms({{"m", 2}, {"cd", 1}, {"E", -3}, {"A", 1}}))),
              "E^-3 A^1 cd^1 m^2");
    EXPECT_TRUE(d.toStdForm(d.analysis("m/m")).isEmpty());
    EXPECT_EQ(termText(d.toSort(terms({{"m", 1}, {"A", 2}, {"m", 3}}))), "A^2 m^1");
    // Only the first E moves to the front; the later E^3 stays where it was.
    EXPECT_EQ(termText(d.toEFirst(terms({{"m", 1}, {"E", 2}, {"E", 3}}))), "E^2 m^1 E^3");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Only exponents equal to 0 are dropped; NaN never compares equal to 0, so the m term stays.
    EXPECT_EQ(d.toRemoveIndex0(terms({{"m", nan}, {"s", 0}})).size(), 1);
}

TEST(DimscaleCharacters, LatinOneClasses)
{
    const Dimscale d;
    const auto latin = [](int code) { return char(code); };
    // isBelongNumber takes digits, both signs, the point and the listed Latin-1 codes above 0x7F.
    // It rejects "^", operators, brackets, letters, 0xB5 and 0. isBelongWord takes ASCII and
    // Latin-1 letters but not digits or those number codes. isIncludedNumber looks at a whole text
    // and also finds digits outside Latin-1.
    for (char c : {'0', '9', '+', '-', '.'})
        EXPECT_TRUE(d.isBelongNumber(c)) << c;
    for (int code : {0xB2, 0xB3, 0xB9, 0xBC, 0xBD, 0xBE})
        EXPECT_TRUE(d.isBelongNumber(latin(code))) << code;
    for (int code : {int('^'), int('*'), int('/'), int('('), int('a'), int('%'), 0xB5, 0})
        EXPECT_FALSE(d.isBelongNumber(latin(code))) << code;
    EXPECT_TRUE(d.isBelongIndex('^'));
    EXPECT_TRUE(d.isBelongIndex(latin(0xB2)));
    EXPECT_FALSE(d.isBelongIndex('m'));
    for (int code : {int('A'), int('z'), 0xB5, 0xE9})
        EXPECT_TRUE(d.isBelongWord(latin(code))) << code;
    for (int code : {int('1'), int('%'), 0xB0, 0xB2, 0})
        EXPECT_FALSE(d.isBelongWord(latin(code))) << code;
    EXPECT_TRUE(d.isIncludedNumber(u("\xd9\xa3")));         // Arabic-Indic three
    EXPECT_TRUE(d.isIncludedNumber(u("\xf0\x9d\x9f\x8e"))); // mathematical bold zero
    EXPECT_FALSE(d.isIncludedNumber("kg+"));
}

} // namespace
