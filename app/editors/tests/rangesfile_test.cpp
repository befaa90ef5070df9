/*
 * Tests how UEditRangesDialog generates, saves, loads and lists .ranges files in a fresh temporary
 * working folder. Message boxes are answered and recorded by ModalBoxCloser. Results are read back
 * from the files, the file list, toasts and the sendData spy. RangesFileTest adds helpers: one
 * builds the plain set, others give paths under Data/ranges, read single file lines and load a
 * typed name. Table tests call TearDown and SetUp between rows, so each row starts with a new
 * folder and editor.
 */
#include "modalboxcloser.h"
#include "fifowatch.h"
#include "rangeseditorfixture.h"
#include "specialfiles.h"

#include <QFile>
#include <QProcess>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// This is the expected text for makePlainSet, with %1 filled from the time field. The ID is padded
// to six digits, 42 to 000042. Each range is quoted because it contains a comma. There is no final
// line feed.
const char *const plainSetText = "[ID]\n"
                                 "ID=000042\n"
                                 "Name=Process\n"
                                 "Time=%1\n"
                                 "Abstract=Abstract\n"
                                 "\n"
                                 "[Attribute]\n"
                                 "Ranges_Count=2\n"
                                 "Ranges_Min=0\n"
                                 "Ranges_Max=500\n"
                                 "Range_0=\"0,50\"\n"
                                 "Range_1=\"50,500\"\n"
                                 "\n"
                                 "[Unit]\n"
                                 "Range_0=um\n"
                                 "Range_1=um";

bool writeText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    // This fails when the file cannot be opened or only part of the text is written.
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    // An unreadable file gives an empty array, so comparisons fail instead of the test stopping.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList comboItems(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

} // namespace

class RangesFileTest : public RangesEditorTest
{
public:
    // ID 42, name Process, abstract Abstract, ranges 0-50 and 50-500.
    void makePlainSet()
    {
        // Only the ID is typed. The name and abstract are the values a new editor starts with.
        idField()->setText(QStringLiteral("42"));
        setUpperBounds({50, 500});
    }

    QString savedPath(const char *name = "000042.ranges") const
    {
        // The path is absolute because the warning texts compared against it show the full path.
        return QDir::currentPath() + QStringLiteral("/Data/ranges/") + QString::fromLatin1(name);
    }

    QString fileLine(const QString &path, const char *key) const
    {
        // This returns the first line starting with the key, as raw UTF-8, or an empty string when
        // no line has it.
        const QList<QByteArray> lines = readBytes(path).split('\n');
        for (const QByteArray &line : lines) {
            if (line.startsWith(key))
                return QString::fromUtf8(line);
        }
        return QString();
    }

    // Saves with Yes to the questions and expects the failure warning in place
    // of the toast, with the file list as it was.
    void expectRefusedSave(int questions)
    {
        // This file appears after the list was filled. Because a failed save must not refresh the
        // list, the list is still empty afterwards.
        writeText(QStringLiteral("Data/ranges/listed-later.ranges"), "");
        // There is one Yes for each overwrite question, plus one more answer for the failure
        // warning that follows.
        ModalBoxCloser closer(questions + 1, QMessageBox::Yes);
        editor->save();
        ASSERT_EQ(closer.boxes().size(), questions + 1);
        EXPECT_EQ(closer.boxes().last().title, "Warning");
        EXPECT_EQ(closer.boxes().last().text, "File not saved.\n" + savedPath());
        EXPECT_FALSE(toasts().contains("File saved."));
        EXPECT_TRUE(comboItems(fileList()).isEmpty()) << "the list is not refreshed";
    }

    // Reads a file of the ranges folder as if its name were typed into the list.
    QVector<ModalBoxCloser::Box> loadTyped(const QString &name)
    {
        // Returning the recorded boxes lets callers check that a load raised none, or which it
        // raised.
        ModalBoxCloser closer;
        fileList()->setEditText(name);
        editor->load();
        return closer.boxes();
    }
};

TEST_F(RangesFileTest, GeneratesTheFileTextOfTheShownSet)
{
    makePlainSet();
    editor->generate();
    EXPECT_EQ(textView()->toPlainText(), QString::fromLatin1(plainSetText).arg(timeField()->text()));
    // Generating also rewrites the shown ID in its padded form.
    EXPECT_EQ(idField()->text(), "000042");
    EXPECT_EQ(toasts(), QStringList{"File content generated."});
}

TEST_F(RangesFileTest, SavesTheTextWithoutAFinalLineFeedAndListsTheFile)
{
    makePlainSet();
    {
        // The block ends the closer's life before the file and the list are checked.
        ModalBoxCloser closer;
        editor->save();
        EXPECT_TRUE(closer.boxes().isEmpty());
    }
    const QByteArray expected = QString::fromLatin1(plainSetText).arg(timeField()->text()).toUtf8();
    EXPECT_EQ(readBytes(savedPath()), expected);
    EXPECT_EQ(comboItems(fileList()), QStringList{"000042.ranges"});
    // Saving refreshes the list but leaves nothing selected.
    EXPECT_EQ(fileList()->currentIndex(), -1);
    // One save shows two "generated" toasts and then "File saved.".
    EXPECT_EQ(toasts(), (QStringList{"File content generated.", "File content generated.", "File saved."}));
}

TEST_F(RangesFileTest, ReplacesAFileOnlyAfterTwoYes)
{
    makePlainSet();
    ASSERT_TRUE(writeText(savedPath(), "old"));

    {
        // Answering No to the first question leaves the old file as it was.
        ModalBoxCloser closer(1, QMessageBox::No);
        editor->save();
        ASSERT_EQ(closer.boxes().size(), 1);
        EXPECT_EQ(closer.boxes()[0].title, "File existing");
        EXPECT_EQ(closer.boxes()[0].text, "Target file is existing now, recover it or not?");
    }
    EXPECT_EQ(readBytes(savedPath()), "old");

    {
        // One closer answers every box with the same button. So a 1 ms timer waits until the first
        // closer has answered Yes, then starts a second closer that answers the next question No.
        ModalBoxCloser first(1, QMessageBox::Yes);
        std::unique_ptr<ModalBoxCloser> second;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (!second && first.boxes().size() == 1)
                second = std::make_unique<ModalBoxCloser>(1, QMessageBox::No);
        });
        watch.start(1);
        editor->save();
        ASSERT_TRUE(second);
        ASSERT_EQ(second->boxes().size(), 1);
        // The second question has no title, and its text ends with the full target path.
        EXPECT_EQ(second->boxes()[0].title, "");
        EXPECT_EQ(second->boxes()[0].text,
                  "Target file exists, do you want to recover it?\n" + savedPath());
    }
    EXPECT_EQ(readBytes(savedPath()), "old");

    {
        // Two Yes answers let the save replace the file.
        ModalBoxCloser closer(2, QMessageBox::Yes);
        editor->save();
        EXPECT_EQ(closer.boxes().size(), 2);
    }
    EXPECT_TRUE(readBytes(savedPath()).startsWith("[ID]\nID=000042\n"));
}

TEST_F(RangesFileTest, SavesNothingForAnIncompleteCardOrAnIdThatIsNotDigits)
{
    const struct {
        const char *fault;
        const char *id;
        const char *name;
    } cases[] = {{"empty name", "42", ""}, {"a path in the ID", "../x", "Process"}};
    for (const auto &test : cases) {
        SCOPED_TRACE(test.fault);
        setUpperBounds({50, 500});
        editor->IDfix(QString::fromLatin1(test.id));
        nameField()->setText(QString::fromLatin1(test.name));
        ModalBoxCloser closer;
        editor->save();
        ASSERT_EQ(closer.boxes().size(), 1);
        EXPECT_EQ(closer.boxes()[0].title, "Warning");
        EXPECT_EQ(closer.boxes()[0].text, "Wrong input!");
    }
    EXPECT_TRUE(QDir(rangesFolder()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("Data/x.ranges")));
    EXPECT_TRUE(toasts().isEmpty());
}

TEST_F(RangesFileTest, SavesASevenDigitIdUnderItsOwnName)
{
    setUpperBounds({50, 500});
    // A seven-digit ID is saved as typed, neither padded nor cut.
    editor->IDfix(QStringLiteral("1234567"));
    ModalBoxCloser closer;
    editor->save();
    EXPECT_TRUE(closer.boxes().isEmpty());
    EXPECT_TRUE(readBytes(savedPath("1234567.ranges")).startsWith("[ID]\nID=1234567\n"));
}

TEST_F(RangesFileTest, ReportsAFailedSaveAndLeavesWhatStoodThere)
{
    const struct {
        const char *target;
        std::function<void(RangesFileTest &)> prepare;
        std::function<bool(const RangesFileTest &)> untouched;
        // This is the number of overwrite questions answered Yes before the failure warning. There
        // are none when a file stands where the ranges folder belongs.
        int questions;
    } cases[] = {
        {"a folder", [](RangesFileTest &t) { QDir().mkpath(t.savedPath()); },
         [](const RangesFileTest &t) { return QFileInfo(t.savedPath()).isDir(); }, 2},
        {"a FIFO", [](RangesFileTest &t) { SpecialFiles::makeFifo(t.savedPath()); },
         [](const RangesFileTest &t) { return SpecialFiles::isFifo(t.savedPath()); }, 2},
        {"a link to a file outside",
         [](RangesFileTest &t) {
             writeText(QStringLiteral("outside.txt"), "outside");
             // The link is made from an absolute path. The case checks that the file outside keeps
             // its text.
             QFile::link(QDir::current().absoluteFilePath(QStringLiteral("outside.txt")), t.savedPath());
         },
         [](const RangesFileTest &t) {
             return QFileInfo(t.savedPath()).isSymLink()
                    && readBytes(QStringLiteral("outside.txt")) == "outside";
         },
         2},
        {"a file where the ranges folder belongs",
         [](RangesFileTest &t) {
             QDir(t.rangesFolder()).removeRecursively();
             writeText(t.rangesFolder(), "not a folder");
         },
         [](const RangesFileTest &t) { return readBytes(t.rangesFolder()) == "not a folder"; }, 0},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.target);
        // Each row starts with a new folder and editor.
        TearDown();
        SetUp();
        makePlainSet();
        test.prepare(*this);
        expectRefusedSave(test.questions);
        EXPECT_TRUE(test.untouched(*this));
    }
}

TEST_F(RangesFileTest, LeavesADeviceAtTheTargetAlone)
{
    makePlainSet();
    const QString failure = SpecialFiles::makeNullDevice(savedPath());
    // makeNullDevice returns an empty string on success and a reason otherwise; that reason
    // becomes the skip message.
    if (!failure.isEmpty())
        GTEST_SKIP() << failure.toStdString();
    expectRefusedSave(2);
    EXPECT_TRUE(SpecialFiles::isNullDevice(savedPath()));
}

TEST_F(RangesFileTest, KeepsTheOldFileWhenWritingFailsHalfway)
{
    const QByteArray old = "[ID]\nID=000042\nName=Old\nAbstract=Kept\n";
    ASSERT_TRUE(writeText(savedPath(), old));
    QProcess probe;
    // The probe program gets the working folder as its only argument and must exit normally with
    // code 0 within 60 seconds.
    probe.start(QStringLiteral(RANGES_SAVE_PROBE), {QDir::currentPath()});
    ASSERT_TRUE(probe.waitForFinished(60000));
    ASSERT_EQ(probe.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();

    // The probe prints one line per box or toast. A line feed inside a box text is printed as a
    // backslash followed by n.
    const QStringList printed = QString::fromUtf8(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    const QStringList expected = {
        "box:File existing|Target file is existing now, recover it or not?",
        "box:|Target file exists, do you want to recover it?\\n" + savedPath(),
        "box:Warning|File not saved.\\n" + savedPath(),
        "toast:File content generated.",
        "toast:File content generated."};
    EXPECT_EQ(printed, expected);
    // The old bytes remain, and the folder holds nothing but that one file.
    EXPECT_EQ(readBytes(savedPath()), old);
    EXPECT_EQ(QDir(rangesFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"000042.ranges"});
}

TEST_F(RangesFileTest, BringsNamesAbstractsAndBoundsBackAsSaved)
{
    const struct {
        QString name;
        QString abstract;
        const char *nameLine;
        const char *abstractLine;
    } cases[] = {
        {"Process", "PREP powder", "Name=Process", "Abstract=PREP powder"},
        {"a,b;c", "x=y#z", "Name=\"a,b;c\"", "Abstract=\"x=y#z\""},
        {"say \"hi\" \\ end", " padded ", "Name=\"say \\\"hi\\\" \\\\ end\"", "Abstract=\" padded \""},
        {"@Invalid()", "@Rect(1 2 3 4)", "Name=@@Invalid()", "Abstract=@@Rect(1 2 3 4)"},
        {"@@x", "tab\there", "Name=@@@x", "Abstract=\"tab\\there\""},
        {"line\nfeed\rreturn", QString::fromUtf8("粉末 Ti-6Al-4V"), "Name=\"line\\nfeed\\rreturn\"",
         "Abstract=粉末 Ti-6Al-4V"},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.nameLine);
        TearDown();
        SetUp();
        nameField()->setText(test.name);
        abstractField()->setText(test.abstract);
        // The slider values 20 and 480 are stored as Ranges_Min and Ranges_Max. The load must
        // bring them back.
        editor->setRange(20, 480);
        setUpperBounds({50, 120, 480});
        {
            ModalBoxCloser closer;
            editor->save();
            EXPECT_TRUE(closer.boxes().isEmpty());
        }
        EXPECT_EQ(fileLine(savedPath("100000.ranges"), "Name="), QString::fromUtf8(test.nameLine));
        EXPECT_EQ(fileLine(savedPath("100000.ranges"), "Abstract="), QString::fromUtf8(test.abstractLine));

        editor->clear();
        // The sliders and the count are changed first, so the checks below prove that the load set
        // them.
        editor->setRange(0, 500);
        editor->setRangeCount(5);
        EXPECT_TRUE(loadTyped(QStringLiteral("100000.ranges")).isEmpty());
        EXPECT_EQ(nameField()->text(), test.name);
        EXPECT_EQ(abstractField()->text(), test.abstract);
        EXPECT_EQ(idField()->text(), "100000");
        EXPECT_EQ(downSlider()->value(), 20);
        EXPECT_EQ(upSlider()->value(), 480);
        EXPECT_EQ(countBox()->value(), 3);
        EXPECT_EQ(up(0)->value(), 50);
        EXPECT_EQ(up(1)->value(), 120);
        EXPECT_EQ(down(0)->value(), 20);
        // The whole save-and-load round emits sendData just once.
        EXPECT_EQ(sent->size(), 1);
    }
}

TEST_F(RangesFileTest, ReadsWhatAFileHoldsAndSendsOnlyAValidSet)
{
    const struct {
        const char *file;
        QByteArray attributes;
        QVector<int> ups;
        QVector<int> downs;
        int downSlider;
        int upSlider;
        bool valid;
    } cases[] = {
        {"the three ranges of a saved set",
         "Ranges_Count=3\nRange_0=\"0,50\"\nRange_1=\"50,120\"\nRange_2=\"120,500\"\n",
         {50, 120, 500}, {0, 50, 120}, 0, 500, true},
        {"a missing range", "Ranges_Count=3\nRange_0=\"0,50\"\nRange_1=\"50,120\"\n",
         {50, 120, 500}, {0, 50, 120}, 0, 500, true},
        {"a range left unquoted", "Ranges_Count=2\nRange_0=0,60\nRange_1=\"60,500\"\n",
         {60, 500}, {0, 60}, 0, 500, true},
        {"saved slider values",
         "Ranges_Count=2\nRanges_Min=20\nRanges_Max=480\nRange_0=\"20,50\"\nRange_1=\"50,480\"\n",
         {50, 480}, {20, 50}, 20, 480, true},
        {"slider values beyond the sliders",
         "Ranges_Count=2\nRanges_Min=-50\nRanges_Max=900\nRange_0=\"0,50\"\n",
         {50, 500}, {0, 50}, 0, 500, true},
        {"slider values in the wrong order",
         "Ranges_Count=2\nRanges_Min=300\nRanges_Max=200\nRange_0=\"0,50\"\n",
         {50, 500}, {0, 50}, 0, 500, true},
        {"slider values that are not numbers",
         "Ranges_Count=2\nRanges_Min=low\nRanges_Max=480\nRange_0=\"0,50\"\n",
         {50, 500}, {0, 50}, 0, 500, true},
        {"a missing count", "Range_0=\"0,50\"\n", {500}, {0}, 0, 500, true},
        {"a count beyond the table, so that empty ranges follow",
         "Ranges_Count=1000\nRange_0=\"0,50\"\n", {50, 50, 50}, {0, 50, 50}, 0, 500, false},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.file);
        TearDown();
        SetUp();
        const QByteArray text = "[ID]\nID=42\nName=Read\nTime=2001-01-01 00:00:00\nAbstract=Back\n\n"
                                "[Attribute]\n" + test.attributes;
        ASSERT_TRUE(writeText(QStringLiteral("Data/ranges/set.ranges"), text));
        const QVector<ModalBoxCloser::Box> boxes = loadTyped(QStringLiteral("set.ranges"));
        EXPECT_EQ(nameField()->text(), "Read");
        EXPECT_EQ(abstractField()->text(), "Back");
        // The time in the file is not shown; the time field keeps its own value.
        EXPECT_NE(timeField()->text(), "2001-01-01 00:00:00");
        EXPECT_EQ(downSlider()->value(), test.downSlider);
        EXPECT_EQ(upSlider()->value(), test.upSlider);
        for (int k = 0; k < test.ups.size(); ++k) {
            EXPECT_EQ(up(k)->value(), test.ups.at(k)) << k;
            EXPECT_EQ(down(k)->value(), test.downs.at(k)) << k;
        }
        if (test.valid) {
            EXPECT_TRUE(boxes.isEmpty());
            EXPECT_EQ(idField()->text(), "000042");
            ASSERT_EQ(sent->size(), 1);
            // The rows sent are three more than the number of ranges.
            EXPECT_EQ(lastRows().size(), 3 + countBox()->value());
            EXPECT_TRUE(textView()->toPlainText().startsWith("[ID]\nID=000042\nName=Read\n"));
        } else {
            ASSERT_EQ(boxes.size(), 1);
            EXPECT_EQ(boxes[0].text, "Wrong input!");
            EXPECT_EQ(countBox()->value(), 100);
            EXPECT_TRUE(sent->isEmpty());
        }
    }
}

TEST_F(RangesFileTest, ReadsANameAndAbstractWrittenWithUnquotedCommas)
{
    // Written by hand as the file's own lines are, without quotes.
    ASSERT_TRUE(writeText(QStringLiteral("Data/ranges/set.ranges"),
                          "[ID]\nID=000042\nName=Ti64, batch 3\nTime=2001-01-01 00:00:00\n"
                          "Abstract=PREP powder, 15-53 um, argon\n\n"
                          "[Attribute]\nRanges_Count=2\nRanges_Min=0\nRanges_Max=500\n"
                          "Range_0=\"0,50\"\nRange_1=\"50,500\"\n"));
    EXPECT_TRUE(loadTyped(QStringLiteral("set.ranges")).isEmpty());
    // The reader's lists are joined back, so commas and the spaces after them survive.
    EXPECT_EQ(nameField()->text(), "Ti64, batch 3");
    EXPECT_EQ(abstractField()->text(), "PREP powder, 15-53 um, argon");
    ASSERT_EQ(sent->size(), 1);
    EXPECT_EQ(lastRows().size(), 3 + 2);
    // The next save keeps them.
    const QStringList lines = textView()->toPlainText().split('\n');
    // The next generated text quotes both values.
    EXPECT_TRUE(lines.contains("Name=\"Ti64, batch 3\""));
    EXPECT_TRUE(lines.contains("Abstract=\"PREP powder, 15-53 um, argon\""));
}

TEST_F(RangesFileTest, LeavesTheIdEmptyAndSendsNothingForAForeignFile)
{
    const struct {
        const char *file;
        QByteArray text;
    } cases[] = {
        {"a path as ID", "[ID]\nID=../x\nName=N\nAbstract=A\n[Attribute]\nRanges_Count=1\n"},
        {"seven digits as ID", "[ID]\nID=1234567\nName=N\nAbstract=A\n[Attribute]\nRanges_Count=1\n"},
        {"no ranges file at all", "just some notes\nwithout keys\n"},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.file);
        TearDown();
        SetUp();
        ASSERT_TRUE(writeText(QStringLiteral("Data/ranges/foreign.ranges"), test.text));
        const QVector<ModalBoxCloser::Box> boxes = loadTyped(QStringLiteral("foreign.ranges"));
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes[0].text, "Wrong input!");
        EXPECT_TRUE(idField()->text().isEmpty());
        EXPECT_TRUE(sent->isEmpty());
    }
}

TEST_F(RangesFileTest, LoadsOnlyAPlainFileRightInsideTheRangesFolder)
{
    ASSERT_TRUE(writeText(QStringLiteral("outside.ranges"), "[ID]\nID=1\nName=Outside\nAbstract=A\n"));
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("Data/ranges/sub")));
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("Data/ranges/dir.ranges")));
    ASSERT_TRUE(writeText(QStringLiteral("Data/ranges/sub/inner.ranges"), "[ID]\nName=Inner\n"));
    ASSERT_TRUE(QFile::link(QDir::current().absoluteFilePath(QStringLiteral("outside.ranges")),
                            QStringLiteral("Data/ranges/link.ranges")));
    ASSERT_EQ(SpecialFiles::makeFifo(QStringLiteral("Data/ranges/pipe.ranges")), QString());
    const FifoWatch pipe(QStringLiteral("Data/ranges/pipe.ranges"));
    const QString absolute = QDir::current().absoluteFilePath(QStringLiteral("outside.ranges"));
    // These are refused: an empty name, dot names, parent paths, a subfolder path with either
    // slash, an absolute path, a link, a folder, a FIFO and a missing file. Each only shows the
    // toast and keeps the start name "Process".
    const QString refused[] = {"", ".", "..", "../../outside.ranges", "sub/inner.ranges",
                               "sub\\inner.ranges", absolute, "link.ranges", "dir.ranges",
                               "pipe.ranges", "missing.ranges"};
    for (const QString &name : refused) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(loadTyped(name).isEmpty());
        EXPECT_EQ(toasts().last(), "No valid file selected");
        EXPECT_EQ(nameField()->text(), "Process");
    }
    EXPECT_TRUE(sent->isEmpty());
    // The pipe's watch must report no reader, so no load opened the FIFO.
    EXPECT_FALSE(pipe.sawReader());

    ASSERT_TRUE(writeText(QStringLiteral("Data/ranges/typed"), "[ID]\nID=7\nName=Typed\nAbstract=A\n"));
    // A typed name needs no .ranges ending, as long as it names a plain file in the folder.
    EXPECT_TRUE(loadTyped(QStringLiteral("typed")).isEmpty());
    EXPECT_EQ(nameField()->text(), "Typed");
}

TEST_F(RangesFileTest, ReportsAMissingFileAndKeepsTheEditor)
{
    ModalBoxCloser closer;
    // A missing file gives a warning, and the editor keeps its start ID and name.
    editor->read(QStringLiteral("Data/ranges/none.ranges"));
    ASSERT_EQ(closer.boxes().size(), 1);
    EXPECT_EQ(closer.boxes()[0].title, "Warning");
    EXPECT_EQ(closer.boxes()[0].text, "Target file is not existing.");
    EXPECT_EQ(nameField()->text(), "Process");
    EXPECT_EQ(idField()->text(), "100000");
}

TEST(RangesFileList, ListsOnlyPlainRangesFilesWithNoneCurrent)
{
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    QDir().mkpath(QStringLiteral("Data/ranges/d.ranges"));
    // The list must hold only plain files ending exactly in ".ranges". The folder d.ranges, the
    // .bak file, the upper-case C.RANGES, the link e and the FIFO g are all left out.
    for (const char *name : {"a.ranges", "b.ranges.bak", "C.RANGES", "f.ranges"})
        writeText(QStringLiteral("Data/ranges/") + QString::fromLatin1(name), "[ID]\n");
    QFile::link(QStringLiteral("a.ranges"), QStringLiteral("Data/ranges/e.ranges"));
    SpecialFiles::makeFifo(QStringLiteral("Data/ranges/g.ranges"));
    {
        UEditRangesDialog editor;
        auto *list = editor.findChild<QComboBox *>(QStringLiteral("comboBox"));
        QStringList items = comboItems(list);
        // The order of the items is not checked, so they are sorted first.
        items.sort();
        EXPECT_EQ(items, (QStringList{"a.ranges", "f.ranges"}));
        EXPECT_EQ(list->currentIndex(), -1);
        EXPECT_TRUE(list->currentText().isEmpty());

        // A folder that does not exist leaves the old list in place; an existing folder replaces
        // it, and nothing is selected.
        editor.setDirpath(QStringLiteral("no/such/folder"));
        EXPECT_EQ(list->count(), 2);
        QDir().mkpath(QStringLiteral("other"));
        writeText(QStringLiteral("other/o.ranges"), "[ID]\n");
        editor.setDirpath(QStringLiteral("other"));
        EXPECT_EQ(comboItems(list), QStringList{"o.ranges"});
        EXPECT_EQ(list->currentIndex(), -1);
    }
    // The editor's scope has ended before the previous working folder is restored.
    QDir::setCurrent(previous);
}
