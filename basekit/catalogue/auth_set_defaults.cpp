/*
 * Builds the default parameter and result lists of the catalogue from each exclusive group's mode
 * parameter forms and each member item's output forms. The per-mode list is the base: the
 * per-group lists join the lists of all the group's modes, and the catalogue-wide lists merge the
 * per-group ones. Duplicate parameters are found with VParameter::isEqual through
 * indexParameterInList, and every public list is returned sorted by raw name with a stable sort.
 * Sub-groups are matched against a parameter's raw or translated group name.
 */
#include "auth_set.h"

#include <algorithm>

namespace {

// Stable, by first name, with QString's code-unit order.
QVector<VParameter> sortParametersByName(QVector<VParameter> list)
{
    // A stable sort keeps parameters with equal raw names in the order they were collected.
    std::stable_sort(list.begin(), list.end(), [](const VParameter &a, const VParameter &b) {
        return a.name().first < b.name().first;
    });
    return list;
}

VStringPairList sortStringPairsByFirst(VStringPairList list)
{
    std::stable_sort(list.begin(), list.end(),
                     [](const VStringPair &a, const VStringPair &b) { return a.first < b.first; });
    return list;
}

bool inSubGroup(const VParameter &parameter, const QString &subGroup)
{
    const QPair<QString, QString> group = parameter.group();
    return group.first == subGroup || group.second == subGroup;
}

QVector<VParameter> resultsOf(const AUTH_INF &item)
{
    QVector<VParameter> results;
    // Each output form of the item becomes one parameter, built through the VParameter constructor
    // that takes the form.
    for (const QStringList &form : item.output_results)
        results.append(VParameter(form));
    return sortParametersByName(results);
}

void appendGroupPairs(VStringPairList &pairs, const QVector<VParameter> &parameters)
{
    // A pair is added once, however many parameters share the same raw and translated group.
    for (const VParameter &parameter : parameters) {
        const VStringPair pair = parameter.group();
        if (!pairs.contains(pair))
            pairs.append(pair);
    }
}

} // namespace

// The mode is given by name, raw or translated; the forms come from
// exclusive_group_parameter_settings_origin and are turned into parameters through
// VParameter::set.
QVector<VParameter> AUTH_SET::defaultParameterList(QString group, QString mode) const
{
    QVector<VParameter> parameters;
    const QVector<QStringList> forms = exclusive_group_parameter_settings_origin(group, mode);
    for (const QStringList &form : forms) {
        VParameter parameter;
        parameter.set(form);
        parameters.append(parameter);
    }
    return sortParametersByName(parameters);
}

// Joins the parameter lists of every mode of the group, keeping the first of any isEqual
// duplicates; when subGroup is given, only parameters in that sub-group are kept.
QVector<VParameter> AUTH_SET::groupParameterUnion(const QString &group,
                                                  const QString *subGroup) const
{
    QVector<VParameter> result;
    const int count = exclusive_group_mode_count(group);
    const VStringPairList pairs = exclusive_group_inner_mode_namelist_at(group);
    // The loop stops at the smaller of the row count and the number of distinct mode names, since
    // each mode is looked up by the raw name at position k.
    for (int k = 0; k < count && k < pairs.size(); ++k) {
        QVector<VParameter> modeList = defaultParameterList(group, pairs.at(k).first);
        for (VParameter &parameter : modeList) {
            if (subGroup && !inSubGroup(parameter, *subGroup))
                continue;
            if (indexParameterInList(&result, &parameter) < 0)
                result.append(parameter);
        }
    }
    return sortParametersByName(result);
}

QVector<VParameter> AUTH_SET::defaultParameterList(QString group) const
{
    return groupParameterUnion(group, nullptr);
}

// Merges the per-group lists over the raw group names in their stored order.
QVector<VParameter> AUTH_SET::defaultParameterList() const
{
    QVector<VParameter> result;
    for (const QString &group : m_groupNames) {
        QVector<VParameter> groupList = defaultParameterList(group);
        result = mergingList(&result, &groupList);
    }
    return sortParametersByName(result);
}

QVector<VParameter> AUTH_SET::defaultParameterListBySubGroup(QString subGroup) const
{
    QVector<VParameter> result;
    const QVector<VParameter> all = defaultParameterList();
    for (const VParameter &parameter : all) {
        if (inSubGroup(parameter, subGroup))
            result.append(parameter);
    }
    return sortParametersByName(result);
}

QVector<VParameter> AUTH_SET::defaultParameterListInSubGroup(QString group, QString subGroup) const
{
    return groupParameterUnion(group, &subGroup);
}

// A null item gives an empty list.
QVector<VParameter> AUTH_SET::defaultResultList(AUTH_INF *item) const
{
    return item ? resultsOf(*item) : QVector<VParameter>();
}

QVector<VParameter> AUTH_SET::defaultResultList(QString group) const
{
    QVector<VParameter> result;
    const std::optional<QString> raw = resolveGroup(group);
    if (!raw)
        return result;
    // Unlike the mode rows, only items flagged as exclusive contribute results here.
    for (const AUTH_INF &item : m_items) {
        if (!item.exclusive_group || item.group != *raw)
            continue;
        QVector<VParameter> itemResults = resultsOf(item);
        result = mergingList(&result, &itemResults);
    }
    return sortParametersByName(result);
}

QVector<VParameter> AUTH_SET::defaultResultList() const
{
    QVector<VParameter> result;
    for (const QString &group : m_groupNames) {
        QVector<VParameter> groupList = defaultResultList(group);
        result = mergingList(&result, &groupList);
    }
    return sortParametersByName(result);
}

// Collects the distinct (raw, translated) sub-group pairs of the parameters of all groups, sorted
// by raw name.
VStringPairList AUTH_SET::defaultParameterSubGroupList() const
{
    VStringPairList pairs;
    for (const QString &group : m_groupNames)
        appendGroupPairs(pairs, defaultParameterList(group));
    return sortStringPairsByFirst(pairs);
}

VStringPairList AUTH_SET::defaultParameterSubGroupList(QString group) const
{
    VStringPairList pairs;
    const std::optional<QString> raw = resolveGroup(group);
    if (raw)
        appendGroupPairs(pairs, defaultParameterList(*raw));
    return sortStringPairsByFirst(pairs);
}

VStringPairList AUTH_SET::defaultParameterSubGroupList(QString group, QString mode) const
{
    VStringPairList pairs;
    const std::optional<QString> raw = resolveGroup(group);
    if (raw) {
        // The mode is turned into its raw name first; an unknown mode gives the empty pair, whose
        // empty raw name then selects the forms.
        const QString rawMode = findExclusiveGroupInnerModeName(*raw, mode).first;
        appendGroupPairs(pairs, defaultParameterList(*raw, rawMode));
    }
    return sortStringPairsByFirst(pairs);
}

// Entries of a come before those of b, and a repeat is dropped even when both copies come from the
// same list; a null list counts as empty.
QVector<VParameter> AUTH_SET::mergingList(QVector<VParameter> *a, QVector<VParameter> *b) const
{
    QVector<VParameter> result;
    for (QVector<VParameter> *list : {a, b}) {
        if (!list)
            continue;
        for (VParameter &parameter : *list) {
            if (indexParameterInList(&result, &parameter) < 0)
                result.append(parameter);
        }
    }
    return sortParametersByName(result);
}

// Keeps each entry of a that b also contains, so repeats within a stay; a null list on either side
// gives an empty result.
QVector<VParameter> AUTH_SET::sharingList(QVector<VParameter> *a, QVector<VParameter> *b) const
{
    QVector<VParameter> result;
    if (!a || !b)
        return result;
    for (VParameter &parameter : *a) {
        if (isParameterContains(b, &parameter))
            result.append(parameter);
    }
    return sortParametersByName(result);
}

bool AUTH_SET::isParameterContains(QVector<VParameter> *list, VParameter *parameter) const
{
    return indexParameterInList(list, parameter) >= 0;
}

// Returns the position of the first entry that isEqual reports equal, or -1 when none or when
// either pointer is null.
int AUTH_SET::indexParameterInList(QVector<VParameter> *list, VParameter *parameter) const
{
    if (!list || !parameter)
        return -1;
    for (int i = 0; i < list->size(); ++i) {
        if ((*list)[i].isEqual(parameter))
            return i;
    }
    return -1;
}
