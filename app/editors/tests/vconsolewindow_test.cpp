/*
 * Checks VConsoleWindow from outside: each test builds a parentless console, finds its widgets by
 * object name and reads the output view as a text document. The working folder is a fresh
 * temporary one for every test. ConsoleProbe only switches on the protected closeOnce flag. In the
 * close tests ModalBoxCloser answers the modal question and reports the boxes it saw. Stamped
 * lines are checked by their length and by parsing the stamp back into a time between two readings
 * of the clock.
 */
#include "vconsolewindow.h"

#include "editorstyles.h"
#include "modalboxcloser.h"
#include "windowchecks.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBlock>

namespace {

// The formatted time has exactly as many characters as the pattern, 19, so a line's stamp can be
// cut off with left(stampFormat.size()) and its length added to the expected length.
const QString stampFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");
const QString closeQuestion =
    QStringLiteral("Quit will cause break down, do you still want to do it?");

// Reaches the flag that only a derived console sets.
class ConsoleProbe : public VConsoleWindow
{
public:
    ConsoleProbe()
        : VConsoleWindow(nullptr)
    {}
    void setCloseOnce() { closeOnce = true; }
};

class ConsoleWindowTest : public InTemporaryFolder
{
protected:
    QPlainTextEdit *view(VConsoleWindow &console) const
    {
        return console.findChild<QPlainTextEdit *>(QStringLiteral("plainTextEdit_result_console"));
    }
    QPushButton *quitButton(VConsoleWindow &console) const
    {
        return console.findChild<QPushButton *>(QStringLiteral("pushButton_quit"));
    }
    QString lastLine(VConsoleWindow &console) const
    {
        return view(console)->document()->lastBlock().text();
    }
};

// Both ends are cut to whole seconds, so a stamp without milliseconds still fits: with before at
// 10:00:00.900 and a stamp of 10:00:00, both compare as 10:00:00. The ASSERT only leaves this
// helper.
void expectStampWithin(const QString &stamp, const QDateTime &before, const QDateTime &after)
{
    const QDateTime when = QDateTime::fromString(stamp, stampFormat);
    ASSERT_TRUE(when.isValid()) << stamp.toStdString();
    EXPECT_GE(when.toSecsSinceEpoch(), before.toSecsSinceEpoch());
    EXPECT_LE(when.toSecsSinceEpoch(), after.toSecsSinceEpoch());
}

} // namespace

TEST_F(ConsoleWindowTest, FormHoldsItsWidgetsAsDirectChildren)
{
    VConsoleWindow console(nullptr);
    expectFixedModalWindow(console, "VConsoleWindow", "Calculating");
    EXPECT_EQ(console.centralWidget(), nullptr);

    // Listed bottom to top: the full-window background comes first, and the quit button and title
    // label come last so they are drawn above the view.
    expectWidgetsInOrder(
        console,
        {
            {"label_background", "QLabel", QRect(0, 0, 800, 600), QString()},
            {"label_tab_background", "QLabel", QRect(10, 10, 780, 580), EditorStyles::card()},
            {"plainTextEdit_result_console", "QPlainTextEdit", QRect(20, 60, 760, 520),
             "color: white;\nbackground-color: rgba(0, 0, 0, 110)\n"},
            {"pushButton_quit", "QPushButton", QRect(649, 20, 120, 30), EditorStyles::pushButton()},
            {"label", "QLabel", QRect(30, 20, 360, 30), "color: white;"},
        });
    auto *background = console.findChild<QLabel *>(QStringLiteral("label_background"));
    EXPECT_FALSE(background->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_TRUE(background->hasScaledContents());
    EXPECT_EQ(quitButton(console)->text(), "Quit");
    EXPECT_EQ(console.findChild<QLabel *>(QStringLiteral("label"))->text(),
              "Output Content of the splinecurves");
    EXPECT_TRUE(view(console)->toPlainText().isEmpty());
}

// The abort signal comes before the slots. The one-argument appendText is the default-argument
// form of the two-argument one and gets its own entry.
TEST_F(ConsoleWindowTest, SignalsAndSlotsKeepTheirOrder)
{
    const QList<QByteArray> expected = {"abort()",
                                        "ini()",
                                        "progress(int,int)",
                                        "forceQuit()",
                                        "appendText(QString)",
                                        "appendText(QString,bool)",
                                        "clear()"};
    EXPECT_EQ(ownMethodSignatures(VConsoleWindow::staticMetaObject), expected);
}

TEST_F(ConsoleWindowTest, ClosePolicy)
{
    // Read together the rows say this: without confirmClose, or with closeOnce, the window closes
    // silently. With confirmClose and no progress it refuses silently. After a progress call it
    // asks, and only Yes closes it and emits abort once.
    const struct
    {
        bool confirmClose;
        bool progressed;
        bool closeOnce;
        QMessageBox::StandardButton answer;
        bool closes;
        int questions;
        int aborts;
    } cases[] = {
        {false, false, false, QMessageBox::No, true, 0, 0},
        {false, true, false, QMessageBox::No, true, 0, 0},
        {true, false, false, QMessageBox::Yes, false, 0, 0},
        {true, true, false, QMessageBox::No, false, 1, 0},
        {true, true, false, QMessageBox::Yes, true, 1, 1},
        {true, false, true, QMessageBox::No, true, 0, 0},
        {true, true, true, QMessageBox::No, true, 0, 0},
    };
    for (const auto &c : cases) {
        const std::string label = std::to_string(c.confirmClose) + std::to_string(c.progressed)
                                  + std::to_string(c.closeOnce) + std::to_string(c.answer);
        // A fresh console for each row keeps one row's flags and progress from leaking into the
        // next.
        ConsoleProbe console;
        console.confirmClose = c.confirmClose;
        if (c.progressed)
            console.progress(1, 2);
        if (c.closeOnce)
            console.setCloseOnce();
        QSignalSpy aborts(&console, SIGNAL(abort()));
        console.show();

        ModalBoxCloser closer(1, c.answer, 5000);
        // The question box is modal and is answered while close runs, so the results below can be
        // read at once.
        console.close();

        EXPECT_EQ(console.isVisible(), !c.closes) << label;
        EXPECT_EQ(aborts.count(), c.aborts) << label;
        ASSERT_EQ(closer.boxes().size(), c.questions) << label;
        if (c.questions > 0) {
            EXPECT_EQ(closer.boxes()[0].title, "Warning!");
            EXPECT_EQ(closer.boxes()[0].text, closeQuestion);
        }
    }
}

TEST_F(ConsoleWindowTest, CloseOnceIsUsedOnce)
{
    ConsoleProbe console;
    // The flag lets exactly one close through. The second close falls back to the default policy,
    // which with confirmClose set and no progress refuses without asking.
    console.setCloseOnce();
    console.show();
    EXPECT_TRUE(console.close());
    console.show();
    EXPECT_FALSE(console.close());
    EXPECT_TRUE(console.isVisible());
}

TEST_F(ConsoleWindowTest, QuitAsksOnceAndAbortsOnceAfterRepeatedIni)
{
    VConsoleWindow console(nullptr);
    // Called twice so that anything ini hooks up twice would make Quit ask or abort twice.
    console.ini();
    console.ini();
    EXPECT_TRUE(quitButton(console)->isHidden());
    console.progress(1, 2);
    EXPECT_FALSE(quitButton(console)->isHidden());
    QSignalSpy aborts(&console, SIGNAL(abort()));
    console.show();

    // Room for three boxes lets extra questions be counted instead of left open; only one is
    // expected.
    ModalBoxCloser closer(3, QMessageBox::Yes, 5000);
    quitButton(console)->click();

    EXPECT_EQ(closer.boxes().size(), 1);
    EXPECT_EQ(aborts.count(), 1);
    EXPECT_FALSE(console.isVisible());
}

TEST_F(ConsoleWindowTest, IniResetsTheState)
{
    VConsoleWindow console(nullptr);
    console.confirmClose = false;
    console.progress(1, 2);
    // ini sets confirmClose back to true, hides Quit and ends the running state that progress
    // started.
    console.ini();
    EXPECT_TRUE(console.confirmClose);
    EXPECT_TRUE(quitButton(console)->isHidden());
    console.show();
    EXPECT_FALSE(console.close()); // not running again: refused without a question
}

TEST_F(ConsoleWindowTest, ProgressLineShowsStampCountsAndPercent)
{
    // The percent is a floating share of a in sum, printed with six significant digits: 1 of 3
    // gives 33.3333, and a zero sum gives nan or a signed inf.
    const struct
    {
        int a;
        int sum;
        const char *percent;
    } cases[] = {
        {50, 100, "50"}, {1, 3, "33.3333"}, {2, 3, "66.6667"},
        {0, 0, "nan"},   {1, 0, "inf"},     {-1, 0, "-inf"},
    };
    VConsoleWindow console(nullptr);
    for (const auto &c : cases) {
        const QDateTime before = QDateTime::currentDateTime();
        console.progress(c.a, c.sum);
        const QDateTime after = QDateTime::currentDateTime();
        const QString line = lastLine(console);
        // For 50 of 100 the tail is " (50,100) 50 %", 14 characters, so the whole line must be 19
        // + 14 = 33.
        const QString tail = QStringLiteral(" (%1,%2) %3 %").arg(c.a).arg(c.sum).arg(c.percent);
        EXPECT_TRUE(line.endsWith(tail)) << line.toStdString();
        EXPECT_EQ(line.size(), stampFormat.size() + tail.size()) << line.toStdString();
        expectStampWithin(line.left(stampFormat.size()), before, after);
    }
    EXPECT_EQ(view(console)->document()->blockCount(), 6);
}

TEST_F(ConsoleWindowTest, AppendTextWithAndWithoutStampAsPlainText)
{
    VConsoleWindow console(nullptr);
    const QString markup = QStringLiteral("<b>abc</b> &amp;");

    // With true the text is appended bare, without a stamp, and the markup is kept as plain text.
    console.appendText(markup, true);
    EXPECT_EQ(lastLine(console), markup);

    // The default argument must behave as false: stamp, one space, then the text.
    for (const bool explicitFlag : {false, true}) {
        const QDateTime before = QDateTime::currentDateTime();
        if (explicitFlag)
            console.appendText(markup, false);
        else
            console.appendText(markup);
        const QDateTime after = QDateTime::currentDateTime();
        const QString line = lastLine(console);
        EXPECT_EQ(line.mid(stampFormat.size()), QLatin1Char(' ') + markup);
        expectStampWithin(line.left(stampFormat.size()), before, after);
    }
    EXPECT_EQ(view(console)->document()->blockCount(), 3);

    console.clear();
    EXPECT_TRUE(view(console)->toPlainText().isEmpty());
}

TEST_F(ConsoleWindowTest, LanguageChangeEmptiesTheView)
{
    VConsoleWindow console(nullptr);
    console.appendText(QStringLiteral("line"), true);
    // A language change clears the output and reapplies the form's texts, which stay in English
    // here.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&console, &change);
    EXPECT_TRUE(view(console)->toPlainText().isEmpty());
    EXPECT_EQ(console.windowTitle(), "Calculating");
    EXPECT_EQ(quitButton(console)->text(), "Quit");
}

TEST_F(ConsoleWindowTest, DraggingMovesByTheMouseTravel)
{
    VConsoleWindow console(nullptr);
    console.move(100, 100);
    const auto send = [&console](QEvent::Type type, QPointF global) {
        QMouseEvent event(type, QPointF(5, 5), global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&console, &event);
    };
    // Press at global (10,10). Moving to (40.4,29.6) is taken as the whole point (40,30), a travel
    // of (30,20) that takes the console from 100,100 to 130,120; the next move adds (5,0). Release
    // also moves, by its distance from the last move, (5,5), ending at 140,125.
    send(QEvent::MouseButtonPress, QPointF(10, 10));
    send(QEvent::MouseMove, QPointF(40.4, 29.6));
    EXPECT_EQ(console.pos(), QPoint(130, 120));
    send(QEvent::MouseMove, QPointF(45, 30));
    EXPECT_EQ(console.pos(), QPoint(135, 120));
    send(QEvent::MouseButtonRelease, QPointF(50, 35));
    EXPECT_EQ(console.pos(), QPoint(140, 125));
}
