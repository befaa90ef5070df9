/*
 * Reads and writes one catalogue item as an ini-style file and answers which parameter names
 * belong to which inner mode. Each parameter or result is a form of nine texts (group, name,
 * object name, multi, two units, symbol, name, group). load_ini builds forms from per-name Unit,
 * Symbol, Multi, ObjectName and Group keys and attaches parameter forms to modes through Belong
 * lists. save_ini writes those keys back and rebuilds Belong from the modes. The mode queries look
 * a mode up by raw name first, then by translated name.
 */
#include "auth_inf.h"

#include "itemsourcetext.h"
#include "vinisettings.h"

#include <QFileInfo>
#include <QHash>

namespace {

const QString itemGroup = QStringLiteral("BasekitItem/");
// Index of the name inside a form; forms too short to hold it are skipped by the queries.
const int namePosition = 1;

// Text after the group prefix, so that names holding "/" survive a round trip.
QString nameAfterGroup(const QString &key)
{
    // A key without "/" comes back whole, since indexOf gives -1; "Attribute/a/b" gives "a/b".
    return key.mid(key.indexOf(QLatin1Char('/')) + 1);
}

// Unit, symbol, multi text, object name and group of a name, kept once per
// name in the item file and shared by its result and parameter forms.
void writeDescription(VIniSettings &file, const QString &name, const QStringList &form)
{
    // Both units go into one list; readForm takes its first and last entries, so a one-entry list
    // gives the same unit twice.
    file.setValue(QStringLiteral("Unit/") + name, QStringList{form.at(4), form.at(5)});
    file.setValue(QStringLiteral("Symbol/") + name, form.at(6));
    file.setValue(QStringLiteral("Multi/") + name, form.at(3));
    file.setValue(QStringLiteral("ObjectName/") + name, form.at(2));
    file.setValue(QStringLiteral("Group/") + name, form.at(0));
}

// The first value of every key of a loaded file: a lookup per key of the file keeps loading
// linear where the mirror's own lookup scans the list.
using FileValues = QHash<QString, QVariant>;

// A key that appears more than once keeps its earliest value.
FileValues firstValues(const VData &list)
{
    FileValues values;
    values.reserve(list.size());
    for (const VDataItem &item : list) {
        if (!values.contains(item.first))
            values.insert(item.first, item.second);
    }
    return values;
}

QStringList readForm(const FileValues &file, const QString &name)
{
    // Absent keys give empty texts, so a name with no description still yields a full nine-entry
    // form.
    const QStringList units = file.value(QStringLiteral("Unit/") + name).toStringList();
    const QString unit = units.isEmpty() ? QString() : units.first();
    const QString secondUnit = units.isEmpty() ? QString() : units.last();
    const QString group = file.value(QStringLiteral("Group/") + name).toString();
    return {group,
            name,
            file.value(QStringLiteral("ObjectName/") + name).toString(),
            file.value(QStringLiteral("Multi/") + name).toString(),
            unit,
            secondUnit,
            file.value(QStringLiteral("Symbol/") + name).toString(),
            name,
            group};
}

} // namespace

// The initializers read members declared earlier (name, type, group, description,
// inner_mode_nameList), so they rely on the declaration order; a default item has one inner mode
// named "Default" with an empty description and no forms.
AUTH_INF::AUTH_INF()
    : number(0)
    , name(QStringLiteral("Default"))
    , name_tr(name)
    , type(QStringLiteral("undefined"))
    , type_tr(type)
    , group(QStringLiteral("model"))
    , group_tr(group)
    , exclusive_group(false)
    , inner_mode_count(1)
    , inner_mode_description{description}
    , inner_mode_nameList{name}
    , inner_mode_nameList_tr(inner_mode_nameList)
{}

QStringList AUTH_INF::inner_mode_keylist_of(QString mode) const
{
    // A raw name wins over an equal translated one.
    int position = inner_mode_nameList.indexOf(mode);
    if (position < 0)
        position = inner_mode_nameList_tr.indexOf(mode);
    // A mode with no entry in the parameter list, such as any mode of a default item, has no keys.
    if (position < 0 || position >= inner_mode_parameterList.size())
        return {};
    QStringList names;
    for (const QStringList &form : inner_mode_parameterList.at(position)) {
        if (form.size() > namePosition)
            names.append(form.at(namePosition));
    }
    return names;
}

bool AUTH_INF::inner_mode_contains(QString mode, QString key) const
{
    return inner_mode_keylist_of(mode).contains(key);
}

bool AUTH_INF::inner_mode_contains(QString key) const
{
    // Only raw mode names are tried here.
    for (const QString &mode : inner_mode_nameList) {
        if (inner_mode_contains(mode, key))
            return true;
    }
    return false;
}

QStringList AUTH_INF::parameter_belonglist(QString parameterName) const
{
    QStringList modes;
    for (const QString &mode : inner_mode_nameList) {
        if (inner_mode_contains(mode, parameterName))
            modes.append(mode);
    }
    return modes;
}

void AUTH_INF::load_ini(QString path)
{
    // A folder or an unreadable file would read as an empty item.
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable())
        return;
    const VIniSettings mirror(path);
    const FileValues file = firstValues(mirror.data());
    auto scalar = [&file](const char *key) { return file.value(itemGroup + QLatin1String(key)); };

    // Absent keys read as 0, false or empty, so every scalar is replaced and none is kept from
    // before.
    number = scalar("number").toInt();
    name = scalar("name").toString();
    description = scalar("description").toString();
    icon = scalar("icon").toString();
    type = scalar("type").toString();
    group = scalar("group").toString();
    exclusive_group = scalar("exclusive_group").toBool();
    lib_name = scalar("lib_name").toStringList();
    inner_mode_count = scalar("inner_mode_count").toInt();
    inner_mode_description = scalar("inner_mode_description").toStringList();
    trObjectName = scalar("Tr_ObjectName").toString();
    codeFunctionName = scalar("codeFunctionName").toString();
    // Loading resets the translated twins to the raw texts.
    name_tr = name;
    type_tr = type;
    group_tr = group;
    inner_mode_nameList = scalar("inner_mode_nameList").toStringList();
    inner_mode_nameList_tr = inner_mode_nameList;

    // The inner modes that take forms, by name (names may repeat), so that each belong list
    // is looked up name by name instead of being searched once per mode.
    QHash<QString, QVector<int>> modesNamed;
    // Modes past inner_mode_count take no forms, yet the parameter list is sized to the whole name
    // list so its indices stay aligned with the names.
    const int modes = qMin(inner_mode_count, int(inner_mode_nameList.size()));
    for (int i = 0; i < modes; ++i)
        modesNamed[inner_mode_nameList.at(i)].append(i);
    QVector<QVector<QStringList>> parameters(inner_mode_nameList.size());
    for (const QString &key : mirror.allKeys(QStringLiteral("Attribute"))) {
        const QString parameter = nameAfterGroup(key);
        const QStringList form = readForm(file, parameter);
        QStringList belong = file.value(QStringLiteral("Belong/") + parameter).toStringList();
        // Without this a mode named twice in one Belong list would get the same form twice.
        // Example: names {A, B, A} and Belong {A, A} give the form once each to modes 0 and 2; a
        // Belong entry naming no mode is skipped.
        belong.removeDuplicates();
        for (const QString &mode : qAsConst(belong)) {
            const auto named = modesNamed.constFind(mode);
            if (named == modesNamed.constEnd())
                continue;
            for (const int i : named.value())
                parameters[i].append(form);
        }
    }
    inner_mode_parameterList = parameters;

    output_results.clear();
    // Result names come from the keys alone, and their values are unused; each form read here has
    // nine entries, as save_ini requires.
    for (const QString &key : mirror.allKeys(QStringLiteral("Result")))
        output_results.append(readForm(file, nameAfterGroup(key)));

    extraKey.clear();
    for (const QString &key : mirror.allKeys(QStringLiteral("ExtraKey"))) {
        const QString extra = nameAfterGroup(key);
        extraKey.append(VDataItem(extra, file.value(QStringLiteral("ExtraKey/") + extra)));
    }
}

void AUTH_INF::save_ini(QString path) const
{
    VIniSettings file(path);
    auto scalar = [&file](const char *key, const QVariant &value) {
        file.setValue(itemGroup + QLatin1String(key), value);
    };
    scalar("number", number);
    scalar("name", name);
    scalar("description", description);
    scalar("icon", icon);
    scalar("group", group);
    scalar("type", type);
    scalar("exclusive_group", exclusive_group);
    scalar("lib_name", lib_name);
    scalar("inner_mode_count", inner_mode_count);
    scalar("inner_mode_description", inner_mode_description);
    scalar("inner_mode_nameList", inner_mode_nameList);
    scalar("Tr_ObjectName", trObjectName);
    scalar("codeFunctionName", codeFunctionName);

    for (const QStringList &form : output_results) {
        // Exactly nine entries and a name are needed; other results are dropped silently.
        if (form.size() != 9 || form.at(namePosition).isEmpty())
            continue;
        const QString result = form.at(namePosition);
        // The empty value only marks the name, as load_ini reads names from the keys of this
        // group.
        file.setValue(QStringLiteral("Result/") + result, QString());
        writeDescription(file, result, form);
    }

    // The first form of a name describes it, also over a result of that name.
    QStringList seen;
    for (const QVector<QStringList> &mode : inner_mode_parameterList) {
        for (const QStringList &form : mode) {
            // Seven entries suffice here because writeDescription reads indexes 0 to 6.
            if (form.size() < 7 || form.at(namePosition).isEmpty())
                continue;
            const QString parameter = form.at(namePosition);
            file.setValue(QStringLiteral("Attribute/") + parameter, QString());
            if (!seen.contains(parameter)) {
                seen.append(parameter);
                writeDescription(file, parameter, form);
            }
        }
    }
    // Belong lists the raw mode names whose forms hold the parameter, which load_ini maps back to
    // modes.
    for (const QString &parameter : seen)
        file.setValue(QStringLiteral("Belong/") + parameter, parameter_belonglist(parameter));

    for (const VDataItem &extra : extraKey)
        file.setValue(QStringLiteral("ExtraKey/") + extra.first, extra.second);

    file.saveLocal();
}

QString AUTH_INF::to_code(QString context, QString variable) const
{
    // Either name that is not an identifier gives an empty text.
    if (!ItemSourceText::isIdentifier(context) || !ItemSourceText::isIdentifier(variable))
        return QString();
    return ItemSourceText(context, variable).write(*this);
}

QString AUTH_INF::to_code() const
{
    // When trObjectName is not an identifier the context is "Runhub"; the variable is always
    // "inf".
    const QString context =
        ItemSourceText::isIdentifier(trObjectName) ? trObjectName : QStringLiteral("Runhub");
    return to_code(context, QStringLiteral("inf"));
}
