#include "vinisettings.h"

#include "basekitspecialfile.h"
#include "initext.h"
#include "scratchini.h"

#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QSet>
#include <QSettings>

#include <algorithm>

namespace {

const char *const iniCodec = "utf-8";

// Opening read-write creates a missing file when its folder exists; the
// outcome of the open does not matter, only whether the file exists after it.
bool probeFile(const QString &path)
{
    if (path.isEmpty())
        return false;
    QFile file(path);
    file.open(QIODevice::ReadWrite | QIODevice::Text);
    file.close();
    return file.exists();
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Atomic as QSettings writes: nothing changes unless the whole text was written.
// commit() misses a failure of its own last flush, so the flush comes first.
void replaceContents(const QString &path, const QByteArray &text)
{
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.flush())
        file.commit();
}

bool hasEmptyPart(const QString &key)
{
    return key.startsWith(QLatin1Char('/')) || key.endsWith(QLatin1Char('/'))
           || key.contains(QLatin1String("//"));
}

// The key as QSettings stores it: empty parts before, between and after slashes dropped.
QString storedKey(const QString &key)
{
    if (!hasEmptyPart(key))
        return key;
    return key.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
}

// QSettings lists keys it cannot look up again (an empty name, an empty part
// between slashes); such keys would be lost or renamed by the next save.
bool isAddressable(const QString &key)
{
    return !key.isEmpty() && !hasEmptyPart(key);
}

void appendAddressable(VData &list, QSettings &settings)
{
    const QStringList keys = settings.allKeys();
    for (const QString &key : keys) {
        if (isAddressable(key))
            list.append(VDataItem(key, settings.value(key, QVariant())));
    }
}

// Lookups answer with the first pair of a key, so the file gets that one; keys that
// QSettings stores alike count as one key.
void writePairs(const VData &list, QSettings &settings)
{
    QSet<QString> written;
    for (const VDataItem &item : list) {
        const QString key = storedKey(item.first);
        if (key.isEmpty() || written.contains(key))
            continue;
        written.insert(key);
        settings.setValue(key, item.second);
    }
    settings.sync();
}

int indexOf(const VData &list, const QString &key)
{
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).first == key)
            return i;
    }
    return -1;
}

QVariant lookup(const VData &list, const QString &key)
{
    const int index = indexOf(list, key);
    return index >= 0 ? list.at(index).second : QVariant();
}

void updateOrAppend(VData &list, const QString &key, const QVariant &value)
{
    const int index = indexOf(list, key);
    if (index >= 0)
        list[index].second = value;
    else
        list.append(VDataItem(key, value));
}

// Same outcome as updateOrAppend for every pair in turn, without a scan per pair.
void mergeInto(VData &target, const VData &source)
{
    QHash<QString, int> firstIndex;
    for (int i = target.size() - 1; i >= 0; --i)
        firstIndex.insert(target.at(i).first, i);
    for (const VDataItem &item : source) {
        const auto found = firstIndex.constFind(item.first);
        if (found != firstIndex.constEnd()) {
            target[found.value()].second = item.second;
        } else {
            firstIndex.insert(item.first, target.size());
            target.append(item);
        }
    }
}

QStringList keysOf(const VData &list)
{
    QStringList keys;
    keys.reserve(list.size());
    for (const VDataItem &item : list)
        keys.append(item.first);
    return keys;
}

QString groupOf(const QString &key)
{
    return key.left(key.indexOf(QLatin1Char('/')));
}

} // namespace

VIniSettings::VIniSettings() = default;

VIniSettings::VIniSettings(QString path)
    : VIniSettings(path, false)
{}

VIniSettings::VIniSettings(QString path, bool quickSave)
    : m_quickSave(quickSave)
{
    setPath(path);
}

VIniSettings::VIniSettings(VData list)
    : m_data(list)
{
    rebuildKeys();
}

VIniSettings::VIniSettings(QString path, VData list)
    : VIniSettings(path, false, list)
{}

VIniSettings::VIniSettings(QString path, bool quickSave, VData list)
    : m_quickSave(quickSave)
{
    setPath(path);
    m_data = list;
    rebuildKeys();
}

void VIniSettings::setPath(QString path)
{
    // Read as an empty file, without opening it.
    if (basekitIsSpecialFile(path)) {
        m_filePath = path;
        m_data.clear();
        rebuildKeys();
        return;
    }
    if (!probeFile(path))
        return;
    m_filePath = path;
    m_data.clear();
    const QByteArray raw = contentsOf(path);
    const QByteArray text = IniText::readable(raw);
    if (text == raw) {
        QSettings settings(path, QSettings::IniFormat);
        settings.setIniCodec(iniCodec);
        appendAddressable(m_data, settings);
    } else {
        ScratchIni readable(text);
        if (readable.isValid())
            appendAddressable(m_data, readable.settings());
    }
    rebuildKeys();
}

void VIniSettings::saveLocal(QString path) const
{
    if (basekitIsSpecialFile(path) || !probeFile(path))
        return;
    const QByteArray raw = contentsOf(path);
    const QByteArray text = IniText::readable(raw);
    ScratchIni current(text);
    // A file whose keys QSettings cannot read stays as it is.
    if (!current.isReadable())
        return;
    const QStringList keys = current.settings().allKeys();
    if (text == raw && std::all_of(keys.cbegin(), keys.cend(), isAddressable)) {
        QSettings settings(path, QSettings::IniFormat);
        settings.setIniCodec(iniCodec);
        writePairs(m_data, settings);
        return;
    }
    // The merge is made on the readable text and replaces the file when QSettings can read
    // the outcome; it cannot when it writes back a key without a name ("[/]" and "="), so
    // the file is then rebuilt from the keys that have one.
    writePairs(m_data, current.settings());
    QByteArray merged = current.text();
    if (!ScratchIni(merged).isReadable()) {
        ScratchIni rebuilt{QByteArray()};
        if (!rebuilt.isValid())
            return;
        for (const QString &key : keys) {
            if (isAddressable(key))
                rebuilt.settings().setValue(key, current.settings().value(key));
        }
        writePairs(m_data, rebuilt.settings());
        merged = rebuilt.text();
    }
    replaceContents(path, merged);
}

void VIniSettings::saveLocal() const
{
    saveLocal(m_filePath);
}

QString VIniSettings::filepath() const
{
    return m_filePath;
}

VData VIniSettings::data() const
{
    return m_data;
}

QStringList VIniSettings::allKeys() const
{
    return m_keys;
}

QStringList VIniSettings::allKeys(QString group) const
{
    QStringList keys;
    const QString prefix = group + QLatin1Char('/');
    for (const QString &key : m_keys) {
        const bool grouped = key.contains(QLatin1Char('/'));
        const bool member =
            group.isEmpty() ? !grouped : (!grouped && key == group) || key.startsWith(prefix);
        if (member)
            keys.append(key);
    }
    return keys;
}

QStringList VIniSettings::allKeys(VData *list) const
{
    return list ? keysOf(*list) : QStringList();
}

QStringList VIniSettings::allGroups() const
{
    QStringList groups;
    QSet<QString> seen;
    for (const QString &key : m_keys) {
        if (!key.contains(QLatin1Char('/')))
            continue;
        const QString group = groupOf(key);
        if (!seen.contains(group)) {
            seen.insert(group);
            groups.append(group);
        }
    }
    return groups;
}

bool VIniSettings::contains(QString key) const
{
    return m_keys.contains(key);
}

bool VIniSettings::contains(QStringList keys) const
{
    if (keys.isEmpty())
        return true;
    const QSet<QString> present(m_keys.cbegin(), m_keys.cend());
    for (const QString &key : keys) {
        if (!present.contains(key))
            return false;
    }
    return true;
}

QVariant VIniSettings::value(QString key) const
{
    return lookup(m_data, key);
}

QVariant VIniSettings::value(QString key, VData *list) const
{
    return list ? lookup(*list, key) : QVariant();
}

QString VIniSettings::styleSheetFormat() const
{
    const QString selector = value(QStringLiteral("ID/QtClassName")).toString();

    // One pass that files every key under each group whose key list holds it.
    QHash<QString, QString> firstValue;
    QHash<QString, QStringList> groupKeys;
    for (const VDataItem &item : m_data) {
        const QString &key = item.first;
        if (!firstValue.contains(key))
            firstValue.insert(key, item.second.toString());
        if (key.contains(QLatin1Char('/'))) {
            const QString group = groupOf(key);
            if (!group.isEmpty())
                groupKeys[group].append(key);
        } else {
            groupKeys[QString()].append(key);
            // The empty key is already filed under the empty group.
            if (!key.isEmpty())
                groupKeys[key].append(key);
        }
    }

    auto block = [&](const QString &opening, const QString &group) {
        QString text = opening + QLatin1Char('{');
        for (const QString &key : groupKeys.value(group))
            text += key + QLatin1Char('=') + firstValue.value(key) + QLatin1Char(';');
        return text + QStringLiteral("};");
    };

    const QString normal = QStringLiteral("normal");
    const QStringList groups = allGroups();
    QString text;
    if (groups.contains(normal))
        text += block(selector, normal);
    for (const QString &group : groups) {
        if (group != normal && group != QLatin1String("ID"))
            text += block(selector + QLatin1Char(':') + group, group);
    }
    return text;
}

void VIniSettings::setValue(QString key, QVariant value)
{
    const int index = indexOf(m_data, key);
    if (index >= 0) {
        m_data[index].second = value;
    } else {
        m_data.append(VDataItem(key, value));
        m_keys.append(key);
    }
    if (m_quickSave)
        saveLocal();
}

void VIniSettings::setValue(QString key, QVariant value, VData *list)
{
    if (list)
        updateOrAppend(*list, key, value);
}

void VIniSettings::setValue(VData *target, VData *source)
{
    if (!target || !source)
        return;
    // A copy, as target and source may be the same list.
    const VData pairs = *source;
    mergeInto(*target, pairs);
}

void VIniSettings::setValue(VData list, bool replace)
{
    if (replace)
        m_data = list;
    else
        mergeInto(m_data, list);
    rebuildKeys();
}

bool VIniSettings::remove(QString key)
{
    const int index = m_keys.indexOf(key);
    if (index < 0)
        return false;
    m_data.removeAt(index);
    m_keys.removeAt(index);
    return true;
}

bool VIniSettings::remove(QStringList keys)
{
    // Each entry takes the first remaining pair of its key; positions are
    // handed out in ascending order per key, then the lists are compacted once.
    QHash<QString, QVector<int>> positions;
    for (int i = 0; i < m_keys.size(); ++i)
        positions[m_keys.at(i)].append(i);
    QHash<QString, int> taken;
    QVector<bool> removed(m_keys.size(), false);
    bool allFound = true;
    for (const QString &key : keys) {
        const auto found = positions.constFind(key);
        int &next = taken[key];
        if (found == positions.constEnd() || next >= found.value().size()) {
            allFound = false;
            break;
        }
        removed[found.value().at(next++)] = true;
    }

    VData keptData;
    QStringList keptKeys;
    for (int i = 0; i < m_data.size(); ++i) {
        if (!removed.at(i)) {
            keptData.append(m_data.at(i));
            keptKeys.append(m_keys.at(i));
        }
    }
    m_data = keptData;
    m_keys = keptKeys;
    return allFound;
}

bool VIniSettings::removeGroup(QString group)
{
    const QStringList keys = allKeys(group);
    if (keys.isEmpty())
        return false;
    return remove(keys);
}

void VIniSettings::setQuickSaveMode(bool on)
{
    m_quickSave = on;
}

void VIniSettings::rebuildKeys()
{
    m_keys = keysOf(m_data);
}
