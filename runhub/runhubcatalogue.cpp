/*
 * Answers catalogue queries about calculation tasks: which task names exist, which keys and
 * parameter items a task has, its group, and a stored parameter value with its unit. Key and item
 * lookups both go through firstCalculationItemWithKeys, so they read the same catalogue entry: the
 * first calculation entry that lists keys for the task. getCalItem checks the key list before it
 * scans the items.
 */
#include "runhub.h"

namespace {

const QString calculationType = QStringLiteral("calculation");
// getCalItems stops at the first form whose length is not nine, so every form after a shorter or
// longer one is dropped as well.
const int setsFormLength = 9;

// Reads form positions 0 group, 1 name, 2 object name, 3 multi flag, 5 unit, 6 symbol, 7 name2 and
// 8 group2; position 4 is skipped.
RunhubCalItem calItemOf(const QString &task, const QStringList &form)
{
    RunhubCalItem item;
    item.task = task;
    item.group = form.at(0);
    item.name = form.at(1);
    item.objectName = form.at(2);
    // Only the exact lowercase text "true" sets multi; "True" or "1" leave it false.
    item.multi = form.at(3) == QLatin1String("true");
    // The second unit is the one a host shows; the first is not carried.
    item.unit = form.at(5);
    item.symbol = form.at(6);
    item.name2 = form.at(7);
    item.group2 = form.at(8);
    return item;
}

} // namespace

QStringList Runhub::taskNameList() const
{
    QStringList names;
    for (const AUTH_INF &item : catalogue) {
        if (item.type == calculationType)
            names.append(item.inner_mode_nameList);
    }
    return names;
}

QPair<QVariant, QString> Runhub::getCalPara(QString group, QString name) const
{
    const QVariant found = value(group + QLatin1Char('/') + name);
    // Tries a group-specific unit key first and falls back to the plain one. For group "Size" and
    // name "d50", "Unit_Size/d50" is tried, then "Unit/d50"; with neither, the unit is empty.
    int unitAt = calIndex(QStringLiteral("Unit_") + group + QLatin1Char('/') + name);
    if (unitAt < 0)
        unitAt = calIndex(QStringLiteral("Unit/") + name);
    const QString unit = unitAt < 0 ? QString() : valueCal->at(unitAt).second.toString();
    return qMakePair(found, unit);
}

const AUTH_INF *Runhub::firstCalculationItemWithKeys(const QString &task) const
{
    for (const AUTH_INF &item : catalogue) {
        if (item.type == calculationType && !item.inner_mode_keylist_of(task).isEmpty())
            return &item;
    }
    return nullptr;
}

QStringList Runhub::getCalKeys(QString task) const
{
    const AUTH_INF *item = firstCalculationItemWithKeys(task);
    return item ? item->inner_mode_keylist_of(task) : QStringList();
}

QVector<RunhubCalItem> Runhub::getCalItems(QString task) const
{
    QVector<RunhubCalItem> items;
    const AUTH_INF *item = firstCalculationItemWithKeys(task);
    if (!item)
        return items;
    // Parameter lists run parallel to the name list, so the task's position among the names picks
    // its forms; a task without a matching list yields no items.
    const int position = item->inner_mode_nameList.indexOf(task);
    if (position < 0 || position >= item->inner_mode_parameterList.size())
        return items;
    for (const QStringList &form : item->inner_mode_parameterList.at(position)) {
        if (form.size() != setsFormLength)
            break;
        items.append(calItemOf(task, form));
    }
    return items;
}

QString Runhub::getCalGroup(QString task) const
{
    // Unlike the key and item lookups, this ignores the entry type and returns the group of the
    // first entry of any type that names the task.
    for (const AUTH_INF &item : catalogue) {
        if (item.inner_mode_nameList.contains(task))
            return item.group;
    }
    return QString();
}

RunhubCalItem Runhub::getCalItem(QString task, QString key) const
{
    // Items are matched on their name field only, and only for a key the task actually lists.
    if (!getCalKeys(task).contains(key))
        return RunhubCalItem();
    const QVector<RunhubCalItem> items = getCalItems(task);
    for (const RunhubCalItem &item : items) {
        if (item.name == key)
            return item;
    }
    return RunhubCalItem();
}
