/*
 * Tests how UEditRangesDialog behaves as a window. This covers its stacking and layout, form
 * texts, button commands, pictures, mouse dragging, embedded mode, fade on show and close, toasts,
 * and the reset on a language change. RangesEditorWindowTest builds on the fixture's fresh folder
 * and editor. It adds synthetic mouse events and a watchdog timer that fails a test whose fade
 * never ends. The watchdog is dropped before the base tear-down destroys the editor.
 */
#include "editorstyles.h"
#include "modalboxcloser.h"
#include "rangeseditorfixture.h"
#include "windowchecks.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QTimer>
#include <QToolButton>

#include <memory>
#include <vector>

class RangesEditorWindowTest : public RangesEditorTest
{
public:
    void TearDown() override
    {
        // The watchdog's handler captures this and resets the editor. So it is stopped first and
        // cannot fire while, or after, the base class tears the editor down.
        watchdog.reset();
        RangesEditorTest::TearDown();
    }

    // A fade that never ends fails the test: destroying the editor stops its
    // animation and so ends the fade's local loop.
    void armWatchdog()
    {
        watchdog = std::make_unique<QTimer>();
        watchdog->setSingleShot(true);
        QObject::connect(watchdog.get(), &QTimer::timeout, [this] {
            ADD_FAILURE() << "a fade did not end";
            // The spy is dropped before the editor it watches, in the same order as the base
            // TearDown.
            sent.reset();
            editor.reset();
        });
        // This is ten seconds, far beyond the fades these tests trigger.
        watchdog->start(10000);
    }

    void sendMouse(QEvent::Type type, QPointF screen)
    {
        // The local position is fixed at (10, 10) and only the screen position varies, so the
        // window must follow screen travel. A release carries no held buttons.
        QMouseEvent event(type, QPointF(10, 10), QPointF(10, 10), screen, Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(editor.get(), &event);
    }

    // Press, two moves and a release; the editor starts at (200, 150).
    void drag()
    {
        editor->move(200, 150);
        // The fractional points check how travel is rounded; see the expected position in
        // DragsByTheMouseTravel.
        sendMouse(QEvent::MouseButtonPress, {100.6, 100.4});
        sendMouse(QEvent::MouseMove, {130.2, 90.7});
        sendMouse(QEvent::MouseMove, {140, 95});
        sendMouse(QEvent::MouseButtonRelease, {150, 100});
    }

    std::unique_ptr<QTimer> watchdog;
};

TEST_F(RangesEditorWindowTest, LaysOutTheFormAsDrawn)
{
    const QString label = QStringLiteral("color: rgb(255, 255, 255);\nfont: 16px;");
    const QString field = QStringLiteral(
        "border:1px solid gray;\ncolor:yellow;\nborder-radius:4px;\nbackground-color:transparent;");
    const QString button = EditorStyles::toolButton();
    const QString value = QStringLiteral("color: white;");
    // Each entry gives object name, class, geometry and expected style sheet, listed from the
    // bottommost child to the topmost. An empty sheet means the widget is expected to carry none
    // of its own.
    const std::vector<WidgetLayout> bottomToTop = {
        {"label_background", "QLabel", {0, 0, 800, 600}, ""},
        {"label_prep", "QLabel", {-70, 0, 601, 871}, ""},
        {"label_b_material", "QLabel", {58, 50, 731, 540}, EditorStyles::card() + "\n\n\n"},
        {"label_N_2", "QLabel", {69, 60, 81, 30}, label},
        {"label_N_6", "QLabel", {390, 100, 80, 30}, label},
        {"lineEdit_ID", "QLineEdit", {150, 100, 220, 30}, field},
        {"lineEdit_name", "QLineEdit", {150, 60, 220, 30}, field},
        {"plainTextEdit", "QPlainTextEdit", {69, 420, 531, 160},
         EditorStyles::scrollBar() + "\nQWidget{background:transparent;\ncolor:yellow;\n}"},
        {"toolButton_L5", "QToolButton", {5, 205, 40, 40}, ""},
        {"toolButton_L3", "QToolButton", {5, 105, 40, 40}, ""},
        {"toolButton_clear", "QToolButton", {620, 10, 80, 30}, button},
        {"toolButton_generate", "QToolButton", {530, 10, 80, 30}, button},
        {"label_N_4", "QLabel", {69, 100, 81, 30}, label},
        {"toolButton_save", "QToolButton", {710, 10, 80, 30}, button},
        {"label_description", "QLabel", {60, 10, 240, 30},
         "background-color:rgb(0, 85, 127);\ncolor:rgb(255,255,255);\nfont:16px \"Arial\";\n"
         "border-radius:5px;"},
        {"lineEdit_abstract", "QLineEdit", {480, 100, 301, 30}, field},
        {"lineEdit_time", "QLineEdit", {150, 140, 220, 30}, field},
        {"label_N_5", "QLabel", {69, 140, 81, 30}, label},
        {"tableWidget", "QTableWidget", {69, 280, 711, 130}, ""},
        {"spinBox", "QSpinBox", {200, 220, 111, 31}, "color:yellow;\nbackground-color: rgb(68, 68, 68);"},
        {"label_N_3", "QLabel", {69, 180, 81, 30}, label},
        {"label_N_7", "QLabel", {69, 220, 111, 30}, label},
        {"horizontalSlider_down", "QSlider", {380, 250, 160, 22}, ""},
        {"horizontalSlider_up", "QSlider", {600, 250, 160, 22}, ""},
        {"label_value_d", "QLabel", {400, 220, 120, 30}, value},
        {"label_value_u", "QLabel", {620, 220, 120, 30}, value},
        {"toolButton_L4", "QToolButton", {5, 155, 40, 40}, ""},
        {"comboBox", "QComboBox", {480, 140, 220, 30}, "color:white"},
        {"label_N_8", "QLabel", {390, 140, 80, 30}, label},
        {"toolButton_load", "QToolButton", {700, 140, 80, 30}, button},
    };
    expectWidgetsInOrder(*editor, bottomToTop);
    expectFixedModalWindow(*editor, "UEditRangesDialog", "Dialog");
    // The list must take typed text, which the file tests use to name a file to load.
    EXPECT_TRUE(fileList()->isEditable());
}

TEST_F(RangesEditorWindowTest, ShowsTheFormTexts)
{
    const struct {
        const char *name;
        const char *text;
    } labels[] = {{"label_N_2", "Name"},        {"label_N_6", "Abstract"},  {"label_N_4", "ID"},
                  {"label_description", "PSD Ranges"}, {"label_N_5", "Time"}, {"label_N_3", "Ranges"},
                  {"label_N_7", "Range Count"}, {"label_N_8", "Select"},    {"label_background", ""}};
    // The background label shows a picture, so it is expected to have no text.
    for (const auto &label : labels)
        EXPECT_EQ(widget<QLabel>(label.name)->text(), label.text) << label.name;
    const struct {
        const char *name;
        const char *text;
    } buttons[] = {{"toolButton_clear", "Clear"}, {"toolButton_generate", "Generate"},
                   {"toolButton_save", "Save"},   {"toolButton_load", "Load"},
                   {"toolButton_L3", "..."},      {"toolButton_L4", "..."}, {"toolButton_L5", "..."}};
    for (const auto &button : buttons)
        EXPECT_EQ(widget<QToolButton>(button.name)->text(), button.text) << button.name;
    EXPECT_EQ(widget<QToolButton>("toolButton_L4")->toolTip(),
              "<html><head/><body><p>Enter a calculation task</p></body></html>");
    EXPECT_EQ(widget<QToolButton>("toolButton_L5")->toolTip(),
              "<html><head/><body><p>Save the current file</p></body></html>");
    EXPECT_EQ(idField()->placeholderText(), "editing file ID");
    EXPECT_EQ(nameField()->placeholderText(), "process name");
    EXPECT_EQ(abstractField()->placeholderText(), "abstract");
    EXPECT_EQ(timeField()->placeholderText(), "time");
    EXPECT_EQ(table()->verticalHeaderItem(0)->text(), "Up");
    EXPECT_EQ(table()->verticalHeaderItem(1)->text(), "Down");
    EXPECT_EQ(table()->verticalHeaderItem(2)->text(), "Range");
    // The command buttons carry exactly the shared tool-button sheet.
    EXPECT_EQ(widget<QToolButton>("toolButton_save")->styleSheet(), EditorStyles::toolButton());
}

TEST_F(RangesEditorWindowTest, RunsTheCommandOfEachButton)
{
    // The closer is built without arguments. The last check expects that no command raised a
    // message box.
    const ModalBoxCloser closer;
    // Upper bounds of 50 and 500 give a valid two-range set, so generate, save and send all have
    // something to work on.
    setUpperBounds({50, 500});
    widget<QToolButton>("toolButton_generate")->click();
    // 100000 is the ID a new editor starts with, as the language-change and missing-file tests
    // also show.
    EXPECT_TRUE(textView()->toPlainText().startsWith("[ID]\nID=100000\n"));
    widget<QToolButton>("toolButton_L4")->click();
    EXPECT_EQ(sent->size(), 1);
    // The file is removed before each click, so finding it again proves that this button wrote it
    // and that no overwrite question came up.
    for (const char *button : {"toolButton_save", "toolButton_L5"}) {
        QFile::remove(QStringLiteral("Data/ranges/100000.ranges"));
        widget<QToolButton>(button)->click();
        EXPECT_TRUE(QFileInfo::exists(QStringLiteral("Data/ranges/100000.ranges"))) << button;
    }
    // Nothing is typed or selected in the file list, so loading only shows a toast.
    widget<QToolButton>("toolButton_load")->click();
    EXPECT_EQ(toasts().last(), "No valid file selected");
    widget<QToolButton>("toolButton_clear")->click();
    EXPECT_TRUE(nameField()->text().isEmpty());
    EXPECT_TRUE(closer.boxes().isEmpty());
}

TEST_F(RangesEditorWindowTest, LeavesPicturesTheProgramLacksEmpty)
{
    // Only the background has a picture. The prep label and the L5 icon stay empty, while L4 shows
    // its icon.
    EXPECT_EQ(widget<QLabel>("label_background")->pixmap(Qt::ReturnByValue).size(), QSize(800, 600));
    EXPECT_TRUE(widget<QLabel>("label_prep")->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_EQ(widget<QLabel>("label_prep")->geometry(), QRect(-70, 0, 601, 871));
    EXPECT_TRUE(widget<QToolButton>("toolButton_L5")->icon().pixmap(30, 30).isNull());
    EXPECT_FALSE(widget<QToolButton>("toolButton_L4")->icon().pixmap(30, 30).isNull());
}

TEST_F(RangesEditorWindowTest, DragsByTheMouseTravel)
{
    drag();
    // As the message says, each event after the press moves the window by the screen travel
    // between whole-pixel points. The press (100.6, 100.4) counts as (101, 100) and the first move
    // as (130, 91), giving (29, -9). The window ends at 200+29+10+10 = 249 and 150-9+4+5 = 150.
    EXPECT_EQ(editor->pos(), QPoint(249, 150)) << "moves (29, -9) and (10, 4), release (10, 5)";
}

TEST_F(RangesEditorWindowTest, StaysInPlaceAndPlainWhenEmbedded)
{
    QWidget page;
    editor->setParent(&page);
    // Once embedded, a drag must not move the editor. L3 and L5 hide, L4 stays, and the background
    // loses its picture but keeps its geometry.
    editor->applyWidgetMode();
    drag();
    EXPECT_EQ(editor->pos(), QPoint(200, 150));
    EXPECT_TRUE(widget<QToolButton>("toolButton_L3")->isHidden());
    EXPECT_TRUE(widget<QToolButton>("toolButton_L5")->isHidden());
    EXPECT_FALSE(widget<QToolButton>("toolButton_L4")->isHidden());
    EXPECT_TRUE(widget<QLabel>("label_background")->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_EQ(widget<QLabel>("label_background")->geometry(), QRect(0, 0, 800, 600));
    // The editor is detached before the page goes out of scope. Otherwise the page would delete
    // its child and the fixture's unique_ptr would delete it a second time.
    editor->setParent(nullptr);
}

TEST_F(RangesEditorWindowTest, FadesInAndOutAndReportsTheCloseOnce)
{
    armWatchdog();
    QSignalSpy closed(editor.get(), &UEditRangesDialog::closed);
    editor->show();
    // The fade-in has finished by the time show returns.
    EXPECT_DOUBLE_EQ(editor->windowOpacity(), 1.0);
    // The table's sheet is a dark background with gray text, followed by the shared scroll-bar
    // sheet with its line feeds removed.
    EXPECT_EQ(table()->styleSheet(),
              "QWidget{background-color: rgb(68, 68, 68);color:gray}"
              "QScrollBar{background:transparent; width: 20px;}"
              "QScrollBar::handle{background:transparent; border:1px solid transparent; border-radius:5px;}"
              "QScrollBar::handle:hover{background:lightgray;}"
              "QScrollBar::sub-line{background:transparent;}"
              "QScrollBar::add-line{background:transparent;}"
              "QScrollBar::add-page:vertical{background:transparent;}"
              "QScrollBar::sub-page:vertical{background:transparent;}");

    UEditRangesDialog *raw = editor.get();
    // This starts as true, so the later check passes only if the lambda ran and the second close
    // event was refused.
    bool secondAccepted = true;
    // The zero-delay timer fires while the first close is still fading in its local loop. It tries
    // a second close and sends one more close event, which must be ignored.
    QTimer::singleShot(0, raw, [raw, &secondAccepted] {
        raw->close();
        QCloseEvent again;
        QApplication::sendEvent(raw, &again);
        secondAccepted = again.isAccepted();
    });
    // Close returns true only after the fade. The window is then hidden at opacity 0, and closed
    // has been emitted once despite the nested attempts.
    EXPECT_TRUE(editor->close());
    EXPECT_FALSE(secondAccepted);
    EXPECT_EQ(closed.size(), 1);
    EXPECT_TRUE(editor->isHidden());
    EXPECT_DOUBLE_EQ(editor->windowOpacity(), 0.0);

    // A second show and close fade again and emit closed a second time.
    editor->show();
    EXPECT_DOUBLE_EQ(editor->windowOpacity(), 1.0);
    EXPECT_TRUE(editor->close());
    EXPECT_EQ(closed.size(), 2);
}

TEST_F(RangesEditorWindowTest, SurvivesBeingDestroyedDuringTheFadeOut)
{
    armWatchdog();
    UEditRangesDialog *raw = editor.get();
    QSignalSpy closed(raw, &UEditRangesDialog::closed);
    // The context is qApp rather than the editor, and the callback destroys the editor in the
    // middle of close's fade loop. close must then return without emitting closed.
    QTimer::singleShot(0, qApp, [this] {
        sent.reset();
        editor.reset();
    });
    raw->close();
    // The timer has already run when close returns, so the fixture no longer holds an editor.
    EXPECT_FALSE(editor);
    EXPECT_TRUE(closed.isEmpty());
}

TEST_F(RangesEditorWindowTest, ShowsToastsAsPlainTextAndDropsThemWhenFaded)
{
    editor->tips(QStringLiteral("<b>first</b>"));
    editor->tips(QStringLiteral("second"));
    QList<QLabel *> labels;
    // children() is in creation order, so the first label is the older toast.
    for (QObject *child : editor->children()) {
        auto *label = qobject_cast<QLabel *>(child);
        if (label && label->objectName().isEmpty())
            labels << label;
    }
    ASSERT_EQ(labels.size(), 2);
    // The markup is shown as plain text and not rendered.
    EXPECT_EQ(labels[0]->text(), "<b>first</b>");
    EXPECT_EQ(labels[1]->text(), "second") << "the newer toast lies on top";
    for (const QLabel *label : labels) {
        EXPECT_EQ(label->geometry(), QRect(195, 565, 600, 30));
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        EXPECT_EQ(label->alignment(), Qt::AlignCenter);
        EXPECT_EQ(label->styleSheet(), "background-color:rgb(120,120,120);color:white;border-radius:4px");
        EXPECT_TRUE(label->isVisibleTo(editor.get()));
        auto *effect = qobject_cast<QGraphicsOpacityEffect *>(label->graphicsEffect());
        ASSERT_NE(effect, nullptr);
        EXPECT_DOUBLE_EQ(effect->opacity(), 1.0);
    }

    // Each toast owns its fade animation: 5000 ms down to opacity 0.
    auto *animation = labels[0]->findChild<QPropertyAnimation *>();
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->duration(), 5000);
    EXPECT_EQ(animation->endValue().toDouble(), 0.0);
    // The first fade jumps to its end. Delivering deferred deletions must then leave only the
    // second toast and its opacity effect.
    animation->setCurrentTime(5000);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(toasts(), QStringList{"second"});
    EXPECT_EQ(editor->findChildren<QGraphicsOpacityEffect *>().size(), 1);
}

TEST_F(RangesEditorWindowTest, PutsTheFormTextsBackOnALanguageChange)
{
    editor->IDfix(QStringLiteral("42"));
    nameField()->setText(QStringLiteral("Mine"));
    abstractField()->setText(QStringLiteral("Notes"));
    // The set uses slider values 20 and 480 and bounds 50, 120 and 480. The language change must
    // keep these while resetting the text fields.
    editor->setRange(20, 480);
    setUpperBounds({50, 120, 480});

    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(editor.get(), &change);

    // A language change puts back the start values of the ID, name, abstract and slider labels.
    EXPECT_EQ(idField()->text(), "100000");
    EXPECT_EQ(nameField()->text(), "Process");
    EXPECT_EQ(abstractField()->text(), "Abstract");
    EXPECT_EQ(widget<QLabel>("label_value_d")->text(), "[down value]");
    EXPECT_EQ(widget<QLabel>("label_value_u")->text(), "[up value]");
    EXPECT_EQ(table()->horizontalHeaderItem(0)->text(), "0");
    EXPECT_EQ(table()->horizontalHeaderItem(19)->text(), "19");
    EXPECT_EQ(table()->horizontalHeaderItem(20)->text(), "21");
    EXPECT_EQ(countBox()->value(), 3);
    // Each range text is "lower-upper um". The first lower bound comes from the down slider (20)
    // and the last upper bound is 480.
    EXPECT_EQ(rangeText(0), "20-50 um");
    EXPECT_EQ(rangeText(2), "120-480 um");
    EXPECT_EQ(downSlider()->value(), 20);
}
