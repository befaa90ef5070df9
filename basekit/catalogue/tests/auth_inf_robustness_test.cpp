#include "auth_inf.h"
#include "fifowatch.h"
#include "specialfiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class AuthInfRobustness : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return dir.filePath(name); }

    // Neither read nor replaced: the item keeps its members and the folder holds the node alone.
    void expectUntouched(const QString &node, const QString &name)
    {
        AUTH_INF item;
        item.name = "kept";
        item.load_ini(node);
        EXPECT_EQ(item.name, "kept");
        item.save_ini(node);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                  QStringList{name});
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(AuthInfRobustness, FifoItemFileIsNeitherOpenedNorReplaced)
{
    const QString fifo = path("item.ini");
    const QString failure = SpecialFiles::makeFifo(fifo);
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    {
        FifoWatch watch(fifo);
        expectUntouched(fifo, "item.ini");
        EXPECT_FALSE(watch.sawReader());
    }
    EXPECT_TRUE(SpecialFiles::isFifo(fifo));
}

TEST_F(AuthInfRobustness, DeviceItemFileIsNeitherOpenedNorReplaced)
{
    const QString device = path("item.ini");
    const QString failure = SpecialFiles::makeNullDevice(device);
    if (!failure.isEmpty())
        GTEST_SKIP() << failure.toStdString();
    expectUntouched(device, "item.ini");
    EXPECT_TRUE(SpecialFiles::isNullDevice(device));
}

TEST_F(AuthInfRobustness, LongBelongListsOverManyModesLoad)
{
    // 1000 parameters over 4000 inner modes, each belong list 300 names long: a search of
    // every belong list once per mode makes 1.2e9 comparisons, a lookup per name 3e5.
    const int modes = 4000;
    const int parameters = 1000;
    const int belongLength = 300;
    QByteArray text = "[Attribute]\n";
    for (int p = 0; p < parameters; ++p)
        text += "p" + QByteArray::number(p) + "=\n";
    // The last inner mode repeats the name of the first; both take its forms.
    QByteArray names;
    for (int m = 0; m < modes; ++m)
        names += "m" + QByteArray::number(m) + ", ";
    text += "[BasekitItem]\ninner_mode_count=" + QByteArray::number(modes + 1)
            + "\ninner_mode_nameList=" + names + "m0\nname=large\n[Belong]\n";
    // Parameter p belongs to mode p, named twice among names of no mode.
    for (int p = 0; p < parameters; ++p) {
        const QByteArray mode = "m" + QByteArray::number(p);
        text += "p" + QByteArray::number(p) + "=" + mode;
        for (int k = 2; k < belongLength; ++k)
            text += ", x" + QByteArray::number(k);
        text += ", " + mode + "\n";
    }
    const QString file = path("large.ini");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    ASSERT_EQ(out.write(text), text.size());
    out.close();

    AUTH_INF item;
    item.load_ini(file);
    EXPECT_EQ(item.name, "large");
    ASSERT_EQ(item.inner_mode_parameterList.size(), modes + 1);
    for (int m = 0; m <= modes; ++m) {
        const QVector<QStringList> &forms = item.inner_mode_parameterList.at(m);
        const int parameter = m == modes ? 0 : m;
        if (parameter >= parameters) {
            ASSERT_TRUE(forms.isEmpty()) << m;
            continue;
        }
        ASSERT_EQ(forms.size(), 1) << m;
        EXPECT_EQ(forms.first().at(1), "p" + QString::number(parameter));
    }
}
