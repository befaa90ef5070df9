/*
 * Saves AUTH_INF items to INI files in a fresh temporary folder, checks the exact file text, then
 * loads them back into new items. The expected texts show the layout: item members in
 * [BasekitItem], and one key per parameter or result name in each descriptive section, so a name
 * carries a single record whichever mode or list it comes from. Further cases cover keys left from
 * an earlier save, hand-written files whose mode count and names disagree, names with slashes, and
 * paths that are no readable file.
 */
#include "catalogueitems.h"
#include "scopedworkingfolder.h"
#include "vinisettings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class AuthInfFile : public ::testing::Test
{
protected:
    // Fresh files per test: QSettings caches what this process wrote.
    QString path(const QString &name) const { return dir.filePath(name); }

    // Removed with its contents when the test object is destroyed, so no file outlives its test.
    QTemporaryDir dir;
};

AUTH_INF itemWithResult()
{
    AUTH_INF item = twoModeItem();
    // One result beside the two-mode item's parameters, plus an extra key, so every section
    // appears in the file.
    item.output_results = {setsForm("R", "r", "kg", "QVector<QPointF>", "true")};
    item.extraKey = {{"scale", "2.5"}};
    return item;
}

} // namespace

TEST_F(AuthInfFile, DefaultItemWritesThirteenKeys)
{
    const QString file = path("default.ini");
    AUTH_INF().save_ini(file);
    // Keys come in alphabetical order, an unset lib_name is written as @Invalid(), and no
    // parameter sections appear since the default item holds no forms.
    EXPECT_EQ(readText(file), QString("[BasekitItem]\n"
                                      "Tr_ObjectName=\n"
                                      "codeFunctionName=\n"
                                      "description=\n"
                                      "exclusive_group=false\n"
                                      "group=model\n"
                                      "icon=\n"
                                      "inner_mode_count=1\n"
                                      "inner_mode_description=\n"
                                      "inner_mode_nameList=Default\n"
                                      "lib_name=@Invalid()\n"
                                      "name=Default\n"
                                      "number=0\n"
                                      "type=undefined\n"));

    AUTH_INF back;
    // Set first so the checks below show that load_ini overwrites it.
    back.name = "changed";
    back.load_ini(file);
    const AUTH_INF expected;
    EXPECT_EQ(back.name, expected.name);
    EXPECT_EQ(back.name_tr, expected.name_tr);
    EXPECT_EQ(back.type_tr, expected.type_tr);
    EXPECT_EQ(back.group_tr, expected.group_tr);
    EXPECT_EQ(back.inner_mode_count, 1);
    // An empty description reads back as one empty string, not an empty list.
    EXPECT_EQ(back.inner_mode_description, QStringList{""});
    EXPECT_EQ(back.inner_mode_nameList_tr, QStringList{"Default"});
    EXPECT_TRUE(back.lib_name.isEmpty());
    // One empty form list per counted mode comes back, although the saved item held none.
    EXPECT_EQ(back.inner_mode_parameterList, QVector<QVector<QStringList>>(1));
}

TEST_F(AuthInfFile, CalculationItemFileLayoutAndReadBack)
{
    const QString file = path("item.ini");
    itemWithResult().save_ini(file);
    // Results sit in [Result] where parameters sit in [Attribute]; the other sections hold both. A
    // Unit value holds two units, and Belong lists the modes of each parameter.
    EXPECT_EQ(readText(file), QString("[Attribute]\nx=\ny=\n\n"
                                      "[BasekitItem]\n"
                                      "Tr_ObjectName=\n"
                                      "codeFunctionName=\n"
                                      "description=\n"
                                      "exclusive_group=false\n"
                                      "group=model\n"
                                      "icon=\n"
                                      "inner_mode_count=2\n"
                                      "inner_mode_description=first, second\n"
                                      "inner_mode_nameList=A, B\n"
                                      "lib_name=@Invalid()\n"
                                      "name=Two\n"
                                      "number=0\n"
                                      "type=calculation\n\n"
                                      "[Belong]\nx=A\ny=A, B\n\n"
                                      "[ExtraKey]\nscale=2.5\n\n"
                                      "[Group]\nr=R\nx=g\ny=g\n\n"
                                      "[Multi]\nr=true\nx=false\ny=false\n\n"
                                      "[ObjectName]\nr=QVector<QPointF>\nx=float\ny=float\n\n"
                                      "[Result]\nr=\n\n"
                                      "[Symbol]\nr=r\nx=x\ny=y\n\n"
                                      "[Unit]\nr=kg, kg\nx=m, m\ny=m, m\n"));

    AUTH_INF back;
    back.load_ini(file);
    EXPECT_EQ(back.name, "Two");
    EXPECT_EQ(back.name_tr, "Two");
    EXPECT_EQ(back.type, "calculation");
    EXPECT_EQ(back.type_tr, "calculation");
    EXPECT_EQ(back.group_tr, "model");
    EXPECT_EQ(back.inner_mode_count, 2);
    EXPECT_EQ(back.inner_mode_description, (QStringList{"first", "second"}));
    EXPECT_EQ(back.inner_mode_nameList, (QStringList{"A", "B"}));
    EXPECT_EQ(back.inner_mode_nameList_tr, (QStringList{"A", "B"}));
    // Mode B's own form of y (group h, unit s) is not stored: the first form describes y.
    const QStringList x{"g", "x", "float", "false", "m", "m", "x", "x", "g"};
    const QStringList y{"g", "y", "float", "false", "m", "m", "y", "y", "g"};
    EXPECT_EQ(back.inner_mode_parameterList, (QVector<QVector<QStringList>>{{x, y}, {y}}));
    EXPECT_EQ(back.output_results, (QVector<QStringList>{{"R", "r", "QVector<QPointF>", "true",
                                                          "kg", "kg", "r", "r", "R"}}));
    ASSERT_EQ(back.extraKey.size(), 1);
    EXPECT_EQ(back.extraKey.at(0).first, "scale");
    EXPECT_EQ(back.extraKey.at(0).second.toString(), "2.5");
}

TEST_F(AuthInfFile, ParameterDescribesAResultOfTheSameName)
{
    const QString file = path("clash.ini");
    AUTH_INF item = twoModeItem();
    // The result is named y like a parameter, so both share one key in each section.
    item.output_results = {{"R", "y", "QVector<int>", "true", "kg", "g", "Y", "y2", "R2"}};
    item.save_ini(file);
    AUTH_INF back;
    back.load_ini(file);
    // The parameter's values come back for the result; its own group, object name and units are
    // lost.
    EXPECT_EQ(back.output_results,
              (QVector<QStringList>{{"g", "y", "float", "false", "m", "m", "y", "y", "g"}}));
}

TEST_F(AuthInfFile, StaleKeysComeBack)
{
    const QString file = path("stale.ini");
    twoModeItem().save_ini(file);
    AUTH_INF without = twoModeItem();
    without.inner_mode_parameterList = {{setsForm("g", "y")}, {setsForm("g", "y")}};
    // Saved over the earlier file without x in mode A; the older keys stay in place, so x still
    // belongs to A on load.
    without.save_ini(file);

    AUTH_INF back;
    back.load_ini(file);
    EXPECT_EQ(back.inner_mode_keylist_of("A"), (QStringList{"x", "y"}));
}

TEST_F(AuthInfFile, ModeCountAndNamesDisagree)
{
    // One Unit string serves as unit and second unit.
    const QStringList y{"", "y", "", "", "m", "m", "", "y", ""};
    struct Case
    {
        QByteArray count;
        QVector<QVector<QStringList>> parameters;
    };
    // Each loaded list has one entry per name, two here, while inner_mode_count keeps the written
    // number; with a count of 1 only the first mode gets its form.
    const Case cases[] = {
        {"1", {{y}, {}}},
        {"2", {{y}, {y}}},
        {"3", {{y}, {y}}},
        {"2000000000", {{y}, {y}}},
    };
    for (const Case &c : cases) {
        const QString file = path("hand" + c.count + ".ini");
        ASSERT_TRUE(writeText(
            file, "[Attribute]\ny=\n[BasekitItem]\ntype=calculation\ninner_mode_count=" + c.count
                      + "\ninner_mode_nameList=A, B\n[Belong]\ny=A, B\n[Unit]\ny=m\n"));
        AUTH_INF back;
        back.load_ini(file);
        EXPECT_EQ(back.inner_mode_count, c.count.toInt());
        EXPECT_EQ(back.inner_mode_parameterList, c.parameters) << c.count.toStdString();
        // to_code writes one slot line per counted mode up to 4096 and none above.
        EXPECT_EQ(back.to_code().count("<<QVector<QStringList>();"),
                  c.count.toInt() > 4096 ? 0 : c.count.toInt());
    }
}

TEST_F(AuthInfFile, NamesWithSlashesSurviveAndEmptyNamesAreNotWritten)
{
    const QString file = path("slash.ini");
    AUTH_INF item = twoModeItem();
    // A parameter and a result get empty names to show that such entries are skipped on save.
    item.inner_mode_parameterList = {{setsForm("g", "a/b"), setsForm("g", "")}, {}};
    item.output_results = {setsForm("R", "r/s"), setsForm("R", "")};
    item.extraKey = {{"e/f", "v"}};
    item.save_ini(file);

    const VIniSettings written(file);
    // No keys at the top level, and the slash in a/b stays inside the Attribute key.
    EXPECT_TRUE(written.allKeys("").isEmpty());
    EXPECT_EQ(written.allKeys("Attribute"), QStringList{"Attribute/a/b"});

    AUTH_INF back;
    back.load_ini(file);
    EXPECT_EQ(back.inner_mode_keylist_of("A"), QStringList{"a/b"});
    ASSERT_EQ(back.output_results.size(), 1);
    EXPECT_EQ(back.output_results.at(0).at(1), "r/s");
    EXPECT_EQ(back.output_results.at(0).at(4), "m");
    ASSERT_EQ(back.extraKey.size(), 1);
    EXPECT_EQ(back.extraKey.at(0).first, "e/f");
    EXPECT_EQ(back.extraKey.at(0).second.toString(), "v");
}

TEST_F(AuthInfFile, WhatIsNotAReadableFileLeavesTheItemAlone)
{
    const AUTH_INF original = twoModeItem();
    // A missing file, a folder and an empty path each leave the item as it was.
    for (const QString &source : {path("missing.ini"), dir.path(), QString()}) {
        AUTH_INF item = original;
        item.load_ini(source);
        EXPECT_EQ(item.name, original.name) << source.toStdString();
        EXPECT_EQ(item.inner_mode_parameterList, original.inner_mode_parameterList);
        EXPECT_EQ(item.inner_mode_nameList_tr, original.inner_mode_nameList_tr);
    }
    // Loading does not create the missing file.
    EXPECT_FALSE(QFile::exists(path("missing.ini")));

    // Saving into a folder that does not exist creates neither the folder nor the file.
    original.save_ini(path("no/folder/item.ini"));
    EXPECT_FALSE(QDir(path("no")).exists());
}
