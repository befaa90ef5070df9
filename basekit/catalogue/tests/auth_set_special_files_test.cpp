#include "auth_set.h"
#include "fifotap.h"
#include "fifowatch.h"
#include "scopedworkingfolder.h"
#include "specialfiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

namespace {

AUTH_INF namedItem(const QString &name)
{
    AUTH_INF item;
    item.name = name;
    return item;
}

class AuthSetSpecialFiles : public ::testing::Test
{
protected:
    // A FIFO at the path below the working folder, its folder made first.
    QString fifoAt(const QString &relative)
    {
        const QString fifo = folder.file(relative);
        EXPECT_TRUE(QDir().mkpath(QFileInfo(fifo).absolutePath()));
        const QString failure = SpecialFiles::makeFifo(fifo);
        EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
        return fifo;
    }

    // Still a FIFO, and alone in its folder: no lock, temporary or replacing file was made.
    static void expectUntouchedFifo(const QString &fifo)
    {
        EXPECT_TRUE(SpecialFiles::isFifo(fifo));
        const QFileInfo info(fifo);
        EXPECT_EQ(info.dir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                  QStringList{info.fileName()});
    }

    ScopedWorkingFolder folder;
};

} // namespace

TEST_F(AuthSetSpecialFiles, ConfigFifoLeavesTheStoreEmptyAndIsNeitherReadNorReplaced)
{
    const QString fifo = fifoAt("Config/Sizoria_config.ini");
    ASSERT_TRUE(SpecialFiles::isFifo(fifo));
    {
        // Ends the wait of anything that opens the FIFO to read it: a read fails, never hangs.
        FifoWatch watch(fifo);
        AUTH_SET set("Sizoria", "1.2.1", "L384R", {namedItem("One")});
        EXPECT_EQ(set.model_count(), 1);
        EXPECT_TRUE(set.value_set_store.isEmpty());
        VData list{{"UI/Language", "1"}};
        EXPECT_FALSE(set.load(fifo, &list));
        EXPECT_EQ(list, (VData{{"UI/Language", "1"}}));
        EXPECT_FALSE(watch.sawReader());

        const FifoTap tap(fifo);
        ASSERT_TRUE(tap.isOpen());
        EXPECT_FALSE(set.save(fifo, &list));
        set.setValueInSet("UI/Language", 1);
        EXPECT_EQ(set.value_set("UI/Language").toInt(), 1);
        EXPECT_EQ(tap.arrived(), QByteArray());
    }
    expectUntouchedFifo(fifo);
}

TEST_F(AuthSetSpecialFiles, UpdateFifoIsNeitherReadNorReplaced)
{
    const QString fifo = fifoAt("Config/update.ini");
    ASSERT_TRUE(SpecialFiles::isFifo(fifo));
    {
        FifoWatch watch(fifo);
        const PRODUCT_INF identity;
        EXPECT_FALSE(identity.read_ini_value(fifo, "Current/Name").isValid());
        EXPECT_FALSE(watch.sawReader());

        const FifoTap tap(fifo);
        ASSERT_TRUE(tap.isOpen());
        // An item named Update writes the update information while the context is built.
        const AUTH_SET set("Sizoria", "1.2.1", "L384R", {namedItem("Update")});
        EXPECT_EQ(set.model_count(), 1);
        EXPECT_EQ(set.product.name(), "Sizoria");
        identity.write_ini_value(fifo, "Current/Name", "x");
        EXPECT_EQ(tap.arrived(), QByteArray());
    }
    expectUntouchedFifo(fifo);
}
