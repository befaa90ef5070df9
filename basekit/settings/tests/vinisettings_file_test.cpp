/*
 * Runs VIniSettings against real files in a per-test temporary folder. The tests expect that an
 * empty path loads nothing and a missing file in an existing folder is created empty, while a
 * missing folder changes neither path nor keys. Keys list in QSettings order, saves follow the
 * QSettings layout and merge into the file without deleting keys, quick-save mode writes on each
 * setValue, and files that fail to parse are never overwritten. A last test checks that VData and
 * VDataItem are registered meta types.
 */
#include "inifixture.h"
#include "vinisettings.h"

#include <QDir>
#include <QFileInfo>
#include <QTextCodec>

using VIniSettingsFile = IniFixture;

TEST_F(VIniSettingsFile, EmptyPathLoadsNothing)
{
    // Covered both without and with quick save.
    for (const VIniSettings &s : {VIniSettings(QString()), VIniSettings(QString(), true)}) {
        EXPECT_TRUE(s.filepath().isEmpty());
        EXPECT_TRUE(s.allKeys().isEmpty());
        EXPECT_TRUE(s.data().isEmpty());
    }
}

TEST_F(VIniSettingsFile, LoadCreatesAMissingFileInAnExistingFolder)
{
    const QString file = path("new.ini");
    VIniSettings s(file);
    EXPECT_TRUE(QFileInfo(file).isFile());
    // The file is created empty.
    EXPECT_EQ(readAll(file), QByteArray());
    EXPECT_EQ(s.filepath(), file);
    EXPECT_TRUE(s.allKeys().isEmpty());
}

TEST_F(VIniSettingsFile, MissingFolderChangesNothing)
{
    const QString first = path("first.ini");
    write(first, "[a]\nk=1\n");
    VIniSettings s(first);
    const QString lost = path("no/such/folder/x.ini");
    // A path into a missing folder is not taken: the old path and its keys stay.
    s.setPath(lost);
    EXPECT_EQ(s.filepath(), first);
    EXPECT_EQ(s.allKeys(), QStringList{"a/k"});

    s.saveLocal(lost);
    // Saving there creates no folders.
    EXPECT_FALSE(QDir(path("no")).exists());
}

TEST_F(VIniSettingsFile, KeysComeInSettingsOrderWithParsedValues)
{
    const QString file = path("order.ini");
    write(file, "[r]\nRange_2=b\nRange_10=a\n[a]\nquoted=\"p, q\"\nlist=p, q ,r\nk = 3 ; note\n"
                "empty=@Invalid()\n");
    const VIniSettings s(file);
    // Text order, so "Range_10" comes before "Range_2", not file order.
    EXPECT_EQ(s.allKeys(),
              (QStringList{"a/empty", "a/k", "a/list", "a/quoted", "r/Range_10", "r/Range_2"}));
    // "@Invalid()" reads as an invalid value, and "3 ; note" as "3". The unquoted "p, q ,r"
    // becomes a list of trimmed items, while the quoted value stays one string.
    EXPECT_FALSE(s.value("a/empty").isValid());
    EXPECT_EQ(text(s.value("a/k")), "3");
    EXPECT_EQ(text(s.value("a/list")), text(QStringList{"p", "q", "r"}));
    EXPECT_EQ(text(s.value("a/quoted")), "p, q");
}

TEST_F(VIniSettingsFile, SaveLayoutIsTheSettingsLayout)
{
    const QString file = path("layout.ini");
    VIniSettings s(VData{{"b/y", 2},
                         {"a/x", "1"},
                         {"top", "t"},
                         {"General/g", "q"},
                         {"a/list", QStringList{"p", "q"}},
                         {"c/s", "x, y"},
                         {"c/e", QStringList()},
                         {"c/one", QStringList{"solo"}}});
    s.saveLocal(file);
    // Top-level keys go to [General], and a real "General" group is written as [%General]. Lists
    // are joined by ", ", a string holding a comma is quoted, an empty list is written as
    // @Invalid() and a one-item list as plain text. Groups are sorted and separated by blank
    // lines.
    EXPECT_EQ(readAll(file), QByteArray("[General]\ntop=t\n\n"
                                        "[%General]\ng=q\n\n"
                                        "[a]\nlist=p, q\nx=1\n\n"
                                        "[b]\ny=2\n\n"
                                        "[c]\ne=@Invalid()\none=solo\ns=\"x, y\"\n"));
    // Saving to an explicit path does not make it the object's path.
    EXPECT_TRUE(s.filepath().isEmpty());
}

TEST_F(VIniSettingsFile, SaveMergesIntoTheFileAndNeverDeletes)
{
    const QString file = path("merge.ini");
    write(file, "[a]\nx=1\ny=2\n[keep]\nold=o\n");
    VIniSettings s(file);
    EXPECT_TRUE(s.remove(QString("a/x")));
    EXPECT_TRUE(s.removeGroup("keep"));
    s.setValue("a/y", "20");
    s.setValue("a/z", "3");
    s.saveLocal();
    // remove() and removeGroup() report true, yet a/x and [keep] survive because the save merges;
    // y is updated and z is added.
    EXPECT_EQ(readAll(file), QByteArray("[a]\nx=1\ny=20\nz=3\n\n[keep]\nold=o\n"));
}

TEST_F(VIniSettingsFile, QuickSaveWritesEveryChange)
{
    const QString file = path("quick.ini");
    VIniSettings s(file, true);
    s.setValue("UI/Language", "1");
    // Each setValue is on disk at once.
    EXPECT_EQ(readAll(file), QByteArray("[UI]\nLanguage=1\n"));
    s.setValue("UI/Language", "2");
    s.setValue("Range/Count", "3");
    EXPECT_EQ(readAll(file), QByteArray("[Range]\nCount=3\n\n[UI]\nLanguage=2\n"));

    // Built from a list, the object has no file to write.
    VIniSettings memory(VData{{"a/b", "c"}});
    memory.setQuickSaveMode(true);
    memory.setValue("a/b", "d");
    EXPECT_TRUE(memory.filepath().isEmpty());
    // The list-built object writes no file to the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"quick.ini"});
}

TEST_F(VIniSettingsFile, PathAndListConstructorKeepsThePathAndTakesTheList)
{
    const QString file = path("both.ini");
    write(file, "[a]\nfromfile=1\n");
    // The list replaces what was loaded, so "fromfile" is not among the keys, yet the merging save
    // keeps it in the file.
    VIniSettings s(file, true, VData{{"b/k", "v"}});
    EXPECT_EQ(s.filepath(), file);
    EXPECT_EQ(s.allKeys(), QStringList{"b/k"});
    s.setValue("b/k", "w");
    EXPECT_EQ(readAll(file), QByteArray("[a]\nfromfile=1\n\n[b]\nk=w\n"));

    // A load that fails keeps no path, yet the list is taken all the same.
    VIniSettings lost(path("no/such/folder/x.ini"), VData{{"b/k", "v"}});
    EXPECT_TRUE(lost.filepath().isEmpty());
    EXPECT_EQ(lost.allKeys(), QStringList{"b/k"});
    EXPECT_EQ(lost.value("b/k").toString(), "v");
}

TEST_F(VIniSettingsFile, DuplicateKeysSaveTheValueThatLookupsReturn)
{
    const QString file = path("dup.ini");
    VIniSettings s(VData{{"a/k", "first"}, {"a/m", "x"}, {"a/k", "second"}});
    s.saveLocal(file);
    // For a duplicate key the first value is saved, and it is also what a lookup returns.
    EXPECT_EQ(readAll(file), QByteArray("[a]\nk=first\nm=x\n"));
    EXPECT_EQ(text(VIniSettings(file).value("a/k")), text(s.value("a/k")));

    // Keys that differ only in extra slashes are one key in the file.
    const QString slashes = path("slashes.ini");
    VIniSettings(VData{{"a/k", "first"}, {"a//k", "2"}, {"/a/k/", "3"}, {"/", "4"}, {"b//m", "5"}})
        .saveLocal(slashes);
    // "a//k" and "/a/k/" fold into "a/k", which keeps the first value; "/" names no key and is
    // dropped, and "b//m" becomes "b/m".
    EXPECT_EQ(readAll(slashes), QByteArray("[a]\nk=first\n\n[b]\nm=5\n"));
}

TEST_F(VIniSettingsFile, UnparsableFileIsLeftUntouched)
{
    const QString utf16 = path("utf16.ini");
    // A UTF-16LE file and a line with no '=' both fail to parse.
    const QByteArray wide =
        QTextCodec::codecForName("UTF-16LE")->fromUnicode(QStringLiteral("[A]\nx=1\n[B]\ny=2\n"));
    write(utf16, wide);
    const QString stray = path("stray.ini");
    const QByteArray strayText("[a]\nk=1\nthis line has no equals sign\n[b]\nm=2\n");
    write(stray, strayText);

    // Loaded first, so the second QSettings object sees a cached parse.
    VIniSettings loaded(utf16);
    loaded.setValue("C/z", "3");
    loaded.saveLocal();
    // Saving leaves the unparsable file byte for byte as it was.
    EXPECT_EQ(readAll(utf16), wide);

    VIniSettings quick(stray, true);
    quick.setValue("c/n", "3");
    // Quick save does not write it either.
    EXPECT_EQ(readAll(stray), strayText);

    VIniSettings(VData{{"a/k", "9"}}).saveLocal(stray);
    // Nor does a save to that path from another object.
    EXPECT_EQ(readAll(stray), strayText);
}

TEST(VDataMetaType, TravelsInsideAVariant)
{
    const VData list{{"Attribute/d", 2.5}, {"Unit/d", "um"}};
    const QVariant wrapped = QVariant::fromValue(list);
    EXPECT_EQ(wrapped.userType(), qMetaTypeId<VData>());
    // The types are also registered under the names "VData" and "VDataItem".
    EXPECT_EQ(QMetaType::type("VData"), qMetaTypeId<VData>());
    EXPECT_EQ(QMetaType::type("VDataItem"), qMetaTypeId<VDataItem>());
    const VData back = wrapped.value<VData>();
    ASSERT_EQ(back.size(), 2);
    // The round trip keeps item order.
    EXPECT_EQ(back.at(1).second.toString(), "um");
}
