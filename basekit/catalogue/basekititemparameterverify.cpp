/*
 * Checks that a parameter set holds every "Attribute/" key required by one inner mode of an item;
 * the three isValid overloads differ only in how excluded groups are passed, with none or one
 * group turned into a list.
 */
#include "basekititemparameterverify.h"

#include "vinisettings.h"

namespace {

// A whole sets form has nine fields, positions 0 to 8, and both positions 0 and 8 are read below.
const int setsFormLength = 9;

} // namespace

bool BasekitItemParameterVerify::isValid(AUTH_INF *item, VData *set, QString mode,
                                         QStringList excludedGroups) const
{
    // A null item or set, or a mode with no keys, is invalid at once.
    if (!item || !set || item->inner_mode_keylist_of(mode).isEmpty())
        return false;
    // The mode may be given by raw or translated name; the raw list is searched first.
    int position = item->inner_mode_nameList.indexOf(mode);
    if (position < 0)
        position = item->inner_mode_nameList_tr.indexOf(mode);

    QStringList required;
    for (const QStringList &form : item->inner_mode_parameterList.at(position)) {
        // Forms that are not whole sets forms have no second group to test.
        if (form.size() < setsFormLength)
            continue;
        // A form is skipped when either of the groups at positions 0 and 8 is excluded.
        if (excludedGroups.contains(form.at(0)) || excludedGroups.contains(form.at(8)))
            continue;
        required.append(QStringLiteral("Attribute/") + form.at(1));
    }
    // The set is valid only when it contains every collected key; with no required key the answer
    // comes from VIniSettings::contains on an empty list.
    return VIniSettings(*set).contains(required);
}

bool BasekitItemParameterVerify::isValid(AUTH_INF *item, VData *set, QString mode) const
{
    return isValid(item, set, mode, QStringList());
}

bool BasekitItemParameterVerify::isValid(AUTH_INF *item, VData *set, QString mode,
                                         QString excludedGroup) const
{
    return isValid(item, set, mode, QStringList{excludedGroup});
}
