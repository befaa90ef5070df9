#include "fifowatch.h"
#include "inifixture.h"
#include "specialfiles.h"
#include "vinisettings.h"

#include <QDir>
#include <QProcess>
#include <QSettings>

namespace {

// What another process reads from the file: a fresh parse of a copy of its text.
QString freshValue(const QByteArray &content, const QString &key)
{
    QTemporaryDir scratch;
    const QString file = scratch.filePath("fresh.ini");
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return QStringLiteral("<no scratch file>");
    out.write(content);
    out.close();
    QSettings settings(file, QSettings::IniFormat);
    settings.setIniCodec("utf-8");
    return settings.value(key, QStringLiteral("<missing>")).toString();
}

} // namespace

class VIniSettingsSpecialFile : public IniFixture
{
protected:
    // The folder holds the node alone: no lock, temporary or replacement file was made.
    void expectFolderHoldsOnly(const QString &name)
    {
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                  QStringList{name});
    }

    // Loaded, changed in quick-save mode and saved: the path is kept, nothing is read or written.
    static void useAsSettingsFile(const QString &node)
    {
        VIniSettings quick(node, true);
        EXPECT_EQ(quick.filepath(), node);
        EXPECT_TRUE(quick.allKeys().isEmpty());
        quick.setValue("UI/Language", "2");
        quick.saveLocal();

        VIniSettings loaded(VData{{"a/k", "1"}});
        loaded.setPath(node);
        EXPECT_EQ(loaded.filepath(), node);
        EXPECT_TRUE(loaded.data().isEmpty());
        VIniSettings(VData{{"a/k", "1"}}).saveLocal(node);
    }
};

TEST_F(VIniSettingsSpecialFile, FifoIsNeitherOpenedNorReplaced)
{
    const QString fifo = path("settings.ini");
    const QString failure = SpecialFiles::makeFifo(fifo);
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    {
        FifoWatch watch(fifo);
        useAsSettingsFile(fifo);
        EXPECT_FALSE(watch.sawReader());
    }
    EXPECT_TRUE(SpecialFiles::isFifo(fifo));
    expectFolderHoldsOnly("settings.ini");
}

TEST_F(VIniSettingsSpecialFile, DeviceNodeIsNeitherOpenedNorReplaced)
{
    const QString device = path("device.ini");
    const QString failure = SpecialFiles::makeNullDevice(device);
    if (!failure.isEmpty())
        GTEST_SKIP() << failure.toStdString();
    useAsSettingsFile(device);
    EXPECT_TRUE(SpecialFiles::isNullDevice(device));
    expectFolderHoldsOnly("device.ini");
}

using VIniSettingsEditorFile = IniFixture;

TEST_F(VIniSettingsEditorFile, MarkAndHashCommentsReadPastAndSavesPersist)
{
    const struct
    {
        const char *content;
        const char *key;
        QStringList keys;
        const char *saved;
    } cases[] = {
        {"\xEF\xBB\xBF[UI]\nLanguage=1\n", "UI/Language", {"UI/Language"}, "[UI]\nLanguage=2\n"},
        // A key right after the mark is read without it.
        {"\xEF\xBB\xBFLanguage=1\n[b]\nm=x\n",
         "Language",
         {"Language", "b/m"},
         "[General]\nLanguage=2\n\n[b]\nm=x\n"},
        {"# written by an editor\n[UI]\n  # the language\nLanguage=1\n",
         "UI/Language",
         {"UI/Language"},
         "[UI]\nLanguage=2\n"},
        {"\xEF\xBB\xBF# comment\r\n[UI]\r\nLanguage=1\r\n",
         "UI/Language",
         {"UI/Language"},
         "[UI]\nLanguage=2\n"},
        // A "#" line holding "=" is a key to QSettings and stays one; a line continued by a
        // backslash is part of the value before it.
        {"# note\n[a]\n#x=y\nk=one\\\n#two\nLanguage=1\n",
         "a/Language",
         {"a/#x", "a/Language", "a/k"},
         "[a]\n%23x=y\nLanguage=2\nk=one#two\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.content);
        const QString file = path("config.ini");
        write(file, c.content);
        VIniSettings s(file, true);
        EXPECT_EQ(s.allKeys(), c.keys);
        EXPECT_EQ(text(s.value(c.key)), "1");

        s.setValue(c.key, "2");
        const QByteArray saved = readAll(file);
        EXPECT_EQ(saved, QByteArray(c.saved));
        EXPECT_EQ(freshValue(saved, c.key), "2");
        // The file no longer refuses later saves.
        s.setValue(c.key, "3");
        EXPECT_EQ(freshValue(readAll(file), c.key), "3");
        ASSERT_TRUE(QFile::remove(file));
    }
}

TEST_F(VIniSettingsEditorFile, SaveNeverLeavesAFileThatRefusesTheNextSave)
{
    // QSettings writes the nameless key of "[/]" and "=" back as "[General]\n\\=", which it
    // cannot read again.
    const QString file = path("nameless.ini");
    write(file, "[/]\n=\n");
    VIniSettings s(file, true);
    EXPECT_TRUE(s.allKeys().isEmpty());
    s.setValue("a/x", "1");
    EXPECT_EQ(readAll(file), QByteArray("[a]\nx=1\n"));
    s.setValue("a/x", "2");
    EXPECT_EQ(readAll(file), QByteArray("[a]\nx=2\n"));
}

TEST_F(VIniSettingsEditorFile, SaveThatCannotBeWrittenWholeLeavesTheFile)
{
    // Saved in a child process that may write 16 bytes per file: the cleaned
    // copy and the new text are both cut short, and neither may take the
    // file's place.
    const QString file = path("config.ini");
    const QByteArray content("\xEF\xBB\xBF[UI]\nLanguage=1\nTheme=dark and wide\n");
    write(file, content);
    QProcess probe;
    probe.start(VINISETTINGS_SAVE_PROBE, {file, "UI/Language", "2"});
    ASSERT_TRUE(probe.waitForFinished(30000)) << "the probe did not end";
    ASSERT_EQ(probe.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
    EXPECT_EQ(readAll(file), content);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot),
              QStringList{"config.ini"});
}
