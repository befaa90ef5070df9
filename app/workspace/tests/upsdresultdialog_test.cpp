#include "upsdresultdialog.h"

#include "modalboxcloser.h"
#include "ownmethods.h"

#include "basekithost.h"
#include "testframework.h"

#include <QAbstractAnimation>
#include <QApplication>
#include <QBarSet>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGraphicsEffect>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSplineSeries>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QValidator>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Reaches QObject's protected connection queries from outside the object.
struct SignalProbe : QObject
{
    using QObject::isSignalConnected;
    using QObject::receivers;
};

// Gives false for a signal the class does not declare, so a renamed signal fails the later
// `EXPECT_TRUE` rather than crashing.
bool isConnected(const QObject *sender, const char *signal)
{
    const QMetaObject *meta = sender->metaObject();
    // Normalizing lets callers write the signature with or without extra spaces or const
    // qualifiers.
    const int index = meta->indexOfSignal(QMetaObject::normalizedSignature(signal).constData());
    if (index < 0)
        return false;
    // The member pointer is named through `SignalProbe`, where the member is public, but its type
    // still refers to `QObject`, so it can be applied to any object.
    return (sender->*(&SignalProbe::isSignalConnected))(meta->method(index));
}

int receiverCount(const QObject *sender, const char *signal)
{
    // `receivers` expects the `SIGNAL()` form of the signature, as passed at the call site, and
    // counts every connection to that signal.
    return (sender->*(&SignalProbe::receivers))(signal);
}

// Runs an event loop, which also carries out deferred deletions, until `done`
// holds or the deadline passes; false on timeout.
template <typename Condition>
bool waitFor(Condition done, int deadlineMs = 5000)
{
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer poll;
    // Polls every 10 ms; the loop quits when the condition holds or when more than `deadlineMs`
    // has elapsed.
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || clock.elapsed() > deadlineMs)
            loop.quit();
    });
    poll.start(10);
    loop.exec();
    // Re-evaluates the condition after the loop, so a timeout gives false even though the loop has
    // ended.
    return done();
}

QVector<VConsoleWindow *> consoleWindows()
{
    QVector<VConsoleWindow *> found;
    // The console window is parentless, so it is found among the top-level widgets rather than
    // among the workspace's children.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *console = qobject_cast<VConsoleWindow *>(window))
            found.append(console);
    }
    return found;
}

QVector<QLabel *> toastLabels(QWidget *workspace)
{
    QVector<QLabel *> found;
    // Toasts are unnamed direct children of the workspace; this relies on every other direct child
    // label having an object name.
    for (QLabel *label : workspace->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (label->objectName().isEmpty())
            found.append(label);
    }
    return found;
}

// The workspace in a stand-in main window, bound to a framework on a test context,
// all in a fresh working folder.
struct WorkspaceFixture : ::testing::Test
{
    WorkspaceFixture()
    {
        // The folder member is declared first, so it exists before this body uses its path; it is
        // also destroyed last, after the framework and window are gone.
        previousFolder = QDir::currentPath();
        // Changing the current folder first makes every relative path the workspace uses, such as
        // the project folder, resolve inside the temporary folder.
        QDir::setCurrent(folder.path());
        framework = std::make_unique<TestFramework>();
        host = std::make_unique<QMainWindow>();
        host->setFixedSize(1080, 720);
        // Owned by the window through Qt parenting, so resetting `host` also destroys the
        // workspace.
        workspace = new UPSDResultDialog(host.get());
        host->setCentralWidget(workspace);
    }

    ~WorkspaceFixture() override
    {
        // The window, and with it the workspace, must go before the event loop runs, so that
        // deletions it triggers are carried out in that loop.
        host.reset();
        endEventLoop();
        QDir::setCurrent(previousFolder);
    }

    // What the program's shut-down does: the event loop ends, parentless windows go.
    static void endEventLoop()
    {
        // Queues a quit before entering the loop, so `exec` returns after processing what is
        // already pending.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QApplication::exec();
    }

    // Most tests need the workspace bound; the connection test calls this after first checking the
    // unbound state.
    void bind() { workspace->bindRunhub(&framework->runhub); }

    template <typename Widget>
    Widget *child(const char *name) const
    {
        // Searches recursively under the workspace; gives null when no widget has that name and
        // class.
        return workspace->findChild<Widget *>(QString::fromLatin1(name));
    }

    QTemporaryDir folder;
    QString previousFolder;
    std::unique_ptr<TestFramework> framework;
    std::unique_ptr<QMainWindow> host;
    UPSDResultDialog *workspace = nullptr;
};

using WorkspaceShell = WorkspaceFixture;
using WorkspaceSetUp = WorkspaceFixture;

} // namespace

// The meta-object's own signals and slots must appear exactly in this order; each overload, such
// as the five `setValueWithUnit` variants, is a separate entry, so renaming, reordering or
// removing one fails the test.
TEST(WorkspaceInterface, SignalsAndSlotsKeepTheirDeclaredOrder)
{
    const QStringList expected = {
        "emitWarning(QString,QWidget*)",
        "information(QString)",
        "startFitting()",
        "endAll()",
        "clear()",
        "run()",
        "setTargetRangeRand(double,double)",
        "setTargetRangeSm(double,double,Runhub*)",
        "refreshBarExperiment()",
        "max(QtCharts::QSplineSeries*)",
        "buttonTask(int)",
        "barChart(QString)",
        "splineChart(QString)",
        "barTable(QString)",
        "particle2DChart(QString)",
        "standardPSDStructure()",
        "tips(QString)",
        "informationPSD()",
        "informationPREP()",
        "infPSDListFromData()",
        "infRangesListFromData()",
        "infFromData(QString,QVector<QStringList>)",
        "isOverValue(QDoubleSpinBox*,QDoubleSpinBox*,QDoubleSpinBox*)",
        "tabPREPInf(int)",
        "tabInf(int)",
        "setValueWithUnit(QDoubleSpinBox*,QString,QStringList)",
        "setValueWithUnit(QDoubleSpinBox*,QStringList)",
        "setValueWithUnit(QDoubleSpinBox*,QString,double,QString)",
        "setValueWithUnit(QDoubleSpinBox*,double,QString)",
        "setValueWithUnit(QDoubleSpinBox*,double)",
        "valueSI(QString,QVector<QStringList>*)",
        "valueSI(QDoubleSpinBox*,QString)",
        "valueSI(QDoubleSpinBox*)",
        "refreshBarTableData(QVector<QDoubleSpinBox*>*,double,QVector<double>,QLineEdit*)",
        "setFittingParameters(Runhub*)",
        "treatThreadFitting()",
        "treatProgressFitting(int,int)",
        "reload(QString)",
        "shownVLineEditList()",
        "findVLineEdit(QString)",
        "saveImage(QString)",
        "getRangesCode(QVector<QStringList>)",
    };
    EXPECT_EQ(ownMethodSignatures(UPSDResultDialog::staticMetaObject), expected);
}

TEST_F(WorkspaceSetUp, ChartsStandOnTheirPagesWithTheirRangesTitlesAndGroups)
{
    bind();
    // `xMin` and `xMax` are not checked for bar charts, which are compared only on their Y range
    // and empty categories.
    struct Expected
    {
        const char *name;
        const char *page;
        QRect geometry;
        double xMin, xMax, yMin, yMax;
        QStringList groups;
    };
    // Ranges are those of the bound spin boxes, which the charts take at once.
    const QVector<Expected> curves = {
        {"PSD Frequency", "tab_PSD_smooth", {0, 40, 600, 400}, 0, 500, 0, 30000, {"Frequency"}},
        {"PSD Cumulated Frequency", "tab_PSD_accumulate", {0, 40, 600, 400}, 0, 500, 0, 1,
         {"Cumulated Frequency"}},
        {"PSD Numerical Frequency", "tab_PSD_Numeric", {0, 40, 600, 400}, 0, 500, 0, 120,
         {"Numerical Frequency"}},
        {"PREP Molten Pool Shape", "tab_MoltenPool", {0, 40, 600, 400}, -60, 60, -40, 0,
         {"Molten Pool Shape"}},
        {"PREP Vibration", "tab_vibration", {0, 40, 600, 400}, 0, 1200, 0, 4000,
         {"rotating", "vibration 1", "vibration 2", "vibration 3"}},
        {"Single Sieving", "tab_Sieving", {-10, 30, 600, 400}, 0, 400, 0, 30000,
         {"Original", "Up", "Down"}},
    };
    for (const Expected &e : curves) {
        SCOPED_TRACE(e.name);
        VSplineChart *chart = workspace->splineChart(QString::fromLatin1(e.name));
        ASSERT_EQ(chart->name(), QString::fromLatin1(e.name));
        EXPECT_EQ(chart->parentWidget()->objectName(), QString::fromLatin1(e.page));
        // Expected rectangles are relative to the page; the single sieving chart sits 10 px left
        // of the page edge.
        EXPECT_EQ(chart->geometry(), e.geometry);
        EXPECT_DOUBLE_EQ(chart->rangeX().first, e.xMin);
        EXPECT_DOUBLE_EQ(chart->rangeX().second, e.xMax);
        EXPECT_DOUBLE_EQ(chart->rangeY().first, e.yMin);
        EXPECT_DOUBLE_EQ(chart->rangeY().second, e.yMax);
        EXPECT_EQ(chart->groupNames(), e.groups);
        // Binding creates the groups, but none of them holds any points yet.
        for (const QString &group : e.groups)
            EXPECT_TRUE(chart->points(group).isEmpty());
    }

    const QVector<Expected> bars = {
        {"PSD Sieving", "tab_PSD_bar", {0, 40, 600, 400}, 0, 0, 0, 100,
         {"Simulation", "Experiment"}},
        {"PSD Sieving Fitting", "tab_PSDFitting", {0, 40, 600, 400}, 0, 0, 0, 100,
         {"Target", "Simulation"}},
    };
    for (const Expected &e : bars) {
        SCOPED_TRACE(e.name);
        VBarChart *chart = workspace->barChart(QString::fromLatin1(e.name));
        ASSERT_EQ(chart->name(), QString::fromLatin1(e.name));
        EXPECT_EQ(chart->parentWidget()->objectName(), QString::fromLatin1(e.page));
        EXPECT_EQ(chart->geometry(), e.geometry);
        EXPECT_DOUBLE_EQ(chart->rangeY().first, e.yMin);
        EXPECT_DOUBLE_EQ(chart->rangeY().second, e.yMax);
        EXPECT_EQ(chart->groupNames(), e.groups);
        EXPECT_TRUE(chart->categories().isEmpty());
    }
}

TEST_F(WorkspaceSetUp, AxisTitlesAndTicksAreSetPerChart)
{
    bind();
    VBarChart *bars = workspace->barChart(QStringLiteral("PSD Sieving"));
    EXPECT_EQ(bars->axisX()->titleText(), QStringLiteral("diameter (um)"));
    EXPECT_EQ(bars->axisY()->titleText(), QStringLiteral("fraction %"));
    EXPECT_EQ(bars->axisY()->tickCount(), 6);

    VSplineChart *pool = workspace->splineChart(QStringLiteral("PREP Molten Pool Shape"));
    EXPECT_EQ(pool->axisX()->titleText(), QStringLiteral("radius (mm)"));
    EXPECT_EQ(pool->axisY()->titleText(), QStringLiteral("depth (mm)"));
    // 6 major intervals of 10 minor ones along X, 4 of 5 along Y.
    EXPECT_EQ(pool->valueAxisX()->tickCount(), 7);
    EXPECT_EQ(pool->valueAxisX()->minorTickCount(), 9);
    EXPECT_EQ(pool->axisY()->tickCount(), 5);
    EXPECT_EQ(pool->axisY()->minorTickCount(), 4);

    VSplineChart *cumulated = workspace->splineChart(QStringLiteral("PSD Cumulated Frequency"));
    EXPECT_EQ(cumulated->axisY()->titleText(), QStringLiteral("cumulated frequency"));
    VSplineChart *sieving = workspace->splineChart(QStringLiteral("Single Sieving"));
    EXPECT_EQ(sieving->axisX()->titleText(), QStringLiteral("Diameter (um)"));
    EXPECT_EQ(sieving->axisY()->titleText(), QStringLiteral("Frequency"));
}

TEST_F(WorkspaceSetUp, BoundControlsSteerTheirCharts)
{
    bind();
    // Both bar charts follow the ranges page's controls.
    child<QDoubleSpinBox>("doubleSpinBox_bar_y_1")->setValue(60);
    EXPECT_DOUBLE_EQ(workspace->barChart(QStringLiteral("PSD Sieving"))->rangeY().second, 60);
    EXPECT_DOUBLE_EQ(workspace->barChart(QStringLiteral("PSD Sieving Fitting"))->rangeY().second,
                     60);
    child<QCheckBox>("checkBox_fig_bar_axisX")->setChecked(false);
    EXPECT_FALSE(workspace->barChart(QStringLiteral("PSD Sieving Fitting"))->axisX()->isVisible());

    child<QDoubleSpinBox>("doubleSpinBox_singleSieving_range_max")->setValue(250);
    EXPECT_DOUBLE_EQ(workspace->splineChart(QStringLiteral("Single Sieving"))->rangeX().second,
                     250);
    child<QCheckBox>("checkBox_fig_N_axisYTitle")->setChecked(true);
    EXPECT_TRUE(
        workspace->splineChart(QStringLiteral("PSD Numerical Frequency"))->axisY()->isTitleVisible());
}

// A name that does not match exactly gives the first chart registered of that kind. Matching is
// case-sensitive and whole-name only: the lower-case name falls back to "PSD Sieving", and
// "Sieving" falls back to "PSD Frequency".
TEST_F(WorkspaceSetUp, LookupsFallBackToTheFirstWidgetOfTheirRegistry)
{
    bind();
    EXPECT_EQ(workspace->barChart(QStringLiteral("PSD Sieving Fitting"))->name(),
              QStringLiteral("PSD Sieving Fitting"));
    EXPECT_EQ(workspace->barChart(QStringLiteral("psd sieving fitting"))->name(),
              QStringLiteral("PSD Sieving"));
    EXPECT_EQ(workspace->splineChart(QStringLiteral("Sieving"))->name(),
              QStringLiteral("PSD Frequency"));
    EXPECT_EQ(workspace->barTable(QStringLiteral("Fitting Table"))->name(),
              QStringLiteral("Fitting Table"));
    // An empty name also falls back to the first registered table.
    EXPECT_EQ(workspace->barTable(QString())->name(), QStringLiteral("Bar Table"));
    EXPECT_EQ(workspace->particle2DChart(QStringLiteral("none"))->name(),
              QStringLiteral("Full Range Scale"));
}

TEST_F(WorkspaceSetUp, BarTablesStandUnderTheirChartsAndWriteTheirBarSets)
{
    bind();
    struct Expected
    {
        const char *name;
        const char *page;
        QRect geometry;
        QString secondRow;
        const char *chart;
        QString group;
    };
    const QVector<Expected> tables = {
        {"Bar Table", "tab_PSD", {0, 540, 1040, 110}, "Experiment", "PSD Sieving", "Experiment"},
        {"Fitting Table", "tab_PSDFitting", {10, 460, 1030, 110}, "Target",
         "PSD Sieving Fitting", "Target"},
    };
    for (const Expected &e : tables) {
        SCOPED_TRACE(e.name);
        VBarTable *table = workspace->barTable(QString::fromLatin1(e.name));
        ASSERT_EQ(table->name(), QString::fromLatin1(e.name));
        EXPECT_EQ(table->parentWidget()->objectName(), QString::fromLatin1(e.page));
        EXPECT_EQ(table->geometry(), e.geometry);
        // Both tables have ten columns; row 0 holds the simulation values and row 1 holds editable
        // spin boxes.
        EXPECT_EQ(table->columnCount(), 10);
        EXPECT_EQ(table->rowCount(), 2);
        EXPECT_EQ(table->columnWidth(0), 120);
        EXPECT_EQ(table->rowHeight(1), 30);
        EXPECT_EQ(table->verticalHeaderItem(0)->text(), QStringLiteral("Simulation"));
        EXPECT_EQ(table->verticalHeaderItem(1)->text(), e.secondRow);

        // The spin box in row 1, column 2, feeds bar 2 of the chart group named in the table, once
        // editing finishes.
        auto *box = qobject_cast<QDoubleSpinBox *>(table->cellWidget(1, 2));
        ASSERT_NE(box, nullptr);
        box->setValue(42);
        // Setting the value alone is not expected to update the chart; the test emits
        // `editingFinished` to trigger the write.
        emit box->editingFinished();
        const QVector<double> bars =
            workspace->barChart(QString::fromLatin1(e.chart))->values(e.group);
        ASSERT_EQ(bars.size(), 10);
        EXPECT_DOUBLE_EQ(bars.at(2), 42.0);
        // Bars whose boxes were not edited stay at 0.
        EXPECT_DOUBLE_EQ(bars.at(0), 0.0);
    }
}

TEST_F(WorkspaceSetUp, ParticleChartIsASquareOf2500MicrometresOnTheViewPage)
{
    bind();
    VParticle2DChart *chart = workspace->particle2DChart(QStringLiteral("Full Range Scale"));
    ASSERT_EQ(chart->name(), QStringLiteral("Full Range Scale"));
    EXPECT_EQ(chart->parentWidget()->objectName(), QStringLiteral("tab_2DPacking"));
    EXPECT_EQ(chart->geometry(), QRect(0, 40, 500, 500));
    // 2500 equals the 500 px side times the ratio of 5.
    EXPECT_DOUBLE_EQ(chart->ratio(), 5.0);
    EXPECT_DOUBLE_EQ(chart->realRecShapeUM().width(), 2500.0);
    EXPECT_DOUBLE_EQ(chart->realRecShapeUM().height(), 2500.0);
    EXPECT_EQ(chart->styleSheet(), QStringLiteral("background-color: white;"));
}

TEST_F(WorkspaceSetUp, TaskButtonsCarryTheirIds)
{
    bind();
    const QVector<QPair<int, const char *>> ids = {
        {10, "toolButton_Sm_cal"},
        {11, "toolButton_rand_cal"},
        {20, "toolButton_change_calculate"},
        {21, "toolButton_change_match"},
        {22, "toolButton_molten_pool_cal"},
        {23, "toolButton_soften"},
        {24, "toolButton_fitting_calculate"},
        {25, "toolButton_fitting_stop"},
        {26, "toolButton_vibration_cal"},
        {27, "toolButton_2DView_cal"},
        {28, "toolButton_singleSieving_cal"},
        {30, "pushButton_save_0"},
        {31, "pushButton_save_1"},
        {32, "pushButton_save_2"},
        {33, "pushButton_save_3"},
        {40, "pushButton_load_0"},
        {41, "pushButton_load_1"},
        {42, "pushButton_load_2"},
        {43, "pushButton_load_3"},
        {50, "pushButton_keypoint_0"},
        {51, "pushButton_keypoint_1"},
        {52, "pushButton_keypoint_2"},
        {53, "pushButton_keypoint_3"},
        {60, "pushButton_run"},
        {61, "pushButton_new"},
        {100, "pushButton_save_bar"},
        {101, "pushButton_save_f"},
        {102, "pushButton_save_acf"},
        {103, "pushButton_save_N"},
        {104, "pushButton_save_pool"},
        {107, "pushButton_save_vib"},
        {108, "pushButton_save_2DView"},
        {109, "pushButton_save_singleSieving"},
        {200, "pushButton_copy_bar"},
        {201, "pushButton_copy_f"},
        {202, "pushButton_copy_acf"},
        {203, "pushButton_copy_N"},
        {204, "pushButton_copy_pool"},
        {207, "pushButton_copy_vib"},
        {208, "pushButton_copy_2DView"},
        {209, "pushButton_copy_singleSieving"},
        {300, "pushButton_reset_peak"},
    };
    // Exactly one button group is a direct child of the workspace; `findChild` in the connection
    // test relies on that.
    const auto groups = workspace->findChildren<QButtonGroup *>(QString(),
                                                                Qt::FindDirectChildrenOnly);
    ASSERT_EQ(groups.size(), 1);
    QButtonGroup *group = groups.first();
    // The group holds exactly the 42 buttons listed; ids 105, 106, 205 and 206 are left
    // unassigned.
    EXPECT_EQ(group->buttons().size(), ids.size());
    for (const auto &entry : ids) {
        SCOPED_TRACE(entry.second);
        ASSERT_NE(group->button(entry.first), nullptr);
        EXPECT_EQ(group->button(entry.first)->objectName(), QString::fromLatin1(entry.second));
    }
    for (int unused : {105, 106, 205, 206})
        EXPECT_EQ(group->button(unused), nullptr);
    // This second run button is kept out of the group; it has a direct `clicked` connection
    // instead, as the connection test shows.
    EXPECT_FALSE(group->buttons().contains(child<QPushButton>("pushButton_run_2")));

    QSignalSpy clicked(group, &QButtonGroup::idClicked);
    // A real click goes through the group and reports the button's id.
    child<QPushButton>("pushButton_reset_peak")->click();
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_EQ(clicked.first().first().toInt(), 300);
}

TEST_F(WorkspaceSetUp, ResultFieldsAreReadOnlyAndCombosAreFilled)
{
    bind();
    // Result and time fields become read-only only after binding; in the form alone they are
    // editable.
    for (const char *name : {"lineEdit_error_S_E", "lineEdit_range_fraction", "lineEdit_range_Sm",
                             "lineEdit_project_time"})
        EXPECT_TRUE(child<QLineEdit>(name)->isReadOnly()) << name;
    for (const char *name :
         {"plainTextEdit_sm_range", "plainTextEdit_rand_range", "plainTextEdit_PSD_Inf"})
        EXPECT_TRUE(child<QPlainTextEdit>(name)->isReadOnly()) << name;
    EXPECT_FALSE(child<QPlainTextEdit>("plainTextEdit_PSD_peaks")->isReadOnly());
    EXPECT_FALSE(child<QLineEdit>("lineEdit_project_ID")->isReadOnly());

    auto itemsOf = [](QComboBox *box) {
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        return items;
    };
    QStringList processors;
    // One entry per logical processor, numbered from 1; the assertion below keeps a zero count
    // from turning the comparison into empty against empty.
    for (int i = 1; i <= BasekitHost::logicalProcessorCount(); ++i)
        processors << QString::number(i);
    ASSERT_FALSE(processors.isEmpty());
    auto *cpu = child<QComboBox>("comboBox_cpu_logic");
    EXPECT_EQ(itemsOf(cpu), processors);
    EXPECT_EQ(cpu->currentIndex(), 0);
    auto *count = child<QComboBox>("comboBox_peak_count");
    EXPECT_EQ(itemsOf(count), QStringList({"1", "2"}));
    EXPECT_EQ(count->currentIndex(), 0);
    auto *kind = child<QComboBox>("comboBox_peak_mode");
    EXPECT_EQ(itemsOf(kind), QStringList({"Rosin-Rammler", "Normal", "Log-Normal"}));
    EXPECT_EQ(kind->currentIndex(), 0);
}

TEST_F(WorkspaceSetUp, ProjectIdTakesExactlyEightDigits)
{
    bind();
    const QValidator *validator = child<QLineEdit>("lineEdit_project_ID")->validator();
    ASSERT_NE(validator, nullptr);
    // The validator is parented to the line edit, which therefore owns and deletes it.
    EXPECT_EQ(validator->parent(), child<QLineEdit>("lineEdit_project_ID"));
    // Exactly eight digits are accepted; fewer digits are Intermediate, so typing can continue.
    // More than eight, or any letter or space, is Invalid.
    const QVector<QPair<QString, QValidator::State>> cases = {
        {"12345678", QValidator::Acceptable},
        {"00000000", QValidator::Acceptable},
        {"1234", QValidator::Intermediate},
        {"123456789", QValidator::Invalid},
        {"1234567a", QValidator::Invalid},
        {"1234 5678", QValidator::Invalid},
    };
    for (const auto &c : cases) {
        QString text = c.first;
        int position = 0;
        EXPECT_EQ(validator->validate(text, position), c.second) << c.first.toStdString();
    }
}

TEST_F(WorkspaceSetUp, ConsoleIsHiddenParentlessAndClosesWithoutQuestion)
{
    bind();
    const QVector<VConsoleWindow *> consoles = consoleWindows();
    ASSERT_EQ(consoles.size(), 1);
    VConsoleWindow *console = consoles.first();
    // Parentless, so it is neither a child of the workspace nor destroyed with it.
    EXPECT_EQ(console->parent(), nullptr);
    EXPECT_TRUE(console->isHidden());
    EXPECT_FALSE(console->confirmClose);
    // Without `WA_QuitOnClose`, the console does not count as a window that keeps the application
    // running.
    EXPECT_FALSE(console->testAttribute(Qt::WA_QuitOnClose));

    // Its life is not the workspace's.
    host.reset();
    EXPECT_EQ(consoleWindows().size(), 1);
}

TEST_F(WorkspaceSetUp, ShownConsoleDoesNotKeepTheProgramRunning)
{
    bind();
    host->show();
    // `QPointer` becomes null once the console is deleted; that is how the test observes its
    // destruction.
    QPointer<VConsoleWindow> console = consoleWindows().value(0);
    ASSERT_FALSE(console.isNull());
    console->show();

    bool timedOut = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    // Safety net: if closing the host does not end the loop within 5 s, the loop is quit here and
    // `timedOut` fails the test.
    QObject::connect(&deadline, &QTimer::timeout, [&timedOut] {
        timedOut = true;
        QCoreApplication::quit();
    });
    deadline.start(5000);
    // Closing the last window that counts for quitting ends `exec`; the console must be gone by
    // then.
    QTimer::singleShot(0, host.get(), &QWidget::close);
    QApplication::exec();
    EXPECT_FALSE(timedOut);
    EXPECT_TRUE(console.isNull());
}

TEST_F(WorkspaceSetUp, HundredValueLineEditsLieInTheScrollContent)
{
    bind();
    auto *content = child<QWidget>("scrollAreaWidgetContents");
    const auto edits = content->findChildren<VLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(edits.size(), 100);
    int inside = 0;
    for (int i = 0; i < edits.size(); ++i) {
        // Edit i is at y = 30 + 40 i, so edit 99 is at 3990, well below the 2000 px content
        // height.
        EXPECT_EQ(edits.at(i)->geometry(), QRect(30, 30 + 40 * i, 600, 30)) << i;
        EXPECT_FALSE(edits.at(i)->isHidden());
        // An edit lies fully inside the 740 x 2000 area while 30 + 40 i + 30 <= 2000, that is for
        // i from 0 to 48, which makes 49 edits.
        if (QRect(0, 0, 740, 2000).contains(edits.at(i)->geometry()))
            ++inside;
    }
    EXPECT_EQ(edits.last()->y(), 3990);
    EXPECT_EQ(inside, 49);
    // The shown list has the same edits in the same order as the content's direct children.
    EXPECT_EQ(workspace->shownVLineEditList().toList(), edits);
}

TEST_F(WorkspaceSetUp, ValueLineEditsAreFoundByKeyNameAmongTheShownOnes)
{
    bind();
    QVector<VLineEdit *> edits = workspace->shownVLineEditList();
    edits[3]->setName(QStringLiteral("rotating_speed"));
    edits[7]->setName(QStringLiteral("bar_diameter"));
    // Lookup matches the exact name among shown edits only.
    EXPECT_EQ(workspace->findVLineEdit(QStringLiteral("rotating_speed")), edits[3]);

    edits[7]->hide();
    EXPECT_EQ(workspace->shownVLineEditList().size(), 99);
    for (const char *missing : {"bar_diameter", "Rotating_speed"}) {
        // A miss gives a new parentless edit with an empty name, which the caller owns; hiding
        // edit 7 makes its name miss, and a different capital letter misses as well.
        std::unique_ptr<VLineEdit> fresh(workspace->findVLineEdit(QString::fromLatin1(missing)));
        EXPECT_EQ(fresh->parent(), nullptr) << missing;
        EXPECT_TRUE(fresh->name().isEmpty()) << missing;
    }
}

TEST_F(WorkspaceShell, BindingMakesTheSevenConnections)
{
    auto *tabs = child<QTabWidget>("tabWidget");
    auto *prepTabs = child<QTabWidget>("tabWidget_PREP");
    auto *ranges = child<QWidget>("widget_ranges");
    auto *runButton = child<QPushButton>("pushButton_run_2");
    // Before binding, none of these signals has any receiver.
    EXPECT_FALSE(isConnected(prepTabs, "currentChanged(int)"));
    EXPECT_FALSE(isConnected(tabs, "currentChanged(int)"));
    EXPECT_FALSE(isConnected(ranges, "sendData(QVector<QStringList>)"));
    EXPECT_FALSE(isConnected(runButton, "clicked()"));

    bind();
    VBarTable *table = workspace->barTable(QStringLiteral("Bar Table"));
    // The table's own bar-set update and the workspace's handler.
    EXPECT_EQ(receiverCount(table, SIGNAL(refreshData())), 2);
    EXPECT_TRUE(isConnected(workspace->findChild<QButtonGroup *>(), "buttonClicked(int)"));
    EXPECT_TRUE(isConnected(prepTabs, "currentChanged(int)"));
    EXPECT_TRUE(isConnected(tabs, "currentChanged(int)"));
    EXPECT_TRUE(isConnected(ranges, "sendData(QVector<QStringList>)"));
    EXPECT_TRUE(isConnected(runButton, "clicked()"));

    // Row 0 at 50, 30, 20 % against 40, 30, 30 % weighs to 5 + 0 + 2.
    table->setRowData(0, {0.5, 0.3, 0.2}, 100.0);
    table->showColumns(3);
    const QVector<double> typed = {40, 30, 30};
    for (int i = 0; i < typed.size(); ++i)
        qobject_cast<QDoubleSpinBox *>(table->cellWidget(1, i))->setValue(typed.at(i));
    emit qobject_cast<QDoubleSpinBox *>(table->cellWidget(1, 0))->editingFinished();
    // Finishing an edit in row 1 recomputes the deviation and writes it, as an integer text, into
    // the error field.
    EXPECT_EQ(child<QLineEdit>("lineEdit_error_S_E")->text(), QStringLiteral("7"));
}

TEST_F(WorkspaceShell, FirstShowRemovesTwoPagesAndHidesFourButtons)
{
    bind();
    auto *tabs = child<QTabWidget>("tabWidget");
    // Selecting a later page before showing checks that the first show resets the current page to
    // 0.
    tabs->setCurrentIndex(4);
    host->show();
    // The page removal and button hiding happen once the workspace becomes visible, so the test
    // waits for that.
    ASSERT_TRUE(waitFor([&] { return workspace->isVisible(); }));

    auto tabTexts = [tabs] {
        QStringList texts;
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
        return texts;
    };
    const QStringList visible = {"Size Distribution", "Virtual Analysis", "Ranges"};
    EXPECT_EQ(tabTexts(), visible);
    EXPECT_EQ(tabs->currentIndex(), 0);
    for (const char *name :
         {"pushButton_load_0", "pushButton_save_0", "pushButton_load_2", "pushButton_save_2"})
        EXPECT_TRUE(child<QPushButton>(name)->isHidden()) << name;
    EXPECT_FALSE(child<QPushButton>("pushButton_keypoint_0")->isHidden());
    // The removed pages live on with what was built on them.
    ASSERT_NE(child<QWidget>("tab_PREP"), nullptr);
    EXPECT_EQ(workspace->barTable(QStringLiteral("Fitting Table"))->parentWidget(),
              child<QWidget>("tab_PSDFitting"));

    // A second show does not remove any more pages.
    host->hide();
    host->show();
    EXPECT_EQ(tabTexts(), visible);
}

TEST_F(WorkspaceShell, ClosingAsksAndOnlyYesCloses)
{
    bind();
    host->show();
    const QString text = QStringLiteral(
        "Your current project will be lost if not saved. Do you still want to quit the task?");
    {
        // Answers the next message box with No and records its title and text; closing is then
        // refused and the workspace stays visible.
        ModalBoxCloser closer(1, QMessageBox::No);
        EXPECT_FALSE(workspace->close());
        ASSERT_EQ(closer.boxes().size(), 1);
        EXPECT_EQ(closer.boxes().first().title, QStringLiteral("Warning"));
        EXPECT_EQ(closer.boxes().first().text, text);
        EXPECT_TRUE(workspace->isVisible());
    }
    {
        // Only a Yes answer lets the close go through.
        ModalBoxCloser closer(1, QMessageBox::Yes);
        EXPECT_TRUE(workspace->close());
        EXPECT_EQ(closer.boxes().size(), 1);
        EXPECT_FALSE(workspace->isVisible());
    }
}

TEST_F(WorkspaceShell, LanguageChangeRestoresTheFormTextsButNotTheCharts)
{
    bind();
    auto *information = child<QPlainTextEdit>("plainTextEdit_PSD_Inf");
    auto *peaks = child<QPlainTextEdit>("plainTextEdit_PSD_peaks");
    auto *error = child<QLineEdit>("lineEdit_error_S_E");
    information->setPlainText(QStringLiteral("computed"));
    peaks->setPlainText(QStringLiteral("1,0,5e-05,3"));
    error->setText(QStringLiteral("7"));

    // A language-change event reruns the form's texts: the information box gets its default text
    // back, and the peaks and error fields are emptied.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(workspace, &change);

    EXPECT_EQ(information->toPlainText(),
              QStringLiteral("If you can see this, you should set the calculation parameters "
                             "first."));
    EXPECT_TRUE(peaks->toPlainText().isEmpty());
    EXPECT_TRUE(error->text().isEmpty());
    // Charts built during binding survive and are still found by their names.
    EXPECT_EQ(workspace->splineChart(QStringLiteral("PSD Frequency"))->name(),
              QStringLiteral("PSD Frequency"));
}

TEST_F(WorkspaceShell, TranslatedTitlesDoNotMisleadTheLookups)
{
    // Writes a translation source for the workspace context, then compiles it with the Qt release
    // tool into a binary catalogue that `QTranslator` can load.
    const QString sources = folder.filePath(QStringLiteral("titles.ts"));
    QFile ts(sources);
    ASSERT_TRUE(ts.open(QIODevice::WriteOnly | QIODevice::Text));
    ts.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
             "<TS version=\"2.1\" language=\"de\"><context><name>UPSDResultDialog</name>\n");
    for (const char *text : {"PSD Sieving Fitting", "PSD Frequency", "Experiment", "diameter"}) {
        ts.write("<message><source>");
        ts.write(text);
        ts.write("</source><translation>Übersetzt</translation></message>\n");
    }
    ts.write("</context></TS>\n");
    ts.close();
    const QString compiled = folder.filePath(QStringLiteral("titles.qm"));
    QProcess lrelease;
    lrelease.start(QStringLiteral("/usr/lib/qt5/bin/lrelease"),
                   {QStringLiteral("-silent"), sources, QStringLiteral("-qm"), compiled});
    // The test needs the release tool to finish within 30 s with exit code 0; otherwise it stops
    // here.
    ASSERT_TRUE(lrelease.waitForFinished(30000));
    ASSERT_EQ(lrelease.exitCode(), 0);
    QTranslator translator;
    ASSERT_TRUE(translator.load(compiled));
    QCoreApplication::installTranslator(&translator);
    // Only texts fetched during binding pass through the translator, because it is removed right
    // afterwards.
    bind();
    QCoreApplication::removeTranslator(&translator);

    // The translator works: the axis title went through it.
    EXPECT_EQ(workspace->barChart(QStringLiteral("PSD Sieving"))->axisX()->titleText(),
              QStringLiteral("Übersetzt (um)"));
    // Although these names have translations, names and group names keep their source text, so
    // lookups by English name still work.
    EXPECT_EQ(workspace->barChart(QStringLiteral("PSD Sieving Fitting"))->name(),
              QStringLiteral("PSD Sieving Fitting"));
    EXPECT_EQ(workspace->splineChart(QStringLiteral("PSD Frequency"))->name(),
              QStringLiteral("PSD Frequency"));
    EXPECT_EQ(workspace->barChart(QStringLiteral("PSD Sieving"))->groupNames(),
              QStringList({"Simulation", "Experiment"}));
}

TEST_F(WorkspaceShell, ToastShowsPlainTextAtTheLowerRightAndGoesAfterItsFade)
{
    bind();
    host->show();
    QSignalSpy told(workspace, &UPSDResultDialog::information);
    // Each call emits `information` with the message and adds a separate toast label.
    workspace->tips(QStringLiteral("<b>first</b>"));
    workspace->tips(QStringLiteral("second"));

    ASSERT_EQ(told.size(), 2);
    EXPECT_EQ(told.at(0).first().toString(), QStringLiteral("<b>first</b>"));
    const QVector<QLabel *> labels = toastLabels(workspace);
    ASSERT_EQ(labels.size(), 2);
    QLabel *first = labels.at(0);
    EXPECT_EQ(first->text(), QStringLiteral("<b>first</b>"));
    // Plain text format shows the markup literally instead of rendering it.
    EXPECT_EQ(first->textFormat(), Qt::PlainText);
    // 5 px from the right and bottom edges of the 1080 x 720 workspace.
    EXPECT_EQ(first->geometry(), QRect(475, 685, 600, 30));
    EXPECT_EQ(first->styleSheet(),
              QStringLiteral("background-color:rgb(120,120,120);color:white;border-radius:4px"));
    EXPECT_EQ(first->alignment(), Qt::AlignCenter);
    EXPECT_TRUE(first->isVisible());
    // The fade is carried by a graphics effect whose opacity is animated.
    EXPECT_NE(first->graphicsEffect(), nullptr);
    // The newer toast lies above the older one.
    EXPECT_EQ(labels.at(1)->text(), QStringLiteral("second"));
    // Later children are drawn above earlier ones.
    EXPECT_GT(workspace->children().indexOf(labels.at(1)),
              workspace->children().indexOf(first));

    QPointer<QLabel> firstLabel = first;
    QPointer<QGraphicsEffect> firstEffect = first->graphicsEffect();
    auto *fade = first->findChild<QPropertyAnimation *>();
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->duration(), 5000);
    EXPECT_EQ(fade->propertyName(), QByteArray("opacity"));
    EXPECT_DOUBLE_EQ(fade->startValue().toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(fade->endValue().toDouble(), 0.0);
    // Jumping to the end finishes the animation; the label and its effect are then deleted in a
    // later event-loop pass, so the test waits for that.
    fade->setCurrentTime(fade->duration());
    ASSERT_TRUE(waitFor([&] { return firstLabel.isNull(); }));
    EXPECT_TRUE(firstEffect.isNull());
    EXPECT_EQ(toastLabels(workspace).size(), 1);
}

TEST_F(WorkspaceShell, ReloadOnlyTellsThePath)
{
    bind();
    QSignalSpy told(workspace, &UPSDResultDialog::information);
    // No file is read: the call only emits the path with a fixed prefix.
    workspace->reload(QStringLiteral("Project/12345678.project"));
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told.first().first().toString(),
              QStringLiteral("Reload Project Project/12345678.project"));
}

TEST_F(WorkspaceShell, SmallAccessorsGiveTheirValues)
{
    // Before binding there is no runhub.
    EXPECT_EQ(workspace->runhub(), nullptr);
    bind();
    EXPECT_EQ(workspace->runhub(), &framework->runhub);
    EXPECT_EQ(workspace->peakParametersEdit(), child<QPlainTextEdit>("plainTextEdit_PSD_peaks"));
    // The project folder is a path under the current folder and is not created by binding or by
    // this call.
    EXPECT_EQ(workspace->projectDirPath(), QDir::currentPath() + QStringLiteral("/Project"));
    EXPECT_FALSE(QDir(workspace->projectDirPath()).exists());
    EXPECT_TRUE(workspace->standardPSDStructure().isEmpty());
    // Current local time as "yyyy-MM-dd HH:mm:ss", checked only by shape.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$"))
                    .match(workspace->currentTimeText())
                    .hasMatch());
    EXPECT_EQ(workspace->size(), QSize(1080, 720));
    EXPECT_EQ(workspace->minimumSize(), QSize(1080, 720));
    // The size is fixed: minimum and maximum equal the 1080 x 720 size.
    EXPECT_EQ(workspace->maximumSize(), QSize(1080, 720));
}

TEST_F(WorkspaceShell, MaxTakesTheFirstHighestPointAboveZero)
{
    struct Case
    {
        QVector<QPointF> points;
        QPointF expected;
    };
    // Ties keep the earlier point ({2,5} rather than {3,5}); a point at exactly 0 does not count,
    // and when no point is above 0, or the list is empty, the result is (0,0).
    const QVector<Case> cases = {
        {{{1, 2}, {2, 5}, {3, 5}}, {2, 5}},
        {{{1, -1}, {2, -3}}, {0, 0}},
        {{}, {0, 0}},
        {{{4, 0}, {5, 0.5}, {6, 0.25}}, {5, 0.5}},
    };
    for (const Case &c : cases) {
        QtCharts::QSplineSeries series;
        series.replace(c.points);
        const QPointF highest = workspace->max(&series);
        EXPECT_DOUBLE_EQ(highest.x(), c.expected.x());
        EXPECT_DOUBLE_EQ(highest.y(), c.expected.y());
    }
    // A null series also gives (0,0).
    const QPointF none = workspace->max(nullptr);
    EXPECT_DOUBLE_EQ(none.x(), 0.0);
    EXPECT_DOUBLE_EQ(none.y(), 0.0);
}

TEST_F(WorkspaceShell, IsOverValueIncludesBothEnds)
{
    QDoubleSpinBox target, minimum, maximum;
    minimum.setValue(5);
    maximum.setValue(10);
    // With bounds 5 and 10, both ends count as inside; 4.99 and 10.01 are over.
    for (const auto &c : QVector<QPair<double, bool>>{
             {5, false}, {10, false}, {7.5, false}, {4.99, true}, {10.01, true}}) {
        target.setValue(c.first);
        EXPECT_EQ(workspace->isOverValue(&target, &minimum, &maximum), c.second) << c.first;
    }
    // Any null argument gives false.
    EXPECT_FALSE(workspace->isOverValue(nullptr, &minimum, &maximum));
    EXPECT_FALSE(workspace->isOverValue(&target, nullptr, &maximum));
    EXPECT_FALSE(workspace->isOverValue(&target, &minimum, nullptr));
}

TEST_F(WorkspaceShell, RefreshBarTableDataWeighsTheDeviationSafely)
{
    QDoubleSpinBox ten, twenty;
    ten.setValue(10);
    twenty.setValue(20);
    QVector<QDoubleSpinBox *> group = {&ten, &twenty};
    QLineEdit error;

    // 10 x |10 - 10| / 100 + 20 x |30 - 20| / 100
    workspace->refreshBarTableData(&group, 100, {0.1, 0.3}, &error);
    EXPECT_EQ(error.text(), QStringLiteral("2"));

    // Entries without a spin box are left out: only 10 x |20 - 10| / 100 counts.
    QVector<QDoubleSpinBox *> shortGroup = {&ten};
    workspace->refreshBarTableData(&shortGroup, 100, {0.2, 0.3, 0.4}, &error);
    EXPECT_EQ(error.text(), QStringLiteral("1"));

    // Each of the calls below must leave this text untouched: a zero scale, empty data, a null
    // group or a null output field.
    error.setText(QStringLiteral("kept"));
    workspace->refreshBarTableData(&group, 0, {0.1, 0.3}, &error);
    workspace->refreshBarTableData(&group, 100, {}, &error);
    workspace->refreshBarTableData(nullptr, 100, {0.1}, &error);
    workspace->refreshBarTableData(&group, 100, {0.1}, nullptr);
    EXPECT_EQ(error.text(), QStringLiteral("kept"));
}

namespace {

// Filled by the message handler below; cleared before use because it is shared by every test in
// this file.
QStringList debugLines;

void keepDebugLine(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Only debug-level messages are kept, so warnings from other code do not disturb the
    // comparison.
    if (type == QtDebugMsg)
        debugLines << message;
}

} // namespace

TEST_F(WorkspaceShell, SlotsAwaitingRebuildOnlyWriteTheirDebugLines)
{
    bind();
    debugLines.clear();
    // The previous handler is restored right after the calls, before any assertion can return
    // early.
    const QtMessageHandler previous = qInstallMessageHandler(keepDebugLine);
    workspace->tabPREPInf(2);
    workspace->setFittingParameters(&framework->runhub);
    workspace->treatThreadFitting();
    workspace->tabInf(1);
    qInstallMessageHandler(previous);

    // Four calls give three lines: `tabInf(1)` writes nothing at debug level.
    EXPECT_EQ(debugLines, QStringList({QString::fromUtf8("请重构tabPREPInf"),
                                       QString::fromUtf8("函数被禁用 setFittingParameters"),
                                       QString::fromUtf8("treatThreadFitting需要重构")}));
}
