/*
 * Tests the task selection dialog against an AUTH_SET built from exampleCatalogue for the product
 * "P". It checks the form texts, the translation context, the combo entries of the form
 * product:group:mode, and how accept, default, cancel and close change the set's current exclusive
 * group, inner mode and remembered selection. Results are read only after show() returns, so the
 * tests rely on show() blocking until the dialog closes. For that reason each interaction is
 * queued beforehand with when(), which polls inside that event loop. A dialog with no set shows a
 * "Wrong Sets" message box, which is clicked away in the same way.
 */
#include "auth_set.h"
#include "catalogue_fixture.h"
#include "scopedworkingfolder.h"
#include "utaskselectdialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>

#include <functional>

namespace {

// Runs the action once the condition holds, polling from the event loop that is running then.
// A dialog that never reaches the condition is closed after a few seconds so the test fails
// instead of hanging.
void when(std::function<bool()> condition, std::function<void()> action)
{
    // The timer and clock live on the heap because the lambda runs after this function has
    // returned; the callback frees both.
    auto *timer = new QTimer;
    auto *clock = new QElapsedTimer;
    clock->start();
    QObject::connect(timer, &QTimer::timeout, [=] {
        const bool ready = condition();
        // Keeps polling every tick until the condition holds or 5000 ms have passed.
        if (!ready && clock->elapsed() < 5000)
            return;
        // Cleanup comes before the action, so an action may safely queue another when(), as the
        // translation test does.
        timer->stop();
        timer->deleteLater();
        delete clock;
        if (ready) {
            action();
        } else {
            ADD_FAILURE() << "the dialog never reached the expected state";
            // Closing every top-level window ends the blocking show(), so the test can report its
            // failure instead of hanging.
            for (QWidget *widget : QApplication::topLevelWidgets())
                widget->close();
        }
    });
    // The 5 ms polling needs a running event loop, which the later dialog.show() provides.
    timer->start(5);
}

QMessageBox *openMessageBox()
{
    // Returns the first visible message box among the top-level windows, or null when none is up.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
            return box;
    }
    return nullptr;
}

QPushButton *button(UTaskSelectDialog &dialog, const char *name)
{
    // Null when the form has no button with that object name.
    return dialog.findChild<QPushButton *>(name);
}

QComboBox *combo(UTaskSelectDialog &dialog)
{
    return dialog.findChild<QComboBox *>("comboBox");
}

// Shows the dialog; once it is up, records the selected index and runs the step.
int showAndRun(UTaskSelectDialog &dialog, std::function<void()> step)
{
    // -2 marks a step that never ran, so it cannot be confused with -1, which means nothing is
    // selected.
    int indexWhenShown = -2;
    // Waiting until no message box is open keeps a step from running while a warning is still
    // pending.
    when([&] { return dialog.isVisible() && !openMessageBox(); },
         [&] {
             indexWhenShown = dialog.currentItemIndex();
             step();
         });
    dialog.show();
    return indexWhenShown;
}

class TaggingTranslator : public QTranslator
{
public:
    // Every lookup returns "[context]source", so assertions can see which context each text was
    // translated in.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        return QString("[%1]%2").arg(context, sourceText);
    }
};

} // namespace

class TaskSelectDialog : public ::testing::Test
{
protected:
    ScopedWorkingFolder folder;
    // Constructed after the folder, so any config it reads comes from the temporary folder. The
    // dialog starts unbound; each test binds it as needed.
    AUTH_SET set{PRODUCT_INF("P", "e", "v"), exampleCatalogue()};
    UTaskSelectDialog dialog;

    void click(const char *name) { button(dialog, name)->click(); }
};

TEST_F(TaskSelectDialog, FormTextsSizeAndModality)
{
    EXPECT_EQ(dialog.objectName(), "UTaskSelectDialog");
    EXPECT_EQ(dialog.windowTitle(), "Dialog");
    EXPECT_EQ(dialog.size(), QSize(400, 300));
    EXPECT_EQ(dialog.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(button(dialog, "pushButton_accept")->text(), "Accept");
    EXPECT_EQ(button(dialog, "pushButton_cancel")->text(), "Cancel");
    EXPECT_EQ(button(dialog, "pushButton_Default")->text(), "Default");
    const struct
    {
        const char *name;
        const char *text;
    } labels[] = {{"label", "You should confirm the task type:"},
                  {"label_2", "Open as the selected task type."},
                  {"label_3", "Cancel the opening operation."},
                  {"label_4", "Open as the default project mode."}};
    for (const auto &l : labels)
        EXPECT_EQ(dialog.findChild<QLabel *>(l.name)->text(), l.text);

    // Each button stands in the label column beside the label that explains it.
    const auto *rows = dialog.findChild<QFormLayout *>("formLayout");
    ASSERT_NE(rows, nullptr);
    // Three rows, each with its button in the label role and the explaining label in the field
    // role.
    ASSERT_EQ(rows->rowCount(), 3);
    const char *pairs[][2] = {{"pushButton_accept", "label_2"},
                              {"pushButton_cancel", "label_3"},
                              {"pushButton_Default", "label_4"}};
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(rows->itemAt(row, QFormLayout::LabelRole)->widget(),
                  button(dialog, pairs[row][0]));
        EXPECT_EQ(rows->itemAt(row, QFormLayout::FieldRole)->widget(),
                  dialog.findChild<QLabel *>(pairs[row][1]));
    }
    // Before any set is bound, the combo and the description are empty.
    EXPECT_EQ(combo(dialog)->count(), 0);
    EXPECT_TRUE(dialog.findChild<QPlainTextEdit *>("plainTextEdit")->toPlainText().isEmpty());
}

TEST(TaskSelectDialogTranslation, TextsUseTheDialogsContext)
{
    TaggingTranslator translator;
    // Installed before the dialog is built, so the dialog's texts are looked up through this
    // translator.
    QCoreApplication::installTranslator(&translator);
    UTaskSelectDialog dialog;
    QString title;
    QString text;
    // The unbound dialog raises its warning on show. After OK is clicked, a nested when() closes
    // the dialog once the box is gone.
    when([] { return openMessageBox() != nullptr; },
         [&] {
             QMessageBox *box = openMessageBox();
             title = box->windowTitle();
             text = box->text();
             box->button(QMessageBox::Ok)->click();
             when([&] { return dialog.isVisible() && !openMessageBox(); }, [&] { dialog.close(); });
         });
    dialog.show();
    QCoreApplication::removeTranslator(&translator);

    // The texts keep their tagged values after the translator is removed, because they were set
    // while it was installed.
    EXPECT_EQ(dialog.windowTitle(), "[UTaskSelectDialog]Dialog");
    EXPECT_EQ(button(dialog, "pushButton_accept")->text(), "[UTaskSelectDialog]Accept");
    EXPECT_EQ(title, "[UTaskSelectDialog]Wrong Sets");
    EXPECT_EQ(text, "[UTaskSelectDialog]Please connect Basekit first.");
}

TEST_F(TaskSelectDialog, FirstShowSelectsNothingAndAcceptLeavesTheRecord)
{
    dialog.set(&set);
    // Only modes of exclusive groups are offered: a, b and c from G plus h from H, which makes 4.
    // Non-exclusive K is left out. Entries read product:translated group:translated mode.
    EXPECT_EQ(combo(dialog)->count(), 4);
    EXPECT_EQ(combo(dialog)->itemText(2), "P:Gt:ct");
    set.exclusive_group_set_mode("G", 1);

    // Even with G's record at 1, the first show selects nothing. Accepting with nothing selected
    // then closes the dialog, sets no current group or mode and leaves the record at 1.
    EXPECT_EQ(showAndRun(dialog, [&] { click("pushButton_accept"); }), -1);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(set.current_exclusive_group, "");
    EXPECT_EQ(set.current_inner_mode, "");
    EXPECT_EQ(set.exclusive_group_select("G"), 1);
}

TEST_F(TaskSelectDialog, DefaultAcceptsTheFirstModeAndTheNextShowPreselectsIt)
{
    dialog.set(&set);
    set.exclusive_group_set_mode("G", 2);
    // Default takes the first entry, mode "a" of G, and resets G's record from 2 to 0.
    showAndRun(dialog, [&] { click("pushButton_Default"); });
    EXPECT_EQ(set.current_exclusive_group, "G");
    EXPECT_EQ(set.current_inner_mode, "a");
    EXPECT_EQ(set.exclusive_group_select("G"), 0);

    // The next show preselects the accepted index 0.
    EXPECT_EQ(showAndRun(dialog, [&] { click("pushButton_cancel"); }), 0);
}

TEST_F(TaskSelectDialog, AcceptTakesTheSelectedModeAndCancelOrCloseChangeNothing)
{
    dialog.set(&set);
    showAndRun(dialog, [&] {
        combo(dialog)->setCurrentIndex(2);
        // currentItem pairs the raw code with the shown text.
        EXPECT_EQ(dialog.currentItem(), VStringPair("P:G:c", "P:Gt:ct"));
        click("pushButton_accept");
    });
    EXPECT_EQ(set.current_exclusive_group, "G");
    EXPECT_EQ(set.current_inner_mode, "c");
    EXPECT_EQ(set.exclusive_group_select("G"), 2);

    // Cancel after choosing index 3 changes nothing, so the following show still preselects 2.
    EXPECT_EQ(showAndRun(dialog,
                         [&] {
                             combo(dialog)->setCurrentIndex(3);
                             click("pushButton_cancel");
                         }),
              2);
    // Closing the window after choosing index 0 acts like cancel; H's record stays 0.
    EXPECT_EQ(showAndRun(dialog,
                         [&] {
                             combo(dialog)->setCurrentIndex(0);
                             dialog.close();
                         }),
              2);
    EXPECT_EQ(set.current_inner_mode, "c");
    EXPECT_EQ(set.exclusive_group_select("G"), 2);
    EXPECT_EQ(set.exclusive_group_select("H"), 0);
}

TEST_F(TaskSelectDialog, ResetOperationsChooseWhatIsOnOffer)
{
    dialog.set(&set);
    showAndRun(dialog, [&] {
        combo(dialog)->setCurrentIndex(1);
        click("pushButton_accept");
    });

    // The translated group name "Ht" narrows the combo to one entry, while availableModeItems
    // still lists all four.
    dialog.resetToExclusiveGroup("Ht");
    EXPECT_EQ(dialog.getSecondItems(dialog.availableModeItems()).size(), 4);
    ASSERT_EQ(combo(dialog)->count(), 1);
    EXPECT_EQ(combo(dialog)->itemText(0), "P:Ht:ht");
    EXPECT_EQ(showAndRun(dialog, [&] { click("pushButton_cancel"); }), -1);

    dialog.resetToExclusiveGroup("G");
    EXPECT_EQ(combo(dialog)->count(), 3);
    // Narrowed to G's three modes, the show preselects the accepted "b" at index 1.
    EXPECT_EQ(showAndRun(dialog, [&] { click("pushButton_cancel"); }), 1);

    dialog.resetToExclusiveGroup("nomatch");
    EXPECT_EQ(combo(dialog)->count(), 0);
    // With nothing on offer, Default is expected to leave the inner mode at "b" from the earlier
    // accept.
    showAndRun(dialog, [&] { click("pushButton_Default"); });
    EXPECT_EQ(set.current_inner_mode, "b");

    dialog.resetToProjectMode();
    EXPECT_EQ(combo(dialog)->count(), 4);
}

TEST_F(TaskSelectDialog, ModeCodeListsAndItemHelpers)
{
    dialog.set(&set);
    const VStringPairList items{{"one", "shared"}, {"two", "one"}, {"three", "shared"}};
    // Each code yields the first pair whose first or second element equals it, in code order, with
    // duplicates kept and unmatched codes dropped. So "one" matches pair 0 before the second
    // element of pair 1.
    EXPECT_EQ(dialog.availableModeItemsWithModeCodeList(items, {"one", "one", "x", "shared"}),
              (VStringPairList{{"one", "shared"}, {"one", "shared"}, {"one", "shared"}}));
    EXPECT_EQ(dialog.availableModeItemsWithModeCodeList(items, {"three", "two"}),
              (VStringPairList{{"three", "shared"}, {"two", "one"}}));
    // The one-argument form matches codes against the set's mode list, raw or translated, and
    // returns raw and shown pairs.
    EXPECT_EQ(dialog.availableModeItemsWithModeCodeList({"P:Ht:ht", "P:G:a", "none"}),
              (VStringPairList{{"P:H:h", "P:Ht:ht"}, {"P:G:a", "P:Gt:at"}}));
    EXPECT_EQ(dialog.getFirstItems(items), (QStringList{"one", "two", "three"}));
    EXPECT_EQ(dialog.getSecondItems(items), (QStringList{"shared", "one", "shared"}));
    EXPECT_EQ(dialog.availableModeItems(), set.currentModeList());
}

TEST_F(TaskSelectDialog, ItemsArriveThroughQueuedConnections)
{
    const VStringPairList list{{"P:X:y", "shown"}};
    // Succeeds only if setItems can be called by name with VStringPairList as a known argument
    // type.
    ASSERT_TRUE(QMetaObject::invokeMethod(&dialog, "setItems", Qt::QueuedConnection,
                                          Q_ARG(VStringPairList, list)));
    // Delivers the queued call, which fills the combo and selects its first entry.
    QCoreApplication::processEvents();
    ASSERT_EQ(combo(dialog)->count(), 1);
    EXPECT_EQ(combo(dialog)->itemText(0), "shown");
    EXPECT_EQ(dialog.currentItem(), list.first());
}

TEST_F(TaskSelectDialog, ColonInTheProductNameMakesAcceptAndDefaultOnlyClose)
{
    // With a colon in the product name, the test expects both default and accept to only close the
    // dialog, leaving the set's group and record untouched.
    AUTH_SET colon(PRODUCT_INF("P:1", "e", "v"), exampleCatalogue());
    dialog.set(&colon);
    showAndRun(dialog, [&] { click("pushButton_Default"); });
    showAndRun(dialog, [&] {
        combo(dialog)->setCurrentIndex(2);
        click("pushButton_accept");
    });
    EXPECT_EQ(colon.current_exclusive_group, "");
    EXPECT_EQ(colon.exclusive_group_select("G"), 0);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(TaskSelectDialog, UnboundDialogWarnsAndOffersNothing)
{
    dialog.set(&set);
    // Unbinding clears the combo, and every lookup and reset then offers nothing.
    dialog.set(nullptr);
    EXPECT_EQ(combo(dialog)->count(), 0);
    EXPECT_TRUE(dialog.availableModeItems().isEmpty());
    EXPECT_TRUE(dialog.availableModeItemsWithModeCodeList(QStringList{"P:G:a"}).isEmpty());
    dialog.resetToExclusiveGroup("G");
    dialog.resetToProjectMode();
    EXPECT_EQ(combo(dialog)->count(), 0);

    QString title;
    // Queued before showAndRun, so the warning that show raises is clicked away first; only then
    // does the step run, which closes the dialog via Default.
    when([] { return openMessageBox() != nullptr; },
         [&] {
             title = openMessageBox()->windowTitle();
             openMessageBox()->button(QMessageBox::Ok)->click();
         });
    EXPECT_EQ(showAndRun(dialog, [&] { click("pushButton_Default"); }), -1);
    EXPECT_EQ(title, "Wrong Sets");
    EXPECT_EQ(set.current_exclusive_group, "");
    EXPECT_FALSE(dialog.isVisible());

    UTaskSelectDialog neverBound;
    // On a never-bound dialog, operate(0) and operate(2) are expected to leave no current item and
    // the index at -1.
    neverBound.operate(0);
    neverBound.operate(2);
    EXPECT_EQ(neverBound.currentItem(), VStringPair());
    EXPECT_EQ(neverBound.currentItemIndex(), -1);
}
