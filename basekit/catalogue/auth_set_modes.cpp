/*
 * Maps the mode names of exclusive groups to positions and reads, for a group-wide mode number,
 * the member item's own mode data. innerModePairsOf builds a group's (raw, translated) mode names
 * from its member items in row order, and the position of a pair in that list is used as the
 * group-wide mode number. firstModeOfItem turns a group-wide number into the item's own index: if
 * an item's rows start at mode 2, group mode 4 is its third mode, index 2. It also forms the
 * "product:group:mode" codes and matches outside codes against them.
 */
#include "auth_set.h"

namespace {

// First position whose raw name, or else whose translated name, equals the text; -1 when none.
int positionOfMode(const VStringPairList &pairs, const QString &mode)
{
    for (int k = 0; k < pairs.size(); ++k) {
        if (pairs.at(k).first == mode || pairs.at(k).second == mode)
            return k;
    }
    return -1;
}

// Matches only the raw name, so it gives the first position of that raw name even when several
// pairs share it.
int positionOfRawMode(const VStringPairList &pairs, const QString &raw)
{
    for (int k = 0; k < pairs.size(); ++k) {
        if (pairs.at(k).first == raw)
            return k;
    }
    return -1;
}

} // namespace

VStringPairList AUTH_SET::innerModePairsOf(const QString &rawGroup) const
{
    VStringPairList pairs;
    int lastItem = -1;
    for (const ExclusiveModeRow &row : m_modeRows) {
        // An item's rows are consecutive and would only repeat its names.
        if (row.group != rawGroup || row.item == lastItem)
            continue;
        lastItem = row.item;
        const AUTH_INF &item = m_items.at(row.item);
        // The pairs come from the item's name list rather than its mode count; a missing
        // translated name reads as "", and a pair already present is not added again.
        for (int i = 0; i < item.inner_mode_nameList.size(); ++i) {
            const VStringPair pair(item.inner_mode_nameList.at(i),
                                   item.inner_mode_nameList_tr.value(i));
            if (!pairs.contains(pair))
                pairs.append(pair);
        }
    }
    return pairs;
}

// Returns the number of the item's first row in the group, or -1 when the item has no row there.
int AUTH_SET::firstModeOfItem(const QString &rawGroup, int item) const
{
    for (const ExclusiveModeRow &row : m_modeRows) {
        if (row.group == rawGroup && row.item == item)
            return row.mode;
    }
    return -1;
}

VStringPairList AUTH_SET::exclusive_group_inner_mode_namelist_at(QString group) const
{
    const std::optional<QString> raw = resolveGroup(group);
    return raw ? innerModePairsOf(*raw) : VStringPairList();
}

VStringPairList AUTH_SET::findExclusiveGroupInnerModeList(QString group) const
{
    return exclusive_group_inner_mode_namelist_at(group);
}

VStringPair AUTH_SET::findExclusiveGroupInnerModeName(QString group, QString mode) const
{
    const VStringPairList pairs = exclusive_group_inner_mode_namelist_at(group);
    const int k = positionOfMode(pairs, mode);
    return k < 0 ? VStringPair() : pairs.at(k);
}

// A mode found by either name is looked up again by its raw name, so the index is the first
// position of that raw name; an empty raw name is rejected.
int AUTH_SET::exclusive_group_innerMode_index(QString group, QString mode) const
{
    const std::optional<QString> raw = resolveGroup(group);
    if (!raw)
        return -1;
    const VStringPairList pairs = innerModePairsOf(*raw);
    const int k = positionOfMode(pairs, mode);
    if (k < 0 || pairs.at(k).first.isEmpty())
        return -1;
    return positionOfRawMode(pairs, pairs.at(k).first);
}

void AUTH_SET::exclusive_group_set_mode(QString group, QString mode)
{
    const std::optional<QString> raw = resolveGroup(group);
    if (!raw)
        return;
    const VStringPairList pairs = innerModePairsOf(*raw);
    const int k = positionOfMode(pairs, mode);
    if (k < 0 || pairs.at(k).first.isEmpty())
        return;
    // setModeOfRawGroup still checks that the position is a real mode number of the group and
    // ignores it otherwise.
    setModeOfRawGroup(*raw, positionOfRawMode(pairs, pairs.at(k).first));
}

VStringPair AUTH_SET::currentExclusiveGroupSelect(QString group) const
{
    const std::optional<QString> raw = resolveGroup(group);
    if (!raw)
        return VStringPair();
    const int k = exclusive_group_select(*raw);
    const VStringPairList pairs = innerModePairsOf(*raw);
    // The current mode must fall within both the row count and the name list; otherwise an empty
    // pair is returned.
    if (k < 0 || k >= rowsOf(*raw).size() || k >= pairs.size())
        return VStringPair();
    return pairs.at(k);
}

// For product "P", group "G" and mode "M" the result is "P:G:M"; the names are used as given,
// without resolving them.
QString AUTH_SET::stdModeNameForm(QString group, QString mode) const
{
    return product.name() + QLatin1Char(':') + group + QLatin1Char(':') + mode;
}

VStringPairList AUTH_SET::currentModeList() const
{
    const QString product_name = product.name();
    VStringPairList modes;
    for (int k = 0; k < m_groupNames.size(); ++k) {
        // Raw and translated codes are built in parallel, so each entry pairs "P:G:M" with its
        // translated counterpart.
        const QString raw = product_name + QLatin1Char(':') + m_groupNames.at(k) + QLatin1Char(':');
        const QString shown =
            product_name + QLatin1Char(':') + m_groupNamesTr.value(k) + QLatin1Char(':');
        const VStringPairList pairs = innerModePairsOf(m_groupNames.at(k));
        for (const VStringPair &pair : pairs)
            modes.append(qMakePair(raw + pair.first, shown + pair.second));
    }
    return modes;
}

QStringList AUTH_SET::currentModeMatching(QStringList codes) const
{
    const VStringPairList modes = currentModeList();
    QStringList matched;
    // Each code may be the raw or the translated form, and the raw form is returned; unmatched
    // codes are dropped and repeated codes give repeated results.
    for (const QString &code : codes) {
        const int k = positionOfMode(modes, code);
        if (k >= 0)
            matched.append(modes.at(k).first);
    }
    return matched;
}

int AUTH_SET::currentModeMatchingCount(QStringList codes) const
{
    return currentModeMatching(codes).size();
}

QVector<QPair<int, QString>> AUTH_SET::exclusive_group_mode_description(QString group) const
{
    QVector<QPair<int, QString>> descriptions;
    const std::optional<QString> raw = resolveGroup(group);
    if (!raw)
        return descriptions;
    for (const ExclusiveModeRow &row : rowsOf(*raw)) {
        // The group-wide mode number minus the item's first mode gives the index into the item's
        // own description list; a missing description reads as "".
        const int j = row.mode - firstModeOfItem(*raw, row.item);
        descriptions.append(
            qMakePair(row.item, m_items.at(row.item).inner_mode_description.value(j)));
    }
    return descriptions;
}

QVector<QStringList> AUTH_SET::parameterFormsOfMode(const QString &rawGroup, int k) const
{
    for (const ExclusiveModeRow &row : m_modeRows) {
        if (row.group != rawGroup || row.mode != k)
            continue;
        // Uses the first row that carries mode k; the item-local index picks the forms, and a
        // missing entry gives an empty list.
        const int j = k - firstModeOfItem(rawGroup, row.item);
        return m_items.at(row.item).inner_mode_parameterList.value(j);
    }
    return QVector<QStringList>();
}

QVector<QStringList> AUTH_SET::exclusive_group_parameter_settings_origin(QString group, int k) const
{
    const std::optional<QString> raw = resolveGroup(group);
    return raw ? parameterFormsOfMode(*raw, k) : QVector<QStringList>();
}

QVector<QStringList> AUTH_SET::exclusive_group_parameter_settings_origin(QString group,
                                                                         QString mode) const
{
    const std::optional<QString> raw = resolveGroup(group);
    if (!raw)
        return QVector<QStringList>();
    // The position of the mode name in the group's name list is taken as the mode number.
    const int k = positionOfMode(innerModePairsOf(*raw), mode);
    return k < 0 ? QVector<QStringList>() : parameterFormsOfMode(*raw, k);
}
