#pragma once

#include "auth_inf.h"
#include "basekit_export.h"
#include "exclusivemoderow.h"
#include "product_inf.h"
#include "vparameter.h"
#include "vstringpair.h"

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <optional>

class QDateTime;

// The application context: the model catalogue with its exclusive groups and modes, the
// product identity, the value stores and the application files. Other components keep
// pointers to it and to its two stores, so it is never copied or moved.
class BASEKIT_EXPORT AUTH_SET
{
public:
    AUTH_SET();
    AUTH_SET(QString name, QString version, QString edition, QVector<AUTH_INF> items);
    AUTH_SET(PRODUCT_INF identity, QVector<AUTH_INF> items);

    QString time_stamp() const;

    // Catalogue
    void acquire(QVector<AUTH_INF> items);
    void append(QVector<AUTH_INF> items);
    void append(AUTH_INF item);
    void clear();
    void refresh_group();
    QVector<AUTH_INF> AUTH_INF_DATA() const;
    QVector<AUTH_INF> AUTH_INF_list_by_type(QString type) const;
    QVector<AUTH_INF> AUTH_INF_list_by_group(QString group) const;
    int model_count() const;
    QString model_data(int i) const;
    QString model_name(int i) const;
    QString model_name_global(int i) const;
    QString model_type(int i) const;
    QString model_type_global(int i) const;
    QString name(int i) const;
    QString information(int i) const;
    QString information(QString name) const;
    int index(QString name) const;
    bool model_exists(QString name) const;
    QString model_group(int i) const;
    QString model_group_global(int i) const;

    // Exclusive groups
    QStringList exclusive_group_namelist() const;
    QStringList exclusive_group_namelist_global() const;
    VStringPairList currentExclusiveGroupList() const;
    VStringPair findExclusiveGroupName(QString name) const;
    int exclusive_group_mode_count(QString group) const;
    QString exclusive_group_orginal_model(QString group, int k) const;
    int exclusive_group_select(QString group) const;
    // Valid until the groups are next rebuilt.
    int *exclusive_group_mode_pointer(QString group);
    void exclusive_group_set_mode(QString group, int k);

    // Inner modes and standard mode names
    VStringPairList exclusive_group_inner_mode_namelist_at(QString group) const;
    VStringPairList findExclusiveGroupInnerModeList(QString group) const;
    VStringPair findExclusiveGroupInnerModeName(QString group, QString mode) const;
    int exclusive_group_innerMode_index(QString group, QString mode) const;
    void exclusive_group_set_mode(QString group, QString mode);
    VStringPair currentExclusiveGroupSelect(QString group) const;
    QString stdModeNameForm(QString group, QString mode) const;
    VStringPairList currentModeList() const;
    QStringList currentModeMatching(QStringList codes) const;
    int currentModeMatchingCount(QStringList codes) const;
    QVector<QPair<int, QString>> exclusive_group_mode_description(QString group) const;
    QVector<QStringList> exclusive_group_parameter_settings_origin(QString group, int k) const;
    QVector<QStringList> exclusive_group_parameter_settings_origin(QString group,
                                                                   QString mode) const;

    // Default parameter and result lists, all in name order
    QVector<VParameter> defaultParameterList(QString group, QString mode) const;
    QVector<VParameter> defaultParameterList(QString group) const;
    QVector<VParameter> defaultParameterList() const;
    QVector<VParameter> defaultParameterListBySubGroup(QString subGroup) const;
    QVector<VParameter> defaultParameterListInSubGroup(QString group, QString subGroup) const;
    QVector<VParameter> defaultResultList(AUTH_INF *item) const;
    QVector<VParameter> defaultResultList(QString group) const;
    QVector<VParameter> defaultResultList() const;
    VStringPairList defaultParameterSubGroupList() const;
    VStringPairList defaultParameterSubGroupList(QString group) const;
    VStringPairList defaultParameterSubGroupList(QString group, QString mode) const;
    QVector<VParameter> mergingList(QVector<VParameter> *a, QVector<VParameter> *b) const;
    QVector<VParameter> sharingList(QVector<VParameter> *a, QVector<VParameter> *b) const;
    bool isParameterContains(QVector<VParameter> *list, VParameter *parameter) const;
    int indexParameterInList(QVector<VParameter> *list, VParameter *parameter) const;

    // Value stores
    QVariant value_set(QString key) const;
    QVariant value_cal(QString key) const;
    QVariant value_temp(QString key) const;
    VData value_group(QString name) const;
    QVariant value_group_at(QString name, QString key) const;
    // The pointer forms designate the first pair (or entry) when the key (or name) is absent,
    // so a write through them then changes that other value; they give nullptr on an empty
    // store. A pointer is valid until the store next changes.
    QVariant *value_set_p(QString key);
    QVariant *value_cal_p(QString key);
    VData *value_group_p(QString name);
    QVariant *value_group_at_p(QString name, QString key);
    void set_temp(QString key, QVariant value);
    void delete_temp(QString key);
    void setDefaultSettings(QString name, VData list);
    void setValueInSet(QString key, QVariant value);
    void getCalculationVData(VData set);
    // A path that exists and is no regular file (a FIFO, a device, a folder) is neither read nor
    // written, and gives false.
    bool save(QString path, VData *list);
    bool load(QString path, VData *list);

    // Application files, log, language
    void log(QString text);
    QString filepath_log() const;
    QString filepath_config() const;
    QString filepath_update_inf() const;
    QString filepath_updater() const;
    void write_update();
    QString language_local(int id) const;
    int language_ID(QString code) const;
    QString language_local() const;

    // Source text of catalogue items
    QStringList generate_AUTH_INF_to_code(QStringList paths) const;
    QStringList AUTH_INF_list_to_code() const;

private:
    Q_DISABLE_COPY(AUTH_SET)

    std::optional<QString> resolveGroup(const QString &name) const;
    QVector<ExclusiveModeRow> rowsOf(const QString &rawGroup) const;
    VStringPairList innerModePairsOf(const QString &rawGroup) const;
    int firstModeOfItem(const QString &rawGroup, int item) const;
    void setModeOfRawGroup(const QString &rawGroup, int k);
    QVector<QStringList> parameterFormsOfMode(const QString &rawGroup, int k) const;
    QVector<VParameter> groupParameterUnion(const QString &group, const QString *subGroup) const;
    QString logPathAt(const QDateTime &localTime) const;

    QVector<AUTH_INF> m_items;
    QString m_timeStamp;
    QVector<ExclusiveModeRow> m_modeRows;
    QVector<QPair<QString, int>> m_currentModes;
    QStringList m_groupNames;
    QStringList m_groupNamesTr;

public:
    PRODUCT_INF product;
    VData value_set_store;
    VData value_cal_store;

private:
    VData m_tempStore;
    QVector<QPair<QString, VData>> m_groupStore;

public:
    QString current_exclusive_group;
    QString current_inner_mode;
};
