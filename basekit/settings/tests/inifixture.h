#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QVariant>

// Fresh files per test: QSettings caches what this process wrote.
class IniFixture : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return dir.filePath(name); }

    static QByteArray readAll(const QString &file)
    {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return QByteArray("<unreadable>");
        return f.readAll();
    }

    static void write(const QString &file, const QByteArray &content)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }

    // Values compare as text: a reload in this process may return typed values.
    static QString text(const QVariant &v)
    {
        if (v.userType() == QMetaType::QStringList)
            return QStringLiteral("[") + v.toStringList().join(QChar(0x1f)) + QStringLiteral("]");
        return v.toString();
    }

    QTemporaryDir dir;
};

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
