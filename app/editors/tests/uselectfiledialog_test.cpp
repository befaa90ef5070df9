/*
 * Tests the project picker dialog: its fixed layout of a hundred hidden radio buttons in a scroll
 * area, which files of a folder it lists with their IDs and tool tips, how its preview shows the
 * head of a file and marks cuts on long input, and the signals each way of closing emits. Every
 * test runs in a temporary folder from InTemporaryFolder that holds a Project subfolder. Each test
 * writes project files there, then calls acquire with the folder and the suffix. Helpers pick out
 * buttons by visibility, because hidden buttons are unused slots.
 */
#include "uselectfiledialog.h"

#include "editorstyles.h"
#include "windowchecks.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

#include <algorithm>
#include <vector>

namespace {

// The preview reads at most 1 MiB of a file; the big case expects exactly its first 1048576 bytes.
constexpr int previewLimit = 1024 * 1024;

// A project file and what the preview shows of it.
struct PreviewCase
{
    const char *name;
    QByteArray content;
    QString preview;
    // Expected block count of the preview document; a final line feed adds one more, empty, line.
    int lines;
};

class ProjectPickerTest : public InTemporaryFolder
{
protected:
    void SetUp() override
    {
        InTemporaryFolder::SetUp();
        // An ASSERT in SetUp stops the test before its body when the Project folder cannot be
        // made.
        ASSERT_TRUE(QDir::current().mkdir(QStringLiteral("Project")));
    }

    // Absolute path, the form the picker writes into its path field, so cases can be matched by
    // comparing paths.
    static QString projectPath(const QString &name)
    {
        return QDir::current().absoluteFilePath(QStringLiteral("Project/") + name);
    }
    static void writeFile(const QString &name, const QByteArray &content)
    {
        QFile file(projectPath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A failing ASSERT here only returns from this helper, and gtest then keeps running the
        // calling test.
        ASSERT_EQ(file.write(content), content.size());
    }
    static void writeProject(const QString &name, const QByteArray &id, const QByteArray &abstract)
    {
        writeFile(name, "[ID]\nID=" + id + "\nAbstract=" + abstract + "\n");
    }

    // Hidden buttons stand for unused slots, so only the shown ones correspond to listed files.
    static QList<QRadioButton *> visibleButtons(USelectFileDialog &dialog)
    {
        QList<QRadioButton *> shown;
        for (QRadioButton *button : dialog.findChildren<QRadioButton *>())
            if (!button->isHidden())
                shown.append(button);
        return shown;
    }
    static QRadioButton *buttonWithText(USelectFileDialog &dialog, const QString &text)
    {
        for (QRadioButton *button : visibleButtons(dialog))
            if (button->text() == text)
                return button;
        // Returns nullptr when no shown button has that text.
        return nullptr;
    }
    template <typename T> static T *part(USelectFileDialog &dialog, const char *name)
    {
        return dialog.findChild<T *>(QLatin1String(name));
    }

    // Writes every case's file, then clicks each file's button in a shown picker
    // and compares the preview, laid out as a user would see it.
    static void expectPreviews(const std::vector<PreviewCase> &cases)
    {
        for (const PreviewCase &c : cases)
            writeFile(c.name, c.content);
        USelectFileDialog dialog(nullptr);
        dialog.acquire(QStringLiteral("./Project"), QStringLiteral("project"));
        dialog.show();
        auto *preview = part<QPlainTextEdit>(dialog, "plainTextEdit_preview");
        auto *pathField = part<QLineEdit>(dialog, "lineEdit_filepath");
        const QList<QRadioButton *> shown = visibleButtons(dialog);
        // Expects one button per case, so the cases need distinct file names and the Project
        // folder must be empty before they are written.
        ASSERT_EQ(shown.size(), static_cast<int>(cases.size()));
        // The buttons need not come in the order the cases were given, so each click is matched to
        // its case through the path it writes into the path field.
        for (QRadioButton *button : shown) {
            button->click();
            // Lets the click's effects run before the preview and the path are read.
            QCoreApplication::processEvents();
            const QString path = pathField->text();
            const auto match = std::find_if(cases.begin(), cases.end(), [&path](const auto &c) {
                return path == projectPath(QLatin1String(c.name));
            });
            ASSERT_NE(match, cases.end()) << path.toStdString();
            EXPECT_EQ(preview->toPlainText(), match->preview) << match->name;
            EXPECT_EQ(preview->document()->blockCount(), match->lines) << match->name;
        }
        dialog.close();
    }
};

} // namespace

TEST_F(ProjectPickerTest, FormFollowsItsLayout)
{
    USelectFileDialog dialog(nullptr);
    expectFixedModalWindow(dialog, "USelectFileDialog", "Dialog");

    // Each entry gives an object name, class, geometry and style sheet, in the order the widgets
    // are expected.
    expectWidgetsInOrder(
        dialog,
        {
            {"label", "QLabel", QRect(0, 0, 800, 600), QString()},
            {"label_b_material", "QLabel", QRect(10, 10, 780, 580),
             EditorStyles::card() + "\n\n\n"},
            {"plainTextEdit_preview", "QPlainTextEdit", QRect(399, 60, 381, 521),
             "background-color: transparent;\ncolor: yellow;"},
            {"toolButton_ok", "QToolButton", QRect(610, 20, 80, 30), EditorStyles::toolButton()},
            {"toolButton_cancel", "QToolButton", QRect(700, 20, 80, 30),
             EditorStyles::toolButton()},
            {"lineEdit_filepath", "QLineEdit", QRect(20, 20, 581, 30),
             "background-color:white;\ncolor:black;\nborder:1px solid gray;\nborder-radius:4px;"},
            {"scrollArea", "QScrollArea", QRect(20, 60, 380, 520),
             EditorStyles::scrollBar() + "\nQWidget{background:transparent;border:none}"},
        });
    EXPECT_FALSE(part<QLabel>(dialog, "label")->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_EQ(part<QLabel>(dialog, "label_b_material")->alignment(), Qt::AlignCenter);
    EXPECT_EQ(part<QPlainTextEdit>(dialog, "plainTextEdit_preview")->toPlainText(),
              "Welcome this is a demo text!");
    EXPECT_EQ(part<QToolButton>(dialog, "toolButton_ok")->text(), "Ok");
    EXPECT_EQ(part<QToolButton>(dialog, "toolButton_cancel")->text(), "Cancel");

    auto *area = part<QScrollArea>(dialog, "scrollArea");
    EXPECT_TRUE(area->widgetResizable());
    QWidget *contents = area->widget();
    ASSERT_NE(contents, nullptr);
    EXPECT_EQ(contents->objectName(), "scrollAreaWidgetContents");
    // 2000 pixels before any listing; after acquire the height becomes 10 plus 40 per listed file.
    EXPECT_EQ(contents->minimumSize(), QSize(0, 2000));

    const QList<QRadioButton *> buttons = contents->findChildren<QRadioButton *>();
    ASSERT_EQ(buttons.size(), 100);
    for (int i = 0; i < buttons.size(); ++i) {
        // Button i sits at y = 10 + 40i and is 30 high, so button 3 sits at y = 130 with a
        // 10-pixel gap above the next.
        EXPECT_EQ(buttons[i]->geometry(), QRect(30, 10 + 40 * i, 360, 30)) << i;
        EXPECT_TRUE(buttons[i]->isHidden()) << i;
        EXPECT_FALSE(buttons[i]->isChecked()) << i;
        EXPECT_EQ(buttons[i]->styleSheet(), "color: white;") << i;
    }
}

TEST_F(ProjectPickerTest, SignalsAndSlotsKeepTheirOrder)
{
    const QList<QByteArray> expected = {"reload(QString)",          "closed()",
                                        "acquire(QString,QString)", "reload()",
                                        "showContent(int)",         "confirm()"};
    EXPECT_EQ(ownMethodSignatures(USelectFileDialog::staticMetaObject), expected);
}

TEST_F(ProjectPickerTest, ListsRegularProjectFilesWithIdsAndSafeToolTips)
{
    writeProject("x.project", "P1", "first");
    writeProject("a.project.bak", "P2", "second, with comma");
    writeProject("markup.project", "M", "<img src=pic.png>");
    writeProject("y.txt", "Y", "not listed");
    writeFile("notes.project", QByteArray("\x00\x01\xff binary", 10));
    ASSERT_TRUE(QFile::link(projectPath("x.project"), projectPath("link.project")));
    ASSERT_TRUE(QDir::current().mkdir(QStringLiteral("Project/folder.project")));

    USelectFileDialog dialog(nullptr);
    dialog.acquire(QStringLiteral("./Project"), QStringLiteral("project"));

    QStringList texts;
    for (QRadioButton *button : visibleButtons(dialog))
        texts.append(button->text());
    texts.sort();
    // Listed are x, a.project.bak, markup and the binary notes file, which has no ID and so shows
    // empty text; y.txt, the link to x.project and the folder named like a project are left out.
    EXPECT_EQ(texts, QStringList({"", "M", "P1", "P2"}));

    EXPECT_EQ(buttonWithText(dialog, "P1")->toolTip(), "first");
    EXPECT_EQ(buttonWithText(dialog, "P2")->toolTip(), "second, with comma");
    // The abstract here is an image tag, so the tip must not be that raw text.
    const QString markupTip = buttonWithText(dialog, "M")->toolTip();
    EXPECT_NE(markupTip, "<img src=pic.png>");
    // Shown as rich text, so the rendered text is what the user reads.
    EXPECT_TRUE(Qt::mightBeRichText(markupTip));
    QTextDocument shown;
    shown.setHtml(markupTip);
    EXPECT_EQ(shown.toPlainText(), "<img src=pic.png>");

    // Hidden slots carry neither text nor tool tip.
    for (QRadioButton *button : dialog.findChildren<QRadioButton *>())
        if (button->isHidden()) {
            EXPECT_TRUE(button->text().isEmpty());
            EXPECT_TRUE(button->toolTip().isEmpty());
        }
    // The height follows the four listed files: 10 + 40 * 4 = 170.
    EXPECT_EQ(part<QScrollArea>(dialog, "scrollArea")->widget()->minimumHeight(), 10 + 40 * 4);
}

TEST_F(ProjectPickerTest, MissingFolderKeepsTheList)
{
    writeProject("x.project", "P1", "first");
    USelectFileDialog dialog(nullptr);
    // A fresh dialog given a missing folder shows no buttons and keeps the 2000 height; later, a
    // missing folder leaves the P1 list from the folder before it in place.
    dialog.acquire(QStringLiteral("./Missing"), QStringLiteral("project"));
    EXPECT_TRUE(visibleButtons(dialog).isEmpty());
    EXPECT_EQ(part<QScrollArea>(dialog, "scrollArea")->widget()->minimumHeight(), 2000);

    dialog.acquire(QStringLiteral("./Project"), QStringLiteral("project"));
    dialog.acquire(QStringLiteral("./Missing"), QStringLiteral("project"));
    ASSERT_EQ(visibleButtons(dialog).size(), 1);
    EXPECT_EQ(visibleButtons(dialog)[0]->text(), "P1");
}

TEST_F(ProjectPickerTest, PreviewShowsTheFileHeadAndItsPath)
{
    // Lines of 201 bytes after a short header make a file over 5 MiB; cutting it at the byte limit
    // alone adds no marker, so the expected text is exactly the first previewLimit bytes read as
    // Latin-1.
    QByteArray big = "[ID]\nID=Big\n";
    while (big.size() < 5 * 1024 * 1024)
        big += ';' + QByteArray(200, 'x') + "\n";
    expectPreviews({
        {"slash.project", "a/nb", "a/nb", 1},
        {"three.project", "l1\nl2\nl3", "l1\nl2\nl3", 3},
        {"nul.project", QByteArray("ab\0cd", 5), "ab", 1},
        {"utf8.project", "Größe µm", QString::fromUtf8("Größe µm"), 1},
        {"big.project", big, QString::fromLatin1(big.left(previewLimit)),
         big.left(previewLimit).count('\n') + 1},
    });
}

// The test's timeout is its deadline: laid out whole, a 1 MiB line without
// blanks takes minutes.
TEST_F(ProjectPickerTest, PreviewCutsLongLinesAndManyLinesAndMarksTheCut)
{
    const int longest = 2048;
    const int most = 20000;
    const QByteArray ordinary = "[ID]\nID=P1\nAbstract=first, second\n\n[Data]\nd50=35\n";
    const QString x(longest, 'x');
    const QString emptyLines(most - 1, '\n');
    // U+1F600: two UTF-16 units, which the cut keeps together.
    const QByteArray pair = "\xF0\x9F\x98\x80";
    const QByteArray paragraphEnd = QString(QChar::ParagraphSeparator).toUtf8();
    // Limits are 2048 characters a line and 20000 lines. A line at the limit is whole, and a
    // longer one is cut and marked " [...]". U+2029 ends a line like a line feed. The 1 MiB of
    // line feeds shows 20000 lines followed by "[...]" on a line of its own. In the pair case the
    // 2048th unit would be the first half of U+1F600, so the cut falls before it, at 2047
    // characters.
    expectPreviews({
        {"ordinary.project", ordinary, QString::fromLatin1(ordinary), 7},
        {"longest.project", x.toLatin1(), x, 1},
        {"most.project", emptyLines.toLatin1(), emptyLines, most},
        // The last line ends like every other; nothing follows it.
        {"mostended.project", emptyLines.toLatin1() + '\n', emptyLines + '\n', most + 1},
        {"paragraphs.project", x.toLatin1() + paragraphEnd + x.toLatin1(), x + '\n' + x, 2},
        {"mebibyte.project", QByteArray(previewLimit, 'x'), x + " [...]", 1},
        {"longer.project", "a\n" + x.toLatin1() + "y\nb", "a\n" + x + " [...]\nb", 3},
        {"pair.project", x.left(longest - 1).toLatin1() + pair + pair,
         x.left(longest - 1) + " [...]", 1},
        {"manylines.project", QByteArray(previewLimit, '\n'), emptyLines + "\n[...]", most + 1},
    });
}

TEST_F(ProjectPickerTest, PreviewIgnoresUnknownIndexesAndUnreadableFiles)
{
    writeProject("x.project", "P1", "first");
    USelectFileDialog dialog(nullptr);
    dialog.acquire(QStringLiteral("./Project"), QStringLiteral("project"));
    auto *preview = part<QPlainTextEdit>(dialog, "plainTextEdit_preview");
    auto *pathField = part<QLineEdit>(dialog, "lineEdit_filepath");

    // Only index 0 exists, so -1, 1, 99 and 1000 leave both the demo text and the empty path.
    for (const int index : {-1, 1, 99, 1000})
        dialog.showContent(index);
    EXPECT_EQ(preview->toPlainText(), "Welcome this is a demo text!");
    EXPECT_TRUE(pathField->text().isEmpty());

    ASSERT_TRUE(QFile::remove(projectPath("x.project")));
    // With the file gone, index 0 empties the preview but still writes the path.
    dialog.showContent(0);
    EXPECT_TRUE(preview->toPlainText().isEmpty());
    EXPECT_EQ(pathField->text(), projectPath("x.project"));
}

TEST_F(ProjectPickerTest, HundredButtonsAtMostAndAllReachable)
{
    for (int i = 0; i < 105; ++i)
        writeProject(QStringLiteral("p%1.project").arg(i, 3, 10, QLatin1Char('0')),
                     QStringLiteral("F%1").arg(i, 3, 10, QLatin1Char('0')).toLatin1(), "");
    USelectFileDialog dialog(nullptr);
    dialog.acquire(QStringLiteral("./Project"), QStringLiteral("project"));
    dialog.show();

    const QList<QRadioButton *> shown = visibleButtons(dialog);
    // 105 files give 100 buttons, and the contents height becomes 10 + 40 * 100 = 4010.
    EXPECT_EQ(shown.size(), 100);
    auto *area = part<QScrollArea>(dialog, "scrollArea");
    EXPECT_EQ(area->widget()->minimumHeight(), 10 + 40 * 100);
    const QRect viewport = area->viewport()->rect();
    for (QRadioButton *button : shown) {
        // Scrolling each button into view with no margins must place it wholly inside the
        // viewport, which fails if the contents are too short to reach the last buttons.
        area->ensureWidgetVisible(button, 0, 0);
        // mapTo gives the button's top-left corner in viewport coordinates after the scroll.
        const QRect placed(button->mapTo(area->viewport(), QPoint(0, 0)), button->size());
        EXPECT_TRUE(viewport.contains(placed.topLeft()) && placed.bottom() <= viewport.bottom())
            << button->text().toStdString();
    }
    dialog.close();
}

TEST_F(ProjectPickerTest, EndingsEmitTheirSignalsInOrder)
{
    writeProject("x.project", "P1", "first");
    enum class Ending { OkWithChoice, OkWithoutChoice, Cancel, Escape };
    const struct
    {
        Ending ending;
        QStringList events;
    } cases[] = {
        {Ending::OkWithChoice, {"closed", "reload " + projectPath("x.project"), "accepted"}},
        {Ending::OkWithoutChoice, {"closed"}},
        {Ending::Cancel, {"closed"}},
        {Ending::Escape, {"rejected"}},
    };
    for (const auto &c : cases) {
        USelectFileDialog dialog(nullptr);
        dialog.acquire(QStringLiteral("./Project"), QStringLiteral("project"));
        QStringList events;
        // Connected before show, so each ending's signals are recorded in the order they are
        // emitted.
        QObject::connect(&dialog, &USelectFileDialog::closed, [&events] { events << "closed"; });
        QObject::connect(&dialog, QOverload<QString>::of(&USelectFileDialog::reload),
                         [&events](const QString &path) { events << "reload " + path; });
        QObject::connect(&dialog, &QDialog::accepted, [&events] { events << "accepted"; });
        QObject::connect(&dialog, &QDialog::rejected, [&events] { events << "rejected"; });
        dialog.show();

        switch (c.ending) {
        case Ending::OkWithChoice:
            visibleButtons(dialog)[0]->click();
            part<QToolButton>(dialog, "toolButton_ok")->click();
            break;
        case Ending::OkWithoutChoice:
            part<QToolButton>(dialog, "toolButton_ok")->click();
            break;
        case Ending::Cancel:
            part<QToolButton>(dialog, "toolButton_cancel")->click();
            break;
        case Ending::Escape:
            // QDialog turns the Escape key into reject(), which emits rejected.
            QTest::keyClick(&dialog, Qt::Key_Escape);
            break;
        }
        EXPECT_EQ(events, c.events) << static_cast<int>(c.ending);
        EXPECT_FALSE(dialog.isVisible()) << static_cast<int>(c.ending);
    }
}
