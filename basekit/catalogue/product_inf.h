#pragma once

#include "basekit_export.h"

#include <QString>
#include <QVariant>

// The product identity: edition, name and version.
class BASEKIT_EXPORT PRODUCT_INF
{
public:
    PRODUCT_INF();
    PRODUCT_INF(QString name, QString edition, QString version);

    QString name() const;
    QString edition() const;
    QString version() const;
    void set_name(QString name);
    void set_edition(QString edition);
    void set_version(QString version);

    // Config/<name>_config.ini below the current folder.
    QString filepath_config() const;
    // Whether the current folder begins with a drive letter such as "C:".
    bool b_is_windows() const;
    // Logical processors of the host, 0 when unknown.
    int cpu_logic_count() const;
    // A file that exists and is no regular file (a FIFO, a device, a folder) is neither read,
    // giving an invalid value, nor written.
    QVariant read_ini_value(QString file, QString key) const;
    void write_ini_value(QString file, QString key, QVariant value) const;

private:
    QString m_edition = QStringLiteral("W0000");
    QString m_name = QStringLiteral("Carvelle");
    QString m_version = QStringLiteral("1.0");
};
