/*
 * Turns a text into an INI value that QSettings reads back unchanged, and turns a value it has
 * read back into text. encode first doubles a leading '@'. It then adds quotes and escapes only
 * when needsQuotes finds something the reader would trim, split or cut. decode joins the list that
 * an unquoted value with commas is read as.
 */
#include "inivaluetext.h"

QString IniValueText::encode(const QString &text)
{
    // The reader takes "@Invalid()", "@Rect(...)" and the like as typed values
    // and turns a doubled "@" back into one.
    QString value = text;
    // For example "@Invalid()" becomes "@@Invalid()" and "@@x" becomes "@@@x"; '@' is not in the
    // special set, so neither result is quoted.
    if (value.startsWith(QLatin1Char('@')))
        value.prepend(QLatin1Char('@'));
    return needsQuotes(value) ? quoted(value) : value;
}

QString IniValueText::decode(const QVariant &value)
{
    // For example, Name=Ti64, batch 3 written without quotes is read as two items, and joining
    // them gives "Ti64, batch 3" again.
    if (value.type() == QVariant::StringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

bool IniValueText::needsQuotes(const QString &text)
{
    // The reader would trim these spaces, so " padded " is written as "\" padded \"".
    if (text.startsWith(QLatin1Char(' ')) || text.endsWith(QLatin1Char(' ')))
        return true;
    static const QString special = QStringLiteral(",;\"\\#=");
    for (const QChar ch : text) {
        if (special.contains(ch) || ch.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

QString IniValueText::quoted(const QString &text)
{
    // Backslash, quote, line feed, return and tab get escapes. Every other character, including
    // any other control character, is copied as it stands.
    QString result = QStringLiteral("\"");
    for (const QChar ch : text) {
        switch (ch.unicode()) {
        case '\\':
            result += QLatin1String("\\\\");
            break;
        case '"':
            result += QLatin1String("\\\"");
            break;
        case '\n':
            result += QLatin1String("\\n");
            break;
        case '\r':
            result += QLatin1String("\\r");
            break;
        case '\t':
            result += QLatin1String("\\t");
            break;
        default:
            result += ch;
        }
    }
    result += QLatin1Char('"');
    return result;
}
