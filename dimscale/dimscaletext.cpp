// Text side of Dimscale: splitting, brackets, exponents, analysis and the standard form.
#include "dimscale.h"

#include "indextext.h"

#include <QHash>

#include <algorithm>
#include <vector>

namespace {

// Latin-1 code of a character; 0 above U+00FF, so such characters belong to no class.
uchar latin1(QChar c)
{
    return uchar(c.toLatin1());
}

bool numberCode(uchar c)
{
    if ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.')
        return true;
    return c > 0x7F && QChar(c).isNumber();
}

bool indexCode(uchar c)
{
    return c == '^' || numberCode(c);
}

bool isIndexChar(QChar c)
{
    return indexCode(latin1(c));
}

// The whole character (surrogate pairs joined) that ends at position i.
uint codePointEndingAt(const QString &t, int i)
{
    const QChar c = t.at(i);
    if (c.isLowSurrogate() && i > 0 && t.at(i - 1).isHighSurrogate())
        return QChar::surrogateToUcs4(t.at(i - 1), c);
    return c.unicode();
}

bool isLetterBeforeBracket(const QString &t, int i)
{
    const uint c = codePointEndingAt(t, i);
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
        return true;
    return c > 0x7F && QChar::isLetter(c);
}

// Whether fixIndexForm() puts "^1" before position i (at least 1) of t.
bool needsIndexBefore(const QString &t, int i)
{
    const QChar c = t.at(i);
    if (c.unicode() > 0xFF)
        return false;
    if (c == QLatin1Char('*') || c == QLatin1Char('/') || c == QLatin1Char(')'))
        return !isIndexChar(t.at(i - 1));
    return c == QLatin1Char('(') && isLetterBeforeBracket(t, i - 1);
}

// A term has its own exponent when it ends in a digit that is also an index character;
// a digit outside Latin-1 cannot be read as an exponent and stays part of the word.
bool endsInOwnIndex(QChar last)
{
    return last.unicode() <= 0xFF && last.isNumber();
}

bool endsInOwnIndex(const QString &t)
{
    return !t.isEmpty() && endsInOwnIndex(t.back());
}

// Term end after position i of a text that ends before 'end'; 'balanced' tells whether "("
// and ")" are equally often from its start to i, so callers that walk the text keep running
// counts.
bool termEndsWithin(const QString &t, int i, int end, bool balanced)
{
    if (i == end - 1)
        return true;
    const QChar next = t.at(i + 1);
    if (next == QLatin1Char('/') || next == QLatin1Char('*'))
        return true;
    const bool nextIsIndex = isIndexChar(next);
    if (!nextIsIndex && isIndexChar(t.at(i)))
        return true;
    return balanced && t.at(i) == QLatin1Char(')') && !nextIsIndex;
}

bool termEndsAfter(const QString &t, int i, bool balanced)
{
    return termEndsWithin(t, i, t.size(), balanced);
}

// Whether seperate() of a text without spaces gives two or more parts: a cut before the last
// position leaves characters for a second part.
bool hasSeveralTerms(const QString &t)
{
    int depth = 0;
    for (int i = 0; i + 1 < t.size(); ++i) {
        if (t.at(i) == QLatin1Char('('))
            ++depth;
        else if (t.at(i) == QLatin1Char(')'))
            --depth;
        if (depth == 0 && termEndsAfter(t, i, true))
            return true;
    }
    return false;
}

bool bracketsBalancedUpTo(const QString &t, int i)
{
    int open = 0;
    int close = 0;
    for (int k = 0; k <= i && k < t.size(); ++k) {
        if (t.at(k) == QLatin1Char('('))
            ++open;
        else if (t.at(k) == QLatin1Char(')'))
            ++close;
    }
    return open == close;
}

QString withoutSpaces(QString t)
{
    return t.remove(QLatin1Char(' '));
}

bool holdsNumberCharacter(const QString &t)
{
    for (const QChar c : t) {
        if (numberCode(latin1(c)))
            return true;
    }
    return false;
}

// Fills 'match' at the positions 'from' to 'to' - 1 of t with the position of the matching
// bracket (-1 for other characters); false when that range is not well nested. An open
// bracket holds the one opened before it until it is closed, so the table doubles as the
// stack and the buffer can be reused.
bool matchBrackets(const QString &t, int from, int to, QVector<int> *match)
{
    if (match->size() < t.size())
        match->resize(t.size());
    int *const m = match->data();
    int top = -1;
    for (int i = from; i < to; ++i) {
        if (t.at(i) == QLatin1Char('(')) {
            m[i] = top;
            top = i;
        } else if (t.at(i) == QLatin1Char(')')) {
            if (top < 0)
                return false;
            const int below = m[top];
            m[top] = i;
            m[i] = top;
            top = below;
        } else {
            m[i] = -1;
        }
    }
    return top < 0;
}

// The table of matchBrackets(); empty when the text is not well nested.
QVector<int> matchingBrackets(const QString &t)
{
    QVector<int> match;
    return matchBrackets(t, 0, t.size(), &match) ? match : QVector<int>();
}

// Whether t[a, b) splits into one term only; walks depth 0 and jumps over groups.
bool isSingleTerm(const QString &t, int a, int b, const QVector<int> &match)
{
    if (a >= b)
        return false;
    for (int i = a; i < b - 1; ++i) {
        if (t.at(i) == QLatin1Char('(')) {
            i = match.value(i, -1);
            if (i < 0 || i >= b)
                return false;
            if (i == b - 1)
                break;
        }
        const QChar next = t.at(i + 1);
        if (next == QLatin1Char('/') || next == QLatin1Char('*'))
            return false;
        const bool nextIsIndex = isIndexChar(next);
        if (!nextIsIndex && (isIndexChar(t.at(i)) || t.at(i) == QLatin1Char(')')))
            return false;
    }
    return true;
}

// One enclosing pair taken off t[a, b), as removeOutBracket does on the text.
void removeOuterPair(const QString &t, const QVector<int> &match, int *a, int *b)
{
    const int size = *b - *a;
    if (size < 3) {
        if (size == 2 && t.at(*a) == QLatin1Char('(') && t.at(*a + 1) == QLatin1Char(')'))
            *a = *b;
        return;
    }
    if (t.at(*a) == QLatin1Char('(') && t.at(*b - 1) == QLatin1Char(')')
        && match.value(*a, -1) == *b - 1) {
        ++*a;
        --*b;
    }
}

// Folds the exponents that a single term in t[a, b) carries inside its own brackets
// ("m^2" of "((m^2)^3)") into 'exponent'; writing the group's exponent behind them would
// join the digits. Walks index ranges, so deep nesting folds in linear time.
float foldOwnExponents(const QString &t, const QVector<int> &match, int *a, int *b, float exponent)
{
    while (*b > *a && endsInOwnIndex(t.at(*b - 1)) && isSingleTerm(t, *a, *b, match)) {
        float sign = 1;
        if (t.at(*a) == QLatin1Char('/'))
            sign = -1;
        if (t.at(*a) == QLatin1Char('/') || t.at(*a) == QLatin1Char('*'))
            ++*a;
        int c = *b;
        while (c > *a && isIndexChar(t.at(c - 1)))
            --c;
        exponent = exponent * (IndexText::read(t.mid(c, *b - c)) * sign);
        *b = c;
        for (int pass = 0; pass < 2; ++pass)
            removeOuterPair(t, match, a, b);
    }
    return exponent;
}

// Whether t[from, to), put into text that was prepared for dissolving, leaves it prepared: the
// piece is balanced, and no character in it or just after it needs an explicit exponent.
bool keepsPreparedForm(const QString &t, int from, int to)
{
    int depth = 0;
    const int checkedTo = std::min(to + 2, t.size());
    for (int i = from; i < checkedTo; ++i) {
        const QChar c = t.at(i);
        if (i < to) {
            if (c == QLatin1Char('('))
                ++depth;
            else if ((c == QLatin1Char(')') && --depth < 0) || c == QLatin1Char(' '))
                return false;
        }
        if (i > 0 && needsIndexBefore(t, i))
            return false;
    }
    return depth == 0 && !t.isEmpty() && isIndexChar(t.back());
}

} // namespace

bool Dimscale::isBelongNumber(char c) const
{
    return numberCode(uchar(c));
}

bool Dimscale::isBelongIndex(char c) const
{
    return indexCode(uchar(c));
}

bool Dimscale::isBelongWord(char c) const
{
    const uchar u = uchar(c);
    if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z'))
        return true;
    return u > 0x7F && QChar(u).isLetter();
}

bool Dimscale::isIncludedBracket(QString t) const
{
    return t.contains(QLatin1Char('(')) || t.contains(QLatin1Char(')'));
}

bool Dimscale::isIncludedNumber(QString t) const
{
    for (int i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c.isHighSurrogate() && i + 1 < t.size() && t.at(i + 1).isLowSurrogate()) {
            if (QChar::isNumber(QChar::surrogateToUcs4(c, t.at(i + 1))))
                return true;
            ++i;
        } else if (c.isNumber()) {
            return true;
        }
    }
    return false;
}

bool Dimscale::isBracketWrong(QString t) const
{
    int depth = 0;
    for (const QChar c : qAsConst(t)) {
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')') && --depth < 0)
            return true;
    }
    return depth != 0;
}

bool Dimscale::isEqualBracketAt(QString t, int i) const
{
    return i < 0 || bracketsBalancedUpTo(t, i);
}

bool Dimscale::isNextEnd(QString t, int i) const
{
    return i == t.size() - 1;
}

bool Dimscale::isNextTerm(QString t, int i) const
{
    if (i < 0 || i >= t.size())
        return false;
    return termEndsAfter(t, i, bracketsBalancedUpTo(t, i));
}

bool Dimscale::isSeperateNow(QString t, int i) const
{
    if (i < 0 || i >= t.size())
        return false;
    return i == t.size() - 1 || isNextTerm(t, i);
}

bool Dimscale::isValid(QString t) const
{
    if (t.count(QLatin1Char('(')) != t.count(QLatin1Char(')')))
        return false;
    return t.isEmpty() || (t.at(0) != QLatin1Char('/') && t.at(0) != QLatin1Char('*'));
}

bool Dimscale::isBracketIndexForm(QString t) const
{
    if (t.startsWith(QLatin1Char('*')) || t.startsWith(QLatin1Char('/')))
        return false;
    if (seperate(t).size() > 1)
        return false;
    const Term term = transform(t);
    const QString word = removeOutBracket(term.first);
    const QString number = IndexText::write(double(term.second));
    const QString bracketed = QLatin1Char('(') + word + QLatin1Char(')');
    return t == bracketed + QLatin1Char('^') + number || t == bracketed + number;
}

int Dimscale::findRBracket(QString t, int i) const
{
    if (i < 0 || i >= t.size() - 1 || t.at(i) != QLatin1Char('('))
        return -1;
    int open = 1;
    int close = 0;
    for (int k = i + 1; k < t.size(); ++k) {
        if (t.at(k) == QLatin1Char('('))
            ++open;
        else if (t.at(k) == QLatin1Char(')'))
            ++close;
        if (open == close)
            return k;
    }
    return -1;
}

BracketCondition Dimscale::LRCondition(QString t, int l, int r) const
{
    BracketCondition c;
    if (l > 0 && l <= t.size() && t.at(l - 1) == QLatin1Char('/')) {
        c.sign = -1;
        c.left = l - 1;
    } else {
        c.left = l > 0 ? l : 0;
    }
    c.index = 1;
    c.right = r;
    const int next = r + 1;
    if (r >= t.size() - 1 || next < 0 || !isIndexChar(t.at(next)))
        return c;
    int end = next;
    while (end < t.size() && isIndexChar(t.at(end)))
        ++end;
    c.right = end - 1;
    c.index = double(IndexText::read(t.mid(next, end - next)));
    return c;
}

QString Dimscale::findBracketOutToIn(QString t) const
{
    const int open = t.count(QLatin1Char('('));
    if (open == 0 || open != t.count(QLatin1Char(')')))
        return QString();
    const int first = t.indexOf(QLatin1Char('('));
    const int last = t.lastIndexOf(QLatin1Char(')'));
    if (first > last)
        return QString();
    return t.mid(first, last - first + 1);
}

QString Dimscale::removeOutBracket(QString t) const
{
    if (t.size() < 3)
        return t == QLatin1String("()") ? QString(QLatin1String("")) : t;
    if (t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')'))) {
        const QString inner = t.mid(1, t.size() - 2);
        return isBracketWrong(inner) ? t : inner;
    }
    return t;
}

QString Dimscale::fixIndexForm(QString t) const
{
    const auto marked = [&t](int i) { return needsIndexBefore(t, i); };
    int marks = 0;
    for (int i = 1; i < t.size(); ++i)
        marks += marked(i) ? 1 : 0;
    const bool closed = !t.isEmpty() && isIndexChar(t.back());
    // Text already in this form, as every dissolving pass leaves it, comes back as it is.
    if (marks == 0 && closed)
        return t;

    QString out(t.size() + 2 * marks + 2, Qt::Uninitialized);
    QChar *write = out.data();
    for (int i = 0; i < t.size(); ++i) {
        if (i > 0 && marked(i)) {
            *write++ = QLatin1Char('^');
            *write++ = QLatin1Char('1');
        }
        *write++ = t.at(i);
    }
    if (!closed) {
        *write++ = QLatin1Char('^');
        *write++ = QLatin1Char('1');
    }
    out.truncate(int(write - out.constData()));
    return out;
}

Dimscale::Term Dimscale::foldedTerm(const QString &part) const
{
    const Term first = transform(part);
    const QString &word = first.first;
    if (!endsInOwnIndex(word) || hasSeveralTerms(word))
        return first;
    const QVector<int> match = matchingBrackets(word);
    if (match.isEmpty() && isIncludedBracket(word))
        return first;
    int a = 0;
    int b = word.size();
    const float exponent = foldOwnExponents(word, match, &a, &b, first.second);
    return Term(word.mid(a, b - a), exponent);
}

QString Dimscale::dissolveBracket(QString t) const
{
    t = withoutSpaces(t);
    const QString f = fixIndexForm(t);
    if (f.isEmpty())
        return f;
    int open = 0;
    int close = 0;
    int firstOpen = -1;
    for (int i = 0; i < f.size(); ++i) {
        if (f.at(i) == QLatin1Char('(')) {
            if (firstOpen < 0)
                firstOpen = i;
            ++open;
        } else if (f.at(i) == QLatin1Char(')') && ++close > open) {
            return t;
        }
    }
    if (open != close)
        return t;
    if (open == 0)
        return f;

    const int r = findRBracket(f, firstOpen);
    if (r < 0)
        return t;
    const BracketCondition c = LRCondition(f, firstOpen, r);
    const float multiplier = float(c.sign * c.index);
    // In well-nested text the region's outermost pair is the one opened at firstOpen.
    const QString inner = f.mid(firstOpen + 1, r - firstOpen - 1);

    QString replacement;
    const QChar before = c.left > 0 ? f.at(c.left - 1) : QChar();
    for (const QString &part : seperate(inner)) {
        const Term term = foldedTerm(part);
        const float exponent = term.second * multiplier;
        // A bare number right after an exponent would be read as more digits of it.
        const QChar previous = replacement.isEmpty() ? before : replacement.back();
        if (term.first.isEmpty() && !previous.isNull() && isIndexChar(previous))
            replacement.append(QLatin1Char('*'));
        if (hasSeveralTerms(term.first))
            replacement.append(QLatin1Char('(') + term.first + QLatin1Char(')'));
        else
            replacement.append(term.first);
        replacement.append(QLatin1Char('^') + IndexText::writePositional(double(exponent)));
    }
    QString result;
    result.reserve(f.size() - (c.right + 1 - c.left) + replacement.size());
    result.append(f.constData(), c.left);
    result.append(replacement);
    result.append(f.constData() + c.right + 1, f.size() - c.right - 1);
    return result;
}

QPair<int, int> Dimscale::dissolveFirstGroup(const QString &f, const QVector<int> &match, int open,
                                             QString *out) const
{
    const int close = match.at(open);
    const BracketCondition c = LRCondition(f, open, close);
    const float multiplier = float(c.sign * c.index);
    out->resize(0);
    out->reserve(f.size());
    out->append(f.constData(), c.left);

    // Each part of the group, as seperate() cuts it, read as transform() and foldedTerm() read
    // it; in well-nested text removing one enclosing pair is taking off a matched pair.
    const auto appendPart = [&](int a, int b) {
        float sign = 1;
        if (f.at(a) == QLatin1Char('/'))
            sign = -1;
        if (f.at(a) == QLatin1Char('/') || f.at(a) == QLatin1Char('*'))
            ++a;
        float exponent = sign;
        if (a < b && endsInOwnIndex(f.at(b - 1))) {
            int start = b;
            while (start > a && isIndexChar(f.at(start - 1)))
                --start;
            exponent = IndexText::read(f.mid(start, b - start)) * sign;
            b = start;
            removeOuterPair(f, match, &a, &b);
        }
        removeOuterPair(f, match, &a, &b);
        exponent = foldOwnExponents(f, match, &a, &b, exponent);

        const QChar previous = out->isEmpty() ? QChar() : out->back();
        if (a == b && !previous.isNull() && isIndexChar(previous))
            out->append(QLatin1Char('*'));
        const bool bracketed = a < b && !isSingleTerm(f, a, b, match);
        if (bracketed)
            out->append(QLatin1Char('('));
        out->append(f.constData() + a, b - a);
        if (bracketed)
            out->append(QLatin1Char(')'));
        out->append(QLatin1Char('^'));
        out->append(IndexText::writePositional(double(exponent * multiplier)));
    };
    // Cuts fall at depth 0 only, so the walk jumps from each "(" to its ")".
    int start = open + 1;
    for (int i = start; i < close; ++i) {
        if (f.at(i) == QLatin1Char('('))
            i = match.at(i);
        if (termEndsWithin(f, i, close, true)) {
            appendPart(start, i + 1);
            start = i + 1;
        }
    }
    if (start < close)
        appendPart(start, close);
    const int replaced = out->size();
    out->append(f.constData() + c.right + 1, f.size() - c.right - 1);
    return qMakePair(c.left, replaced);
}

QString Dimscale::dissolveBracketDeep(QString t) const
{
    // Iterates instead of recursing on depth, and stops when a pass changes nothing, which is
    // where malformed brackets end up. Well-nested text is dissolved in place of
    // dissolveBracket() with the same result; two buffers and the bracket table are reused, so
    // a pass over a long text copies it once and allocates nothing large. Once a pass has left
    // the text prepared (no spaces, explicit exponents, well nested), only the replaced piece
    // can change that, and the text before it holds no bracket.
    QString current = t;
    QString next;
    QVector<int> match;
    bool prepared = false;
    int unchangedBefore = 0;
    for (;;) {
        const QString f = prepared ? current : fixIndexForm(withoutSpaces(current));
        const int open = f.indexOf(QLatin1Char('('), prepared ? unchangedBefore : 0);
        // Without brackets the pass gives the explicit-exponent form and the last pass is done.
        if (open < 0 && !f.contains(QLatin1Char(')')))
            return f;
        if (open >= 0 && (prepared || !isBracketWrong(f))
            && matchBrackets(f, open, findRBracket(f, open) + 1, &match)) {
            const QPair<int, int> replaced = dissolveFirstGroup(f, match, open, &next);
            if (next == current)
                return next;
            prepared = keepsPreparedForm(next, replaced.first, replaced.second);
            unchangedBefore = replaced.first;
        } else {
            prepared = false;
            next = dissolveBracket(current);
            if (!isIncludedBracket(current) || next == current)
                return next;
        }
        current.swap(next);
    }
}

QString Dimscale::combine(QStringList parts) const
{
    QString out;
    for (int i = 0; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        if (i > 0 && !part.startsWith(QLatin1Char('*')) && !part.startsWith(QLatin1Char('/')))
            out.append(QLatin1Char('*'));
        out.append(part);
    }
    return out;
}

QString Dimscale::combine(Terms pairs) const
{
    QString out;
    for (int i = 0; i < pairs.size(); ++i) {
        const QString &word = pairs.at(i).first;
        if (i > 0)
            out.append(QLatin1Char('*'));
        if (seperate(word).size() >= 2)
            out.append(QLatin1Char('(') + word + QLatin1Char(')'));
        else
            out.append(word);
        out.append(QLatin1Char('^') + IndexText::write(double(pairs.at(i).second)));
    }
    return out;
}

QStringList Dimscale::seperate(QString t) const
{
    t = withoutSpaces(t);
    QStringList parts;
    int open = 0;
    int close = 0;
    int start = 0;
    for (int i = 0; i < t.size(); ++i) {
        if (t.at(i) == QLatin1Char('('))
            ++open;
        else if (t.at(i) == QLatin1Char(')'))
            ++close;
        if (open == close && termEndsAfter(t, i, true)) {
            parts.append(t.mid(start, i + 1 - start));
            start = i + 1;
        }
    }
    if (start < t.size())
        parts.append(t.mid(start));
    return parts;
}

QStringList Dimscale::seperateDeep(QString t) const
{
    return seperate(dissolveBracketDeep(t));
}

Dimscale::Term Dimscale::transform(QString term) const
{
    float sign = 1;
    if (term.startsWith(QLatin1Char('/')))
        sign = -1;
    if (term.startsWith(QLatin1Char('/')) || term.startsWith(QLatin1Char('*')))
        term.remove(0, 1);
    if (!endsInOwnIndex(term))
        return Term(removeOutBracket(term), sign);
    int start = term.size();
    while (start > 0 && isIndexChar(term.at(start - 1)))
        --start;
    const float exponent = IndexText::read(term.mid(start)) * sign;
    return Term(removeOutBracket(removeOutBracket(term.left(start))), exponent);
}

Dimscale::Terms Dimscale::analysisOnce(QString t) const
{
    Terms out;
    for (const QString &part : seperateDeep(t)) {
        for (const QString &sub : seperateDeep(part)) {
            Term term = transform(sub);
            term.first = removeOutBracket(term.first);
            if (isIncludedNumber(term.first)) {
                const Term inner = transform(removeOutBracket(term.first));
                term = Term(inner.first, term.second * inner.second);
            }
            out.append(term);
        }
    }
    return out;
}

Dimscale::Terms Dimscale::analysis(QString t) const
{
    const Terms first = analysisOnce(fixIndexForm(withoutSpaces(t)));
    // A word that still holds a number or a bracket is analysed again, but only while that
    // makes progress (every resulting word is shorter); otherwise it stays a word.
    std::vector<Term> pending(first.rbegin(), first.rend());
    Terms resolved;
    while (!pending.empty()) {
        const Term term = pending.back();
        pending.pop_back();
        const QString &word = term.first;
        if (holdsNumberCharacter(word) || isIncludedNumber(word) || isIncludedBracket(word)) {
            const Terms again = analysisOnce(fixIndexForm(word));
            const bool progress = std::all_of(again.begin(), again.end(), [&](const Term &p) {
                return p.first.size() < word.size();
            });
            if (progress) {
                for (auto it = again.rbegin(); it != again.rend(); ++it)
                    pending.push_back(Term(it->first, it->second * term.second));
                continue;
            }
        }
        resolved.append(term);
    }
    return toEFirst(analysisMerge(resolved));
}

Dimscale::Terms Dimscale::analysisMerge(Terms v) const
{
    // Short lists are searched directly; long ones get an index of their words.
    const int indexFrom = 16;
    Terms out;
    out.reserve(v.size());
    QHash<QString, int> position;
    for (const Term &term : v) {
        int found = -1;
        if (out.size() <= indexFrom) {
            for (int i = 0; i < out.size() && found < 0; ++i) {
                if (out.at(i).first == term.first)
                    found = i;
            }
        } else {
            if (position.isEmpty()) {
                for (int i = 0; i < out.size(); ++i)
                    position.insert(out.at(i).first, i);
            }
            found = position.value(term.first, -1);
        }
        if (found >= 0) {
            out[found].second += term.second;
        } else {
            if (!position.isEmpty())
                position.insert(term.first, out.size());
            out.append(term);
        }
    }
    return out;
}

Dimscale::Terms Dimscale::toRemoveIndex0(Terms v) const
{
    Terms out;
    out.reserve(v.size());
    for (const Term &term : v) {
        if (term.second != 0)
            out.append(term);
    }
    return out;
}

Dimscale::Terms Dimscale::toSort(Terms v) const
{
    std::stable_sort(v.begin(), v.end(),
                     [](const Term &a, const Term &b) { return a.first < b.first; });
    Terms out;
    out.reserve(v.size());
    for (const Term &term : v) {
        if (out.isEmpty() || out.back().first != term.first)
            out.append(term);
    }
    return out;
}

Dimscale::Terms Dimscale::toEFirst(Terms v) const
{
    for (int i = 0; i < v.size(); ++i) {
        if (v.at(i).first == QLatin1String("E")) {
            const Term e = v.takeAt(i);
            v.prepend(e);
            break;
        }
    }
    return v;
}

Dimscale::Terms Dimscale::toStdForm(Terms v) const
{
    return toEFirst(toSort(toRemoveIndex0(v)));
}
