/*
 * Builds the application context from a product identity and a catalogue. When the catalogue has
 * an Update item, it records the current product in the update file, and it loads the configured
 * values into value_set_store. It also keeps a per-day log per product and derives the fixed
 * application file paths from the current folder.
 */
#include "auth_set.h"

#include "basekitfilename.h"
#include "basekithost.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTextStream>

#include <algorithm>

namespace {

const QString stampFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");

// Case, "-" and "_" are ignored: "Member_Ship" and "membership" compare equal.
QString normalisedProductName(const QString &name)
{
    return name.toLower().remove(QLatin1Char('-')).remove(QLatin1Char('_'));
}

} // namespace

// The configuration path comes from the default-constructed product.
AUTH_SET::AUTH_SET()
{
    load(filepath_config(), &value_set_store);
}

AUTH_SET::AUTH_SET(QString name, QString version, QString edition, QVector<AUTH_INF> items)
{
    if (items.isEmpty()) {
        // Logged before the identity is taken, so the line goes to the default product's log.
        log(QStringLiteral("Basekit的模块录入不能为空"));
        return;
    }
    m_timeStamp = QDateTime::currentDateTimeUtc().toString(stampFormat);
    product.set_name(name);
    product.set_edition(edition);
    product.set_version(version);
    // The catalogue must be in place before write_update looks for an Update item, and the
    // identity before load, whose path comes from the product.
    acquire(items);
    write_update();
    load(filepath_config(), &value_set_store);
}

AUTH_SET::AUTH_SET(PRODUCT_INF identity, QVector<AUTH_INF> items)
{
    m_timeStamp = QDateTime::currentDateTimeUtc().toString(stampFormat);
    product = identity;
    acquire(items);
    write_update();
    load(filepath_config(), &value_set_store);
}

QString AUTH_SET::time_stamp() const
{
    return m_timeStamp;
}

void AUTH_SET::log(QString text)
{
    // One reading of the clock names the file and stamps the line.
    const QDateTime now = QDateTime::currentDateTime();
    const QString path = logPathAt(now);
    // Creates the log folder on first use; a file that cannot be opened drops the line silently.
    if (!QFile::exists(path))
        QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    QTextStream out(&file);
    out.setCodec("utf-8");
    out << now.toString(stampFormat) << ' ' << text << Qt::endl;
    out.flush();
    file.close();
}

QString AUTH_SET::logPathAt(const QDateTime &localTime) const
{
    // One file per local day and product: the date and the product name's file part, under log in
    // the current folder.
    return QDir::currentPath() + QStringLiteral("/log/")
           + localTime.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('_')
           + basekitFileNamePart(product.name()) + QStringLiteral(".log");
}

QString AUTH_SET::filepath_log() const
{
    return logPathAt(QDateTime::currentDateTime());
}

QString AUTH_SET::filepath_config() const
{
    return product.filepath_config();
}

QString AUTH_SET::filepath_update_inf() const
{
    return QDir::currentPath() + QStringLiteral("/Config/update.ini");
}

QString AUTH_SET::filepath_updater() const
{
    const QString suffix = product.b_is_windows() ? QStringLiteral(".bat") : QStringLiteral(".sh");
    return QDir::currentPath() + QStringLiteral("/Update/Update") + suffix;
}

void AUTH_SET::write_update()
{
    const QStringList reserved{normalisedProductName(QStringLiteral("Member")),
                               normalisedProductName(QStringLiteral("Membership")),
                               normalisedProductName(QStringLiteral("General"))};
    // Products with a reserved name never write the update file.
    if (reserved.contains(normalisedProductName(product.name())))
        return;
    // Only an item named exactly "Update" triggers the write.
    const bool hasUpdateItem =
        std::any_of(m_items.cbegin(), m_items.cend(),
                    [](const AUTH_INF &item) { return item.name == QLatin1String("Update"); });
    if (!hasUpdateItem)
        return;
    const QString file = filepath_update_inf();
    product.write_ini_value(file, QStringLiteral("Current/Name"), product.name());
    product.write_ini_value(file, QStringLiteral("Current/Version"), product.version());
    product.write_ini_value(file, QStringLiteral("Current/Edition"), product.edition());
}

QString AUTH_SET::language_local(int id) const
{
    // Id 1 gives "zh_CN"; every other id gives "en".
    return id == 1 ? QStringLiteral("zh_CN") : QStringLiteral("en");
}

int AUTH_SET::language_ID(QString code) const
{
    // "zh_CN" gives 1, while "en" and any unknown code give 0.
    for (int id = 0; id < 50; ++id) {
        if (language_local(id) == code)
            return id;
    }
    return 0;
}

QString AUTH_SET::language_local() const
{
    return QLocale::system().name();
}

QStringList AUTH_SET::generate_AUTH_INF_to_code(QStringList paths) const
{
    QStringList texts;
    for (const QString &path : paths) {
        // Paths that are not regular files are skipped; an existing but unreadable file yields the
        // text of a default item, since load_ini then leaves it untouched.
        if (!QFileInfo(path).isFile())
            continue;
        AUTH_INF item;
        item.load_ini(path);
        texts.append(item.to_code());
    }
    return texts;
}

QStringList AUTH_SET::AUTH_INF_list_to_code() const
{
    QStringList texts;
    for (const AUTH_INF &item : m_items)
        texts.append(item.to_code());
    return texts;
}
