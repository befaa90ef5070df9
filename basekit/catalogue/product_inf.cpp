/*
 * Holds the product's name, edition and version as plain strings with getters and setters, and
 * adds host helpers: a config path built from the working folder and the name, a drive-letter
 * check and the logical processor count. Each INI helper opens its own QSettings on the given
 * file, so every read or write stands alone.
 */
#include "product_inf.h"

#include "basekitfilename.h"
#include "basekithost.h"
#include "basekitspecialfile.h"

#include <QDir>
#include <QSettings>

#include <utility>

PRODUCT_INF::PRODUCT_INF() = default;

// Initializers follow the member declaration order (edition, name, version), not the parameter
// order.
PRODUCT_INF::PRODUCT_INF(QString name, QString edition, QString version)
    : m_edition(std::move(edition))
    , m_name(std::move(name))
    , m_version(std::move(version))
{}

QString PRODUCT_INF::name() const
{
    return m_name;
}

QString PRODUCT_INF::edition() const
{
    return m_edition;
}

QString PRODUCT_INF::version() const
{
    return m_version;
}

void PRODUCT_INF::set_name(QString name)
{
    m_name = std::move(name);
}

void PRODUCT_INF::set_edition(QString edition)
{
    m_edition = std::move(edition);
}

void PRODUCT_INF::set_version(QString version)
{
    m_version = std::move(version);
}

QString PRODUCT_INF::filepath_config() const
{
    // Built from the working folder at call time, so the path changes if the process changes
    // folder.
    return QDir::currentPath() + QStringLiteral("/Config/") + basekitFileNamePart(m_name)
           + QStringLiteral("_config.ini");
}

bool PRODUCT_INF::b_is_windows() const
{
    return BasekitHost::startsWithDriveLetter(QDir::currentPath());
}

int PRODUCT_INF::cpu_logic_count() const
{
    return BasekitHost::logicalProcessorCount();
}

QVariant PRODUCT_INF::read_ini_value(QString file, QString key) const
{
    // Checked before QSettings is built, so such a node is never handed to it.
    if (basekitIsSpecialFile(file))
        return QVariant();
    QSettings settings(file, QSettings::IniFormat);
    settings.setIniCodec("utf-8");
    return settings.value(key, QVariant());
}

void PRODUCT_INF::write_ini_value(QString file, QString key, QVariant value) const
{
    if (basekitIsSpecialFile(file))
        return;
    QSettings settings(file, QSettings::IniFormat);
    settings.setIniCodec("utf-8");
    settings.setValue(key, value);
}
