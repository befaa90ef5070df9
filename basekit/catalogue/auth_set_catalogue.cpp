/*
 * Holds the catalogue's item list and derives from it the exclusive groups, their numbered modes
 * and each group's current mode. acquire is the single entry point that stores items: it numbers
 * them by position and calls refresh_group, which rebuilds the group name lists, the mode-row
 * table and the current-mode list together. The lookups below take a group by raw or translated
 * name, turn it into the raw name through resolveGroup, and then read the mode rows. Pointers from
 * exclusive_group_mode_pointer point into the current-mode list, which each refresh_group clears
 * and refills.
 */
#include "auth_set.h"
#include "innermodelimit.h"

#include <QHash>

#include <algorithm>

void AUTH_SET::acquire(QVector<AUTH_INF> items)
{
    // Each item's number is reset to its position, so numbers stay 0..size-1 whatever the caller
    // passed in; the mode rows below store these positions as item indexes.
    m_items = std::move(items);
    for (int i = 0; i < m_items.size(); ++i)
        m_items[i].number = i;
    refresh_group();
}

// Builds the whole list again and goes through acquire, so old and new items are all renumbered
// and every group table is rebuilt, including current modes reset to 0.
void AUTH_SET::append(QVector<AUTH_INF> items)
{
    QVector<AUTH_INF> all = m_items;
    all += items;
    acquire(all);
}

void AUTH_SET::append(AUTH_INF item)
{
    append(QVector<AUTH_INF>{item});
}

// The group name lists and current modes are left as they are here; only acquire or refresh_group
// rebuilds them.
void AUTH_SET::clear()
{
    m_items.clear();
    m_modeRows.clear();
    product.set_name(QString());
    product.set_edition(QString());
    product.set_version(QString());
}

void AUTH_SET::refresh_group()
{
    // Both derived tables are emptied first, because every row and mode entry is rebuilt from
    // m_items and stale rows would refer to old item positions.
    m_modeRows.clear();
    m_currentModes.clear();
    // Group names are collected from exclusive items in first-seen order; each list drops only its
    // own repeats, so positions pair the raw and translated lists by order of first appearance.
    QStringList raw;
    QStringList translated;
    for (const AUTH_INF &item : qAsConst(m_items)) {
        if (!item.exclusive_group)
            continue;
        if (!raw.contains(item.group))
            raw.append(item.group);
        if (!translated.contains(item.group_tr))
            translated.append(item.group_tr);
    }
    m_groupNames = raw;
    m_groupNamesTr = translated;

    // Membership goes by the group name alone; the item's own flag is not tested here.
    QHash<QString, int> rowsPerGroup;
    for (int i = 0; i < m_items.size(); ++i) {
        const AUTH_INF &item = m_items.at(i);
        // Items whose mode count is zero, negative or above maxInnerModeCount add no rows, so a
        // malformed count cannot size the table.
        if (!raw.contains(item.group) || item.inner_mode_count <= 0
            || item.inner_mode_count > maxInnerModeCount)
            continue;
        // Mode numbers run on across all items of a group: if item 0 of group "A" has 2 modes and
        // item 3 has 3, the rows are (A,0,0), (A,0,1), (A,3,2), (A,3,3), (A,3,4).
        int &next = rowsPerGroup[item.group];
        for (int j = 0; j < item.inner_mode_count; ++j)
            m_modeRows.append(ExclusiveModeRow{item.group, i, next++});
    }
    // Every group starts at mode 0, whether or not it has any rows.
    for (const QString &group : raw)
        m_currentModes.append(qMakePair(group, 0));
}

QVector<AUTH_INF> AUTH_SET::AUTH_INF_DATA() const
{
    return m_items;
}

QVector<AUTH_INF> AUTH_SET::AUTH_INF_list_by_type(QString type) const
{
    QVector<AUTH_INF> found;
    for (const AUTH_INF &item : m_items) {
        if (item.type == type)
            found.append(item);
    }
    return found;
}

QVector<AUTH_INF> AUTH_SET::AUTH_INF_list_by_group(QString group) const
{
    QVector<AUTH_INF> found;
    for (const AUTH_INF &item : m_items) {
        if (item.group == group)
            found.append(item);
    }
    return found;
}

int AUTH_SET::model_count() const
{
    return m_items.size();
}

// Out-of-range positions, including the -1 that index returns for an unknown name, give an empty
// string instead of failing.
QString AUTH_SET::model_data(int i) const
{
    return i >= 0 && i < m_items.size() ? m_items.at(i).description : QString();
}

QString AUTH_SET::model_name(int i) const
{
    return i >= 0 && i < m_items.size() ? m_items.at(i).name : QString();
}

QString AUTH_SET::model_name_global(int i) const
{
    return i >= 0 && i < m_items.size() ? m_items.at(i).name_tr : QString();
}

QString AUTH_SET::model_type(int i) const
{
    return i >= 0 && i < m_items.size() ? m_items.at(i).type : QString();
}

QString AUTH_SET::model_type_global(int i) const
{
    return i >= 0 && i < m_items.size() ? m_items.at(i).type_tr : QString();
}

QString AUTH_SET::name(int i) const
{
    return model_name(i);
}

QString AUTH_SET::information(int i) const
{
    return model_data(i);
}

QString AUTH_SET::information(QString name) const
{
    // An unknown name gives index -1, which model_data turns into an empty string.
    return information(index(name));
}

// Returns the first item with that raw name; translated names are not searched here, unlike
// model_exists.
int AUTH_SET::index(QString name) const
{
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items.at(i).name == name)
            return i;
    }
    return -1;
}

bool AUTH_SET::model_exists(QString name) const
{
    return std::any_of(m_items.cbegin(), m_items.cend(), [&name](const AUTH_INF &item) {
        return item.name == name || item.name_tr == name;
    });
}

// The position indexes the group name list, not the item list; QStringList::value gives an empty
// string when out of range.
QString AUTH_SET::model_group(int i) const
{
    return m_groupNames.value(i);
}

QString AUTH_SET::model_group_global(int i) const
{
    return m_groupNamesTr.value(i);
}

QStringList AUTH_SET::exclusive_group_namelist() const
{
    return m_groupNames;
}

QStringList AUTH_SET::exclusive_group_namelist_global() const
{
    return m_groupNamesTr;
}

VStringPairList AUTH_SET::currentExclusiveGroupList() const
{
    // The two lists pair by position; a missing translated entry reads as "".
    VStringPairList pairs;
    for (int k = 0; k < m_groupNames.size(); ++k)
        pairs.append(qMakePair(m_groupNames.at(k), m_groupNamesTr.value(k)));
    return pairs;
}

// Accepts either the raw or the translated group name and always gives back the raw name, which
// the row and current-mode tables are keyed by; the first matching pair wins.
std::optional<QString> AUTH_SET::resolveGroup(const QString &name) const
{
    const VStringPairList pairs = currentExclusiveGroupList();
    for (const VStringPair &pair : pairs) {
        if (pair.first == name || pair.second == name)
            return pair.first;
    }
    return std::nullopt;
}

// On no match the result is a pair of empty strings.
VStringPair AUTH_SET::findExclusiveGroupName(QString name) const
{
    const VStringPairList pairs = currentExclusiveGroupList();
    for (const VStringPair &pair : pairs) {
        if (pair.first == name || pair.second == name)
            return pair;
    }
    return VStringPair();
}

QVector<ExclusiveModeRow> AUTH_SET::rowsOf(const QString &rawGroup) const
{
    QVector<ExclusiveModeRow> rows;
    for (const ExclusiveModeRow &row : m_modeRows) {
        if (row.group == rawGroup)
            rows.append(row);
    }
    return rows;
}

int AUTH_SET::exclusive_group_mode_count(QString group) const
{
    const std::optional<QString> raw = resolveGroup(group);
    return raw ? rowsOf(*raw).size() : 0;
}

// Finds the row for group-wide mode k and returns the raw name of the item that provides it; an
// unknown group or mode gives an empty string.
QString AUTH_SET::exclusive_group_orginal_model(QString group, int k) const
{
    const std::optional<QString> raw = resolveGroup(group);
    if (!raw)
        return QString();
    for (const ExclusiveModeRow &row : m_modeRows) {
        if (row.group == *raw && row.mode == k)
            return name(row.item);
    }
    return QString();
}

// Returns -1 both for an unknown group and for a group that has no current-mode entry.
int AUTH_SET::exclusive_group_select(QString group) const
{
    const std::optional<QString> raw = resolveGroup(group);
    if (!raw)
        return -1;
    for (const QPair<QString, int> &entry : m_currentModes) {
        if (entry.first == *raw)
            return entry.second;
    }
    return -1;
}

// The pointer stays valid only until the next acquire, append or refresh_group, which clears the
// list it points into.
int *AUTH_SET::exclusive_group_mode_pointer(QString group)
{
    const std::optional<QString> raw = resolveGroup(group);
    if (!raw)
        return nullptr;
    for (QPair<QString, int> &entry : m_currentModes) {
        if (entry.first == *raw)
            return &entry.second;
    }
    return nullptr;
}

void AUTH_SET::exclusive_group_set_mode(QString group, int k)
{
    const std::optional<QString> raw = resolveGroup(group);
    if (raw)
        setModeOfRawGroup(*raw, k);
}

// A mode number that no row of the group carries is ignored, so the stored mode is always one that
// exists in the row table or the initial 0.
void AUTH_SET::setModeOfRawGroup(const QString &rawGroup, int k)
{
    const bool hasMode =
        std::any_of(m_modeRows.cbegin(), m_modeRows.cend(), [&](const ExclusiveModeRow &row) {
            return row.group == rawGroup && row.mode == k;
        });
    if (!hasMode)
        return;
    for (QPair<QString, int> &entry : m_currentModes) {
        if (entry.first == rawGroup) {
            entry.second = k;
            return;
        }
    }
}
