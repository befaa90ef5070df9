// Unit tables, dimension analysis and the factor to SI.
#include "dimscale.h"

#include "indextext.h"

#include <cmath>
#include <limits>

namespace {

// A unit word, whether it matches in any case, and its factor to SI.
struct WordFactor
{
    const char *word;
    bool anyCase;
    double factor;
};

// pi is written 3.1415926 on purpose: the factors of rpm and degree are defined with it.
const WordFactor wordFactors[] = {
    {"e", true, 10},
    {"rpm", true, 2 * 3.1415926 / 60},
    {"w", false, 1},
    {"min", false, 60},
    {"h", false, 3600},
    {"g", false, 0.001},
    {"degree", true, 3.1415926 / 180},
    {"ang", true, 1e-10},
    {"bar", true, 100000},
    {"keV", false, 1.602176634e-16},
    {"eV", false, 1.602176634e-19},
    {"L", false, 0.001},
};

// The empty word is a bare number ("1/s", rad's "1") and has the factor 1.
bool wordFactor(const QString &word, double *factor)
{
    // The empty word stands for a bare number term and scales nothing.
    if (word.isEmpty()) {
        *factor = 1;
        return true;
    }
    // The lower-case copy is used only for rows marked anyCase; others need exact case, so "Min"
    // matches nothing while "RPM" matches rpm.
    const QString lower = word.toLower();
    for (const WordFactor &row : wordFactors) {
        const QLatin1String entry(row.word);
        if (row.anyCase ? lower == entry : word == entry) {
            *factor = row.factor;
            return true;
        }
    }
    return false;
}

// NaN marks "no factor"; it also carries through toUnit's division.
float noFactor()
{
    return std::numeric_limits<float>::quiet_NaN();
}

} // namespace

Dimscale::Dimscale()
{
    // The tables must be filled before set runs, which is why the delegating constructor comes
    // first.
    ini();
}

Dimscale::Dimscale(QString expression)
    : Dimscale()
{
    set(expression);
}

void Dimscale::ini()
{
    // "k" and "K" both mean 1000. "m" and "K" are also base units; toSIExtend checks whole unit
    // names first, so "m" stays metre and "K" kelvin.
    prefixes = {{QStringLiteral("n"), 1e-9f},   {QStringLiteral("u"), 1e-6f},
                {QStringLiteral("m"), 0.001f},  {QStringLiteral("c"), 0.01f},
                {QStringLiteral("d"), 0.1f},    {QStringLiteral("k"), 1000.0f},
                {QStringLiteral("K"), 1000.0f}, {QStringLiteral("M"), 1e6f},
                {QStringLiteral("G"), 1e9f}};
    baseUnits = QStringList{QStringLiteral("s"), QStringLiteral("m"), QStringLiteral("kg"),
                            QStringLiteral("A"), QStringLiteral("K"), QStringLiteral("mol"),
                            QStringLiteral("cd")};
    // Definitions may name other derived units (V through W, F through C and V); expandDerived
    // resolves them.
    derivedUnits = {{QStringLiteral("N"), QStringLiteral("kg*m/s^2")},
                    {QStringLiteral("Pa"), QStringLiteral("kg^1*m^-1*s^-2")},
                    {QStringLiteral("J"), QStringLiteral("kg*m^2/s^2")},
                    {QStringLiteral("W"), QStringLiteral("kg*m^2/s^3")},
                    {QStringLiteral("Hz"), QStringLiteral("s-1")},
                    {QStringLiteral("rad"), QStringLiteral("1")},
                    {QStringLiteral("C"), QStringLiteral("A*s")},
                    {QStringLiteral("V"), QStringLiteral("W/A")},
                    {QStringLiteral("F"), QStringLiteral("C/V")}};
}

bool Dimscale::set(QString expression)
{
    // An invalid expression leaves the previous unit and analysis untouched.
    if (!isValid(expression))
        return false;
    // The stripped text is both analysed and stored, so analysis() and the other getters see the
    // same expression.
    const QString stripped = removeOutBracket(expression);
    analysed = analysis(stripped);
    unit = stripped;
    return true;
}

bool Dimscale::isValid() const
{
    return isValid(unit);
}

Dimscale::Terms Dimscale::analysis() const
{
    // Falls back to parsing unit when no cached analysis is held.
    return analysed.isEmpty() ? analysis(unit) : analysed;
}

Dimscale::Terms Dimscale::toDimensionAnalysis() const
{
    return toDimensionAnalysis(unit);
}

bool Dimscale::isSI() const
{
    return isSI(unit);
}

float Dimscale::toSI() const
{
    return toSI(unit);
}

bool Dimscale::isPrefixRate(char c) const
{
    for (const auto &prefix : prefixes) {
        // Only the first character of each prefix is compared; both 'k' and 'K' give true.
        if (!prefix.first.isEmpty() && prefix.first.at(0).toLatin1() == c)
            return true;
    }
    return false;
}

int Dimscale::derivedIndex(const QString &name) const
{
    for (int i = 0; i < derivedUnits.size(); ++i) {
        if (derivedUnits.at(i).first == name)
            return i;
    }
    return -1;
}

bool Dimscale::isSIExtendUnit(QString w) const
{
    return isSISingle(w) || derivedIndex(w) >= 0;
}

bool Dimscale::isSISingle(QString w) const
{
    return baseUnits.contains(w);
}

QPair<QString, float> Dimscale::SIExtendUnitRate(QString w) const
{
    const auto prefixed = [&](const QString &name, const QString &letter) {
        // The word must be exactly prefix plus name: "ms" is "m" + "s", length 2.
        return w.size() == letter.size() + name.size() && w.startsWith(letter) && w.endsWith(name);
    };
    // Base units are tried before derived ones, each against prefixes in table order; the first
    // hit wins, so "ms" is millisecond and "kPa" is kilopascal.
    for (const QString &base : baseUnits) {
        for (const auto &prefix : prefixes) {
            if (prefixed(base, prefix.first))
                return {base, prefix.second};
        }
    }
    for (const auto &derived : derivedUnits) {
        for (const auto &prefix : prefixes) {
            if (prefixed(derived.first, prefix.first))
                return {derived.first, prefix.second};
        }
    }
    // No prefix found: the word comes back unchanged with rate 1.
    return {w, 1.0f};
}

UnitRate Dimscale::toSIExtend(QString w) const
{
    UnitRate result;
    result.name = w;
    // Whole unit names are returned without trying to split off a prefix, so "kg" and "mol" stay
    // as they are.
    if (isSIExtendUnit(w))
        return result;
    const QPair<QString, float> resolved = SIExtendUnitRate(w);
    // Rate 1 means no prefix matched; otherwise one character is dropped, as every prefix in the
    // table is one character: "kPa" gives "Pa" with 1000.
    if (resolved.second != 1.0f) {
        result.name = w.mid(1);
        result.rate = double(resolved.second);
    }
    return result;
}

UnitRate Dimscale::toSIElement(QString w) const
{
    UnitRate result = toSIExtend(w);
    const int derived = derivedIndex(result.name);
    if (derived >= 0)
        result.name = QLatin1Char('(') + derivedUnits.at(derived).second + QLatin1Char(')');
    return result;
}

Dimscale::Terms Dimscale::toDimensionAnalysis(QString e) const
{
    // A prefix becomes the power-of-ten term "E" with the 6-digit rounding that makes
    // log10 of a single-precision rate a whole number. The pairs are built directly, so
    // large and tiny exponents never pass through a text such as "1e-05".
    Terms list;
    for (const Term &term : analysis(e)) {
        const UnitRate resolved = toSIExtend(term.first);
        if (resolved.rate == 1.0) {
            list.append(term);
            continue;
        }
        // E.g. ("km", 2) gives ("E", 6) and ("m", 2), and ("ms", -1) gives ("E", 3) and ("s", -1).
        // The rounding is needed because log10 of the float 1e-6f is not exactly -6.
        const double exponent = double(term.second);
        list.append(
            Term(QStringLiteral("E"), IndexText::round6(exponent * std::log10(resolved.rate))));
        list.append(Term(resolved.name, IndexText::round6(exponent)));
    }
    return toStdForm(analysisMerge(list));
}

Dimscale::Terms Dimscale::expandDerived(const QString &name, int depthLeft) const
{
    Terms out;
    // name must be in derivedUnits; callers check derivedIndex first.
    for (const Term &term : analysis(derivedUnits.at(derivedIndex(name)).second)) {
        if (depthLeft > 0 && derivedIndex(term.first) >= 0) {
            // Inner exponents multiply by the outer one: in V = W/A, W expands to kg m^2 s^-3 and
            // A keeps -1.
            for (const Term &inner : expandDerived(term.first, depthLeft - 1))
                out.append(Term(inner.first, inner.second * term.second));
        } else {
            // Base units, and derived ones once the depth runs out, are kept as written.
            out.append(term);
        }
    }
    return out;
}

Dimscale::Terms Dimscale::toDimensionAnalysisSIE(QString e) const
{
    // Derived names expand to full depth (V and F reach base units); the table has no cycle,
    // and the depth bound keeps it that way for any table.
    Terms list;
    for (const Term &term : toDimensionAnalysis(e)) {
        const float exponent = IndexText::round6(double(term.second));
        if (derivedIndex(term.first) < 0) {
            list.append(Term(term.first, exponent));
            continue;
        }
        // The depth bound is the table size (9 entries), deeper than any chain the table holds.
        for (const Term &inner : expandDerived(term.first, derivedUnits.size())) {
            const float scaled = inner.second * exponent;
            list.append(Term(inner.first, IndexText::round6(double(scaled))));
        }
    }
    if (list.isEmpty())
        list.append(Term(QString(QLatin1String("")), 1.0f));
    return toStdForm(analysisMerge(list));
}

bool Dimscale::isBaseForm(const Terms &dimension) const
{
    // A leading power of ten other than 0 means a prefix or word factor remains, so the form is
    // not SI.
    if (!dimension.isEmpty() && dimension.first().first == QLatin1String("E")
        && dimension.first().second != 0)
        return false;
    for (const Term &term : dimension) {
        // Every remaining name must be a base unit; words such as "g" or "min" fail here.
        if (!isSISingle(term.first))
            return false;
    }
    return true;
}

bool Dimscale::isSI(QString e) const
{
    return isBaseForm(toDimensionAnalysisSIE(e));
}

bool Dimscale::hasNumericMultiplier(const QString &e) const
{
    // Spaces are removed so "2 * m" is caught like "2*m".
    const QString t = QString(e).remove(QLatin1Char(' '));
    const QString separators = QStringLiteral("(*/");
    for (int i = 0; i < t.size(); ++i) {
        // A number counts only at the start of a term: at the beginning or after '(', '*' or '/';
        // exponents after '^' are skipped.
        const bool termStart = i == 0 || separators.contains(t.at(i - 1));
        if (!termStart || !isBelongIndex(t.at(i).toLatin1()))
            continue;
        int end = i;
        while (end < t.size() && isBelongIndex(t.at(end).toLatin1()))
            ++end;
        // A number run is let through only when transform gives the empty name with exponent 1;
        // any other makes toSI return no factor.
        if (transform(t.mid(i, end - i)) != Term(QString(), 1.0f))
            return true;
        // Skips past the run; the loop's ++i moves to the next character.
        i = end - 1;
    }
    return false;
}

float Dimscale::toSI(QString e) const
{
    if (e.isEmpty())
        return 1;
    if (hasNumericMultiplier(e))
        return noFactor();
    const Terms dimension = toDimensionAnalysisSIE(e);
    for (const Term &term : dimension) {
        // Exponents that are not finite give no factor.
        if (!std::isfinite(term.second))
            return noFactor();
    }
    // Already in base units: exactly 1, with no rounding from the product.
    if (isBaseForm(dimension))
        return 1;
    double product = 1;
    for (const Term &term : dimension) {
        double factor = 1;
        // Base units give 1; "E" lowercases to the anyCase row "e" with factor 10, so ("E", 3)
        // gives 1000 and "km" ends as 1000.
        if (!isSISingle(term.first) && !wordFactor(term.first, &factor))
            return noFactor();
        product *= std::pow(factor, double(term.second));
    }
    // Callers divide by the factor, so one that single precision holds only as infinity,
    // zero or a denormal would turn their values into nonsense.
    if (!(std::fabs(product) <= std::numeric_limits<float>::max()))
        return noFactor();
    const float factor = float(product);
    // isnormal turns away zero and denormals, which callers would divide by.
    return std::isnormal(factor) ? factor : noFactor();
}

float Dimscale::toUnit(QString from, QString to) const
{
    // Identical text gives 1 without parsing.
    if (from == to)
        return 1;
    // Power-of-ten terms are dropped so "km" and "m" compare as the same dimension.
    const Terms a = toRemoveIndexE(toDimensionAnalysis(from));
    const Terms b = toRemoveIndexE(toDimensionAnalysis(to));
    if (!isEqual(a, b))
        return 0;
    // E.g. "km" to "m": 1000 / 1 = 1000.
    return toSI(from) / toSI(to);
}

Dimscale::Terms Dimscale::toRemoveIndexE(Terms v) const
{
    Terms out;
    for (const Term &term : v) {
        if (term.first != QLatin1String("E"))
            out.append(term);
    }
    return out;
}

bool Dimscale::isEqual(Terms a, Terms b) const
{
    // Only the term counts come from the standard forms; the membership checks below run on the
    // lists as passed, so term order does not matter.
    const int size = toStdForm(a).size();
    if (size != toStdForm(b).size())
        return false;
    for (int i = 0; i < size; ++i) {
        if (!a.contains(b.at(i)) || !b.contains(a.at(i)))
            return false;
    }
    return true;
}
