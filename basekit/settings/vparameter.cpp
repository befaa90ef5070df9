/*
 * Implements VParameter as ten plain fields, with a conversion to and from the nine-string sets
 * form. Constructors and clear() go through the full set overload. set(QStringList) fills every
 * field except the value from fixed positions, and toSetsForm writes the same positions back, so a
 * round trip keeps everything but the value. Name lookup and equality read the fields directly and
 * share no other state.
 */
#include "vparameter.h"

namespace {

// The sets form must have exactly this many entries; set(QStringList) ignores a list of any other
// size.
const int setsFormLength = 9;

// Makes names comparable regardless of spaces, underscores, hyphens and case: "Peak_Size" and
// "peak-size" both become "peaksize".
QString looseName(QString text)
{
    text.remove(QLatin1Char(' '));
    text.remove(QLatin1Char('_'));
    text.remove(QLatin1Char('-'));
    return text.toLower();
}

} // namespace

VParameter::VParameter()
{
    clear();
}

VParameter::VParameter(QVariant value, QPair<QString, QString> name, QPair<QString, QString> unit,
                       QString symbol, QPair<QString, QString> group, QString objectName,
                       bool multi)
{
    set(value, name, unit, symbol, group, objectName, multi);
}

// The same text goes into both halves of the name pair and both halves of the unit pair. The group
// pair stays empty, the object name is "float" and the multi flag is off.
VParameter::VParameter(double value, QString name, QString unit, QString symbol)
{
    set(QVariant(value), qMakePair(name, name), qMakePair(unit, unit), symbol,
        qMakePair(QString(), QString()), QStringLiteral("float"), false);
}

// Starts from the cleared state. The sets form carries no value, so the value stays null, and a
// list of the wrong size leaves every field empty.
VParameter::VParameter(QStringList setsForm)
{
    clear();
    set(setsForm);
}

QPair<QString, QString> VParameter::name() const
{
    return qMakePair(m_name, m_secondName);
}

QPair<QString, QString> VParameter::unit() const
{
    return qMakePair(m_unit, m_secondUnit);
}

QString VParameter::symbol() const
{
    return m_symbol;
}

QPair<QString, QString> VParameter::group() const
{
    return qMakePair(m_group, m_secondGroup);
}

QString VParameter::parameterObjectName() const
{
    return m_objectName;
}

QVariant VParameter::value() const
{
    return m_value;
}

bool VParameter::isMulti() const
{
    return m_multi;
}

void VParameter::set(QVariant value, QPair<QString, QString> name, QPair<QString, QString> unit,
                     QString symbol, QPair<QString, QString> group, QString objectName, bool multi)
{
    m_name = name.first;
    m_secondName = name.second;
    m_unit = unit.first;
    m_secondUnit = unit.second;
    m_symbol = symbol;
    m_group = group.first;
    m_secondGroup = group.second;
    m_multi = multi;
    m_objectName = objectName;
    m_value = value;
}

void VParameter::set(QVariant value)
{
    m_value = value;
}

void VParameter::set(QStringList setsForm)
{
    // A list of the wrong size returns at once and leaves every field as it was.
    if (setsForm.size() != setsFormLength)
        return;
    // The positions follow the sets-form order, not the field order: the second name is read from
    // position 7 and the second group from position 8.
    m_group = setsForm.at(0);
    m_secondGroup = setsForm.at(8);
    m_name = setsForm.at(1);
    m_secondName = setsForm.at(7);
    m_unit = setsForm.at(4);
    m_secondUnit = setsForm.at(5);
    m_objectName = setsForm.at(2);
    // Anything but the two exact texts leaves the flag as it was.
    if (setsForm.at(3) == QLatin1String("true"))
        m_multi = true;
    else if (setsForm.at(3) == QLatin1String("false"))
        m_multi = false;
    m_symbol = setsForm.at(6);
}

// Copies every field, including the value.
void VParameter::set(VParameter other)
{
    *this = other;
}

// Resets to empty strings, a null value and a cleared multi flag.
void VParameter::clear()
{
    set(QVariant(), {}, {}, QString(), {}, QString(), false);
}

QStringList VParameter::toSetsForm() const
{
    // The order mirrors the indexes read in set(QStringList), so feeding this list back restores
    // the same fields; the value is left out.
    return {m_group,      m_name,
            m_objectName, m_multi ? QStringLiteral("true") : QStringLiteral("false"),
            m_unit,       m_secondUnit,
            m_symbol,     m_secondName,
            m_secondGroup};
}

bool VParameter::isName(QString text) const
{
    // Matches either of the two names, so "Peak-Size" matches a second name of "peak size". Text
    // that loosens to an empty string matches a parameter whose name is empty.
    const QString wanted = looseName(text);
    return wanted == looseName(m_name) || wanted == looseName(m_secondName);
}

bool VParameter::isEqual(VParameter *other) const
{
    // A null pointer never compares equal.
    if (!other)
        return false;
    // QVariant equality is asymmetric in Qt 5; the other value is the left operand.
    return other->name() == name() && other->unit() == unit() && other->group() == group()
           && other->value() == value() && other->isMulti() == isMulti()
           && other->parameterObjectName() == parameterObjectName() && other->symbol() == symbol();
}
