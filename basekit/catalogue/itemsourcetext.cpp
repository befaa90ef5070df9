/*
 * Writes an AUTH_INF item as C++ source lines that declare a BasekitItem and assign each of its
 * members. Every text goes through literal, which escapes it as a string literal, and translated
 * wraps a literal in a tr call of the context given to the constructor. Lists are written as brace
 * initializers by appendList, and parameter forms by appendForm, which translates their group
 * fields. Parameter and output forms are written only for calculation items, and extra key values
 * are written bare only when they compile as the same number.
 */
#include "itemsourcetext.h"

#include "auth_inf.h"
#include "innermodelimit.h"

#include <QRegularExpression>
#include <QSet>

#include <cmath>

namespace {

// An identifier that is a keyword would not compile as a name either.
const QSet<QString> &keywords()
{
    // Built once on first use and shared by all later calls.
    static const QSet<QString> words = [] {
        const QStringList list =
            QStringLiteral("alignas alignof and and_eq asm auto bitand bitor bool break case catch "
                           "char char16_t char32_t class compl const constexpr const_cast continue "
                           "decltype default delete do double dynamic_cast else enum explicit "
                           "export extern false float for friend goto if inline int long mutable "
                           "namespace new noexcept not not_eq nullptr operator or or_eq private "
                           "protected public register reinterpret_cast return short signed sizeof "
                           "static static_assert static_cast struct switch template this "
                           "thread_local throw true try typedef typeid typename union unsigned "
                           "using virtual void volatile wchar_t while xor xor_eq")
                .split(QLatin1Char(' '));
        return QSet<QString>(list.cbegin(), list.cend());
    }();
    return words;
}

QString number(int value)
{
    return QString::number(value, 10);
}

} // namespace

ItemSourceText::ItemSourceText(QString context, QString variable)
    : m_context(context)
    , m_variable(variable)
{}

bool ItemSourceText::isIdentifier(const QString &text)
{
    // Only ASCII letters, digits and "_" are accepted, with no leading digit, and the whole text
    // must match.
    static const QRegularExpression identifier(QStringLiteral("\\A[A-Za-z_][A-Za-z0-9_]*\\z"));
    return identifier.match(text).hasMatch() && !keywords().contains(text);
}

QString ItemSourceText::literal(const QString &text)
{
    QString out = QStringLiteral("\"");
    QChar previous;
    for (const QChar c : text) {
        const ushort code = c.unicode();
        // Quotes and backslashes get a backslash; characters outside these escape rules, including
        // non-ASCII ones, are copied as they are.
        if (c == QLatin1Char('"') || c == QLatin1Char('\\')) {
            out += QLatin1Char('\\');
            out += c;
        } else if (code < 0x20 || code == 0x7f) {
            // Three octal digits always, so a following digit is not taken in.
            out += QStringLiteral("\\%1").arg(code, 3, 8, QLatin1Char('0'));
        } else if (c == QLatin1Char('?') && previous == QLatin1Char('?')) {
            out += QStringLiteral("\\?");
        } else {
            out += c;
        }
        previous = c;
    }
    return out + QLatin1Char('"');
}

QString ItemSourceText::extraValue(const QVariant &value)
{
    // Bare only what compiles as a number of the same value: no "inf", blanks,
    // octal-looking integers or integers beyond int.
    static const QRegularExpression decimal(
        QStringLiteral("\\A[+-]?(?:[0-9]+(\\.[0-9]*)?|\\.[0-9]+)([eE][+-]?[0-9]+)?\\z"));
    static const QRegularExpression integer(QStringLiteral("\\A[+-]?(?:0|[1-9][0-9]*)\\z"));
    const QString text = value.toString();
    bool ok = false;
    const double parsed = text.toDouble(&ok);
    // Text that does not parse as a finite number or does not match the decimal pattern is written
    // as a string literal; "1.5" stays bare.
    if (!ok || !std::isfinite(parsed) || !decimal.match(text).hasMatch())
        return literal(text);
    const bool fraction = text.contains(QLatin1Char('.')) || text.contains(QLatin1Char('e'))
                          || text.contains(QLatin1Char('E'));
    // An integer must have no leading zero and fit in int: "007" and "3000000000" become string
    // literals, while "1e3" counts as a fraction and stays bare.
    if (!fraction && (!integer.match(text).hasMatch() || std::fabs(parsed) > 2147483647.0))
        return literal(text);
    return text;
}

QString ItemSourceText::translated(const QString &text) const
{
    return m_context + QStringLiteral("::tr(") + literal(text) + QLatin1Char(')');
}

void ItemSourceText::appendList(QStringList &lines, const QString &opening,
                                const QStringList &elements) const
{
    // Elements are separated by commas with none after the last, and the list closes with "};".
    lines.append(opening);
    for (int i = 0; i < elements.size(); ++i)
        lines.append(QStringLiteral("    ") + elements.at(i)
                     + (i + 1 < elements.size() ? QStringLiteral(",") : QString()));
    lines.append(QStringLiteral("};"));
}

void ItemSourceText::appendForm(QStringList &lines, const QString &opening,
                                const QStringList &form) const
{
    QStringList elements;
    for (int i = 0; i < form.size(); ++i)
        elements.append(i == 7 || i == 8 ? translated(form.at(i)) : literal(form.at(i)));
    appendList(lines, opening, elements);
}

QString ItemSourceText::write(const AUTH_INF &item) const
{
    const QString &v = m_variable;
    // Each statement has the form v.member=value; with no spaces.
    auto statement = [&v](const char *member, const QString &value) {
        return v + QLatin1Char('.') + QLatin1String(member) + QLatin1Char('=') + value
               + QLatin1Char(';');
    };
    auto each = [](const QStringList &texts, auto convert) {
        QStringList out;
        for (const QString &text : texts)
            out.append(convert(text));
        return out;
    };
    auto plain = [](const QString &text) { return literal(text); };
    auto tr = [this](const QString &text) { return translated(text); };

    QStringList lines;
    lines.append(QStringLiteral("BasekitItem ") + v + QLatin1Char(';'));
    lines.append(statement("number", number(item.number)));
    lines.append(statement("name", literal(item.name)));
    // The translated members are built from the raw texts, not from the item's own translated
    // fields, so the written code translates them at run time.
    lines.append(statement("name_tr", translated(item.name)));
    lines.append(statement("description", translated(item.description)));
    lines.append(statement("icon", literal(item.icon)));
    lines.append(statement("type", literal(item.type)));
    lines.append(statement("type_tr", translated(item.type)));
    lines.append(statement("group", literal(item.group)));
    lines.append(statement("group_tr", translated(item.group)));
    lines.append(statement("exclusive_group", item.exclusive_group ? QStringLiteral("true")
                                                                   : QStringLiteral("false")));
    appendList(lines, v + QStringLiteral(".lib_name=QStringList{"), each(item.lib_name, plain));
    lines.append(statement("inner_mode_count", number(item.inner_mode_count)));
    appendList(lines, v + QStringLiteral(".inner_mode_description=QStringList{"),
               each(item.inner_mode_description, tr));
    appendList(lines, v + QStringLiteral(".inner_mode_nameList=QStringList{"),
               each(item.inner_mode_nameList, plain));
    appendList(lines, v + QStringLiteral(".inner_mode_nameList_tr=QStringList{"),
               each(item.inner_mode_nameList, tr));

    const bool calculation = item.type == QLatin1String("calculation");
    if (calculation) {
        // A count above maxInnerModeCount writes no mode lists, so a malformed count cannot size
        // the output.
        const int modes = item.inner_mode_count > maxInnerModeCount ? 0 : item.inner_mode_count;
        lines.append(v + QStringLiteral(".inner_mode_parameterList.clear();"));
        // One empty list per mode is appended first, so the indexed appends below have a slot to
        // write into.
        for (int i = 0; i < modes; ++i)
            lines.append(v + QStringLiteral(".inner_mode_parameterList<<QVector<QStringList>();"));
        // Forms are written only for modes that both exist in the count and have an entry in the
        // item's list.
        for (int i = 0; i < modes && i < item.inner_mode_parameterList.size(); ++i) {
            for (const QStringList &form : item.inner_mode_parameterList.at(i))
                appendForm(lines,
                           v + QStringLiteral(".inner_mode_parameterList.data()[") + number(i)
                               + QStringLiteral("]<<QStringList{"),
                           form);
        }
    }
    lines.append(statement("trObjectName", literal(item.trObjectName)));
    lines.append(statement("codeFunctionName", literal(item.codeFunctionName)));
    if (calculation) {
        lines.append(v + QStringLiteral(".output_results.clear();"));
        // Empty slots come first, then each slot is assigned its form by index.
        for (int i = 0; i < item.output_results.size(); ++i)
            lines.append(v + QStringLiteral(".output_results<<QStringList();"));
        for (int i = 0; i < item.output_results.size(); ++i)
            appendForm(lines,
                       v + QStringLiteral(".output_results.data()[") + number(i)
                           + QStringLiteral("]=QStringList{"),
                       item.output_results.at(i));
    }
    lines.append(v + QStringLiteral(".extraKey.clear();"));
    for (const VDataItem &extra : item.extraKey)
        lines.append(v + QStringLiteral(".extraKey<<VDataItem(") + literal(extra.first)
                     + QLatin1Char(',') + extraValue(extra.second) + QStringLiteral(");"));
    // Lines are joined with newlines and the text ends with one.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
