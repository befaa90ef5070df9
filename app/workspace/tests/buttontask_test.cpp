/*
 * Drives the workspace through its button tasks in a started program and compares what it shows
 * with values recomputed here from the example peak list. Every fixture alias below is the same
 * ProgramFixture under a different group name. Tests look up widgets by object name with child(),
 * read the notices posted so far with toasts(), and use ModalBoxCloser to answer the message boxes
 * a task opens and keep their titles and texts. Some tests click the buttons, and others call
 * buttonTask with a task id directly.
 */
#include "programfixture.h"

#include "modalboxcloser.h"
#include "ueditrangesdialog.h"

#include "granudist.h"
#include "sievesim.h"
#include "vpeakdistribution.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <iterator>

namespace {

// Matches the "yyyy-MM-dd hh:mm:ss" stamp that begins each log line.
const QString stampPattern = QStringLiteral("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d");

// The example peak list, built here from its numbers.
VPeakDistribution examplePeakList()
{
    VPeakDistribution peaks;
    // Fraction, size and shape are rounded through float first, so comparing them exactly with
    // peaks read from text can succeed.
    peaks.append(VPeak(static_cast<double>(0.7f), 0, 3.5e-05f, static_cast<double>(2.2f)));
    peaks.append(VPeak(static_cast<double>(0.3f), 2, 8e-05f, static_cast<double>(0.4f)));
    return peaks;
}

// Runs a calculator on the example list; the tests take their expected values from it.
Granudist exampleCalculator()
{
    Granudist calculator;
    calculator.acquire(examplePeakList());
    calculator.run();
    return calculator;
}

QString gText(double value)
{
    return QString::number(value, 'g', 6);
}

QStringList lastLines(QPlainTextEdit *box)
{
    // SkipEmptyParts ignores blank lines, so a box holding one logged entry gives exactly one
    // line.
    return box->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Weight share below a size of one Rosin-Rammler peak (median form) and one
// log-normal peak, the two kinds of the example list.
double rosinRammlerBelow(double size, double median, double shape)
{
    // With median 35 and shape 2.2, size 35 gives 1 - exp(-log 2) = 0.5, so the median holds half
    // the weight.
    return 1.0 - std::exp(-std::log(2.0) * std::pow(size / median, shape));
}

double logNormalBelow(double size, double median, double sigma)
{
    // When size equals the median, the log is 0 and erfc(0) is 1, which gives 0.5.
    return 0.5 * std::erfc(-std::log(size / median) / (sigma * std::sqrt(2.0)));
}

bool isSameDistribution(const VPeakDistribution &a, const VPeakDistribution &b)
{
    const QVector<VPeak> left = a.distribution();
    const QVector<VPeak> right = b.distribution();
    if (left.size() != right.size())
        return false;
    for (int i = 0; i < left.size(); ++i) {
        // Every field must match exactly, so a peak that parsed differently by even one bit fails.
        if (left[i].fraction != right[i].fraction || left[i].mode != right[i].mode
            || left[i].value != right[i].value || left[i].shape != right[i].shape)
            return false;
    }
    return true;
}

bool isUntouched(const VSplineChart *sieving)
{
    // A sieving chart counts as untouched when none of its three groups holds a point.
    for (const char *group : {"Original", "Up", "Down"}) {
        if (!sieving->points(QString::fromLatin1(group)).isEmpty())
            return false;
    }
    return true;
}

using RangeTasks = ProgramFixture;
using ParticlePicture = ProgramFixture;
using SingleSieving = ProgramFixture;
using OtherTasks = ProgramFixture;
using PeakReset = ProgramFixture;
using EditorRanges = ProgramFixture;

} // namespace

TEST_F(RangeTasks, SpecificSurfaceOfTheChosenRange)
{
    start();
    child<QDoubleSpinBox>("doubleSpinBox_target_range_min_sm")->setValue(20.5);
    child<QDoubleSpinBox>("doubleSpinBox_target_range_max_sm")->setValue(100.0004);
    child<QAbstractButton>("toolButton_Sm_cal")->click();

    // The micrometre factor is 1e-6 rounded through float and then widened to double.
    const double metresPerUm = static_cast<double>(1e-6f);
    const Granudist calculator = exampleCalculator();
    const double expected =
        static_cast<double>(calculator.ab_Sm(20.5 * metresPerUm, 100.0004 * metresPerUm));
    const QString text = child<QLineEdit>("lineEdit_range_Sm")->text();
    // The field shows the calculator's value divided by 1000, with six significant digits.
    EXPECT_EQ(text, gText(expected / 1000.0));
    EXPECT_GT(text.toDouble(), 0.0);

    const QStringList log = lastLines(child<QPlainTextEdit>("plainTextEdit_sm_range"));
    ASSERT_EQ(log.size(), 1);
    // The log prints the upper bound as "100", the six-digit form of 100.0004, followed by the
    // field's own text.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^") + stampPattern
                                   + QStringLiteral(" range \\[20\\.5,100\\] um ")
                                   + QRegularExpression::escape(text) + QStringLiteral(" m2/g$"))
                    .match(log.at(0))
                    .hasMatch())
        << log.at(0).toStdString();
    // Exactly one notice is expected, announcing that the task is done.
    EXPECT_EQ(toasts(),
              QStringList{QStringLiteral("Single range specific surface area task done.")});
}

TEST_F(RangeTasks, UndefinedSurfaceIsNotAnnouncedAsDone)
{
    start();
    // Each case pairs a peak text with the list it should produce and a range in micrometres.
    struct Case
    {
        const char *what;
        const char *peaks; // the example list stays when empty
        VPeakDistribution expectedPeaks;
        double lower;
        double upper;
    };
    VPeakDistribution steepFines;
    steepFines.append(VPeak(1.0, 0, 3.5e-05f, 0.5));
    const Case cases[] = {
        {"no particles", "", examplePeakList(), 900.0, 1000.0},
        // Rosin-Rammler of shape below 1: the range holds most of the powder, but
        // the surface integral diverges at 0 um.
        {"diverging", "1,0,3.5e-05,0.5", steepFines, 0.0, 100.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // An empty peak text keeps the example list; any other text is put in the box and applied
        // with task 300 before the range task runs.
        if (*c.peaks != '\0') {
            workspace->peakParametersEdit()->setPlainText(QString::fromLatin1(c.peaks));
            workspace->buttonTask(300);
        }
        auto *log = child<QPlainTextEdit>("plainTextEdit_sm_range");
        log->clear();
        child<QDoubleSpinBox>("doubleSpinBox_target_range_min_sm")->setValue(c.lower);
        child<QDoubleSpinBox>("doubleSpinBox_target_range_max_sm")->setValue(c.upper);
        // Counted beforehand, so the check below needs exactly one new notice per case.
        const int toastsBefore = toasts().size();
        workspace->buttonTask(10);

        Granudist calculator;
        calculator.acquire(c.expectedPeaks);
        calculator.run();
        const float expected = calculator.ab_Sm(c.lower * 1e-6, c.upper * 1e-6);
        // The expected value must be non-finite; otherwise the case would not be testing an
        // undefined surface.
        ASSERT_FALSE(std::isfinite(expected));
        const QString text = child<QLineEdit>("lineEdit_range_Sm")->text();
        // The non-finite value still fills the field and the log line, in the same six-digit
        // format.
        EXPECT_EQ(text, gText(static_cast<double>(expected) / 1000.0));
        const QStringList lines = lastLines(log);
        ASSERT_EQ(lines.size(), 1);
        EXPECT_TRUE(lines.at(0).endsWith(
            QStringLiteral(" range [%1,%2] um ").arg(gText(c.lower), gText(c.upper)) + text
            + QStringLiteral(" m2/g")))
            << lines.at(0).toStdString();
        ASSERT_EQ(toasts().size(), toastsBefore + 1);
        // For an undefined surface, the last notice must say so and must not announce the task as
        // done.
        EXPECT_EQ(toasts().constLast(),
                  QStringLiteral("Specific surface area undefined for this range."));
    }
}

TEST_F(RangeTasks, WeightFractionComputesWithBoundsOfSixDigits)
{
    start();
    child<QDoubleSpinBox>("doubleSpinBox_target_range_min_rand_r")->setValue(0);
    child<QDoubleSpinBox>("doubleSpinBox_target_range_max_rand_r")->setValue(100.0004);
    child<QAbstractButton>("toolButton_rand_cal")->click();

    // The upper bound enters as 100, not as typed.
    const float metresPerUm = 1e-6f;
    const Granudist calculator = exampleCalculator();
    const double expected =
        static_cast<double>(calculator.ab_F(metresPerUm * 0.0f, 100.0f * metresPerUm));
    const double asTyped =
        static_cast<double>(calculator.ab_F(metresPerUm * 0.0f, 100.0004f * metresPerUm));
    // Guards the test itself: if both bounds gave the same six digits, the rounding would go
    // unseen.
    ASSERT_NE(gText(expected * 100.0), gText(asTyped * 100.0));
    const QString text = child<QLineEdit>("lineEdit_range_fraction")->text();
    EXPECT_EQ(text, gText(expected * 100.0));
    // The closed-form mix of the two example peaks at 100 um: 70 % Rosin-Rammler with median 35
    // and shape 2.2, and 30 % log-normal with median 80 and sigma 0.4.
    const double closedForm =
        0.7 * rosinRammlerBelow(100.0, 35.0, 2.2) + 0.3 * logNormalBelow(100.0, 80.0, 0.4);
    // Allows 0.05 percentage points between the calculator's result and the closed form.
    EXPECT_NEAR(text.toDouble(), closedForm * 100.0, 0.05);

    const QStringList log = lastLines(child<QPlainTextEdit>("plainTextEdit_rand_range"));
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^") + stampPattern
                                   + QStringLiteral(" range \\[0,100\\] um ")
                                   + QRegularExpression::escape(text) + QStringLiteral(" wt\\.%$"))
                    .match(log.at(0))
                    .hasMatch())
        << log.at(0).toStdString();
    // The fraction task posts its own notice, different from the one the surface task posts.
    EXPECT_EQ(toasts(), QStringList{QStringLiteral("Single range fraction task done.")});
}

TEST_F(RangeTasks, WithoutPeaksTheTasksAskNothingAndLogTheirLine)
{
    {
        // The first run at start-up has no peaks either.
        ModalBoxCloser startRun(1);
        // An empty fifth argument gives an empty peak list, so the start-up run opens one box.
        start({QStringLiteral("Sizoria"), QStringLiteral("-"), QStringLiteral("L384R"),
               QStringLiteral("1.2.1"), QString()});
        ASSERT_EQ(startRun.boxes().size(), 1);
    }
    // Markers that must survive, since a task without peaks leaves the result fields alone.
    child<QLineEdit>("lineEdit_range_Sm")->setText(QStringLiteral("old"));
    child<QLineEdit>("lineEdit_range_fraction")->setText(QStringLiteral("old"));
    struct Case
    {
        int id;
        const char *log;
    };
    // Tasks 10 and 27 both log to the surface range box, and task 11 logs to the fraction box.
    for (const Case &c : {Case{10, "plainTextEdit_sm_range"}, Case{11, "plainTextEdit_rand_range"},
                          Case{27, "plainTextEdit_sm_range"}}) {
        SCOPED_TRACE(c.id);
        auto *log = child<QPlainTextEdit>(c.log);
        log->clear();
        ModalBoxCloser closer(1);
        workspace->buttonTask(c.id);
        ASSERT_FALSE(closer.timedOut());
        ASSERT_EQ(closer.boxes().size(), 1);
        // The box has an empty title and the same text that ends the log line.
        EXPECT_EQ(closer.boxes().at(0).title, QString());
        EXPECT_EQ(closer.boxes().at(0).text, QStringLiteral("No psd settings"));
        const QStringList lines = lastLines(log);
        ASSERT_EQ(lines.size(), 1);
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^") + stampPattern
                                       + QStringLiteral(" No psd settings$"))
                        .match(lines.at(0))
                        .hasMatch());
    }
    EXPECT_EQ(child<QLineEdit>("lineEdit_range_Sm")->text(), QStringLiteral("old"));
    EXPECT_EQ(child<QLineEdit>("lineEdit_range_fraction")->text(), QStringLiteral("old"));
    // Task 27 drew no particles either.
    EXPECT_TRUE(
        workspace->particle2DChart(QStringLiteral("Full Range Scale"))->particles().isEmpty());
    // A task without peaks posts no notice; it only shows the box and logs a line.
    EXPECT_TRUE(toasts().isEmpty());
}

TEST_F(ParticlePicture, FillsTheDefaultRangeAndShowsTheRuler)
{
    start();
    VParticle2DChart *chart = workspace->particle2DChart(QStringLiteral("Full Range Scale"));
    child<QAbstractButton>("toolButton_2DView_cal")->click();

    // The particle task fills the picture from the example list.
    EXPECT_GT(chart->particles().size(), 0);
    // Without any edits, the range ends at 100 um.
    EXPECT_EQ(chart->sizeRangeUM().second, 100.0);
    EXPECT_FALSE(chart->isHidden());
    EXPECT_TRUE(chart->isRuleShown());
    EXPECT_EQ(chart->ruleLength(), 500);
    // Nothing fills the calculation-value store, so both values read as 0.
    EXPECT_TRUE(chart->copyData().contains(QStringLiteral("density\t0")));
    EXPECT_TRUE(chart->copyData().contains(QStringLiteral("surface tension\t0")));
    EXPECT_TRUE(toasts().isEmpty());
}

TEST_F(ParticlePicture, ARangeWithoutParticlesSaysSo)
{
    start();
    VParticle2DChart *chart = workspace->particle2DChart(QStringLiteral("Full Range Scale"));
    workspace->buttonTask(27);
    ASSERT_FALSE(chart->particles().isEmpty());
    // The picture draws 5 to 500 um; beyond them the range holds nothing to draw.
    child<QDoubleSpinBox>("doubleSpinBox_target_range_min_rand_r_2")->setValue(600);
    child<QDoubleSpinBox>("doubleSpinBox_target_range_max_rand_r_2")->setValue(700);
    workspace->buttonTask(27);

    EXPECT_TRUE(chart->particles().isEmpty());
    EXPECT_EQ(chart->message(), QStringLiteral("Empty size range"));
}

TEST_F(SingleSieving, TenHitsSplitTheOriginalClassByClass)
{
    start();
    child<QDoubleSpinBox>("doubleSpinBox_single_sieving_frequency")->setValue(10.9);
    child<QAbstractButton>("toolButton_singleSieving_cal")->click();

    VSplineChart *chart = workspace->splineChart(QStringLiteral("Single Sieving"));
    const QVector<QPointF> original = chart->points(QStringLiteral("Original"));
    const QVector<QPointF> up = chart->points(QStringLiteral("Up"));
    const QVector<QPointF> down = chart->points(QStringLiteral("Down"));

    // Builds the expected original curve from the calculator's points in micrometres, zeroing
    // every class outside 0 to 500 um.
    QVector<QPointF> expected = exampleCalculator().x_f();
    for (QPointF &point : expected) {
        point.setX(point.x() * 1000000.0);
        if (point.x() < 0.0 || point.x() > 500.0)
            point.setY(0.0);
    }
    // All three groups share the calculator's class count, so the classes line up one to one.
    ASSERT_EQ(original.size(), expected.size());
    ASSERT_EQ(up.size(), original.size());
    ASSERT_EQ(down.size(), original.size());
    double passed = 0.0;
    for (int i = 0; i < original.size(); ++i) {
        ASSERT_EQ(original[i].x(), expected[i].x());
        ASSERT_EQ(original[i].y(), expected[i].y());
        ASSERT_EQ(up[i].x(), original[i].x());
        ASSERT_EQ(down[i].x(), original[i].x());
        // Each class splits into the part that stays up and the part that passes down, and the two
        // sum to the original within a relative 1e-9.
        ASSERT_NEAR(up[i].y() + down[i].y(), original[i].y(), 1e-9 * std::fabs(original[i].y()))
            << "class " << i;
        passed += down[i].y();
    }
    // Particles below the 100 um holes pass, the larger ones stay.
    EXPECT_GT(passed, 0.0);
    EXPECT_TRUE(toasts().isEmpty());
    // No override cursor may remain once the run has ended.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(SingleSieving, ALongRunIsAskedForAndNoRunsNothing)
{
    start();
    // At the estimate's rate, each filled size class costs about 0.14 s per million steps (50 ×
    // 1e6 / 3.5e8), so this hit count is chosen to pass the 10 s limit that triggers the question.
    child<QDoubleSpinBox>("doubleSpinBox_single_sieving_frequency")->setValue(1000000);
    QString title;
    QString text;
    bool defaultIsNo = false;
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    // Polled every 10 ms, because buttonTask blocks inside the box's own event loop.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box != nullptr && box->isVisible()) {
            title = box->windowTitle();
            text = box->text();
            defaultIsNo = box->defaultButton() == box->button(QMessageBox::No);
            // Should Yes be the default, No is still answered: the run would take long.
            if (defaultIsNo)
                QTest::keyClick(box, Qt::Key_Return);
            else
                box->button(QMessageBox::No)->click();
        } else if (clock.elapsed() > 10000 && box != nullptr) {
            box->reject();
        }
    });
    poll.start(10);
    workspace->buttonTask(28);
    poll.stop();

    EXPECT_EQ(title, QStringLiteral("Single Sieving"));
    EXPECT_TRUE(text.contains(QStringLiteral("will take about"))) << text.toStdString();
    EXPECT_TRUE(defaultIsNo);
    // A short elapsed time shows that No was answered before any long run began.
    EXPECT_LT(clock.elapsed(), 10000);
    // Answering No must leave the sieving chart empty.
    EXPECT_TRUE(isUntouched(workspace->splineChart(QStringLiteral("Single Sieving"))));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(SingleSieving, AHitCountBeyondTheStepLimitIsRefused)
{
    start();
    child<QDoubleSpinBox>("doubleSpinBox_single_sieving_frequency")
        ->setValue(Sievesim::maxSievingSteps + 1.0);
    ModalBoxCloser closer(1);
    workspace->buttonTask(28);
    ASSERT_FALSE(closer.timedOut());
    ASSERT_EQ(closer.boxes().size(), 1);
    // The refusal comes as a single box with this text, and no sieving runs.
    EXPECT_EQ(closer.boxes().at(0).text, QStringLiteral("Hit count too large for single sieving."));
    EXPECT_TRUE(isUntouched(workspace->splineChart(QStringLiteral("Single Sieving"))));
}

TEST_F(OtherTasks, ProjectPickerListsProjectsAndReloadsTheChosenOne)
{
    start();
    QFile project(projectPath() + QStringLiteral("/first.project"));
    ASSERT_TRUE(project.open(QIODevice::WriteOnly));
    // A minimal project file whose ID, P1, should appear as a choice in the picker.
    project.write("[ID]\nID=P1\nAbstract=first project\n");
    project.close();

    QString shownClass;
    int listed = -1;
    // Fires once the picker is open, since the click below blocks inside its modal loop.
    QTimer::singleShot(50, [&] {
        auto *picker = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (picker == nullptr)
            return;
        shownClass = picker->metaObject()->className();
        const QList<QRadioButton *> buttons = picker->findChildren<QRadioButton *>();
        listed = 0;
        // Counts only the visible choices, so hidden radio buttons are not counted.
        for (QRadioButton *button : buttons) {
            if (!button->isHidden())
                ++listed;
        }
        for (QRadioButton *button : buttons) {
            if (button->text() == QLatin1String("P1"))
                button->click();
        }
        picker->findChild<QAbstractButton *>(QStringLiteral("toolButton_ok"))->click();
    });
    // Leaves no picker open should the first answer not come.
    ModalBoxCloser fallback(0, QMessageBox::Cancel, 10000);
    child<QAbstractButton>("pushButton_load_1")->click();

    // The modal dialog must be the project picker, listing the single project written above.
    EXPECT_EQ(shownClass, QStringLiteral("USelectFileDialog"));
    EXPECT_EQ(listed, 1);
    const QString path = QFileInfo(project).absoluteFilePath();
    // Reloading announces the project by its absolute path.
    EXPECT_EQ(toasts(), QStringList{QStringLiteral("Reload Project ") + path});
}

TEST_F(OtherTasks, ClosingTheProjectPickerEndsTheTaskQuietly)
{
    start();
    bool closed = false;
    QTimer::singleShot(50, [&] {
        if (auto *picker = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            closed = picker->close();
    });
    ModalBoxCloser fallback(0, QMessageBox::Cancel, 10000);
    // Task 40 opens a modal dialog, which the timer closes without a choice; no notice may follow.
    workspace->buttonTask(40);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(toasts().isEmpty());
}

TEST_F(OtherTasks, KeypointButtonsShowTheInformationPage)
{
    start();
    auto *pages = child<QTabWidget>("tabWidget");
    auto *psdPages = child<QTabWidget>("tabWidget_PSD");
    for (const char *button : {"pushButton_keypoint_0", "pushButton_keypoint_2"}) {
        SCOPED_TRACE(button);
        // Leaves other pages showing, so the switch of both tab widgets to page 0 can be observed.
        pages->setCurrentIndex(1);
        psdPages->setCurrentIndex(3);
        child<QAbstractButton>(button)->click();
        EXPECT_EQ(pages->currentIndex(), 0);
        EXPECT_EQ(psdPages->currentIndex(), 0);
    }
    child<QAbstractButton>("pushButton_new")->click();
    // Each keypoint click posts the same notice, and New posts one of its own.
    EXPECT_EQ(toasts(), (QStringList{QStringLiteral("Show the calculation information."),
                                     QStringLiteral("Show the calculation information."),
                                     QStringLiteral("New project.")}));
}

TEST_F(OtherTasks, IdsWithoutATaskChangeNothing)
{
    start();
    auto *pages = child<QTabWidget>("tabWidget");
    pages->setCurrentIndex(1);
    const VPeakDistribution peaksBefore = workspace->standardPSDStructure();
    ModalBoxCloser closer(1, QMessageBox::Ok, 300);
    // Ids with no task, including 0 and 999, must leave every page, list, log and window as they
    // were.
    for (int id : {20, 21, 22, 23, 24, 25, 26, 30, 31, 32, 33, 60, 105, 106, 205, 206, 0, 999})
        workspace->buttonTask(id);
    // Waits 400 ms, longer than the closer's 300, so a late box would still be caught.
    QTest::qWait(400);
    EXPECT_TRUE(closer.boxes().isEmpty());
    EXPECT_TRUE(toasts().isEmpty());
    EXPECT_EQ(pages->currentIndex(), 1);
    EXPECT_TRUE(isSameDistribution(workspace->standardPSDStructure(), peaksBefore));
    EXPECT_TRUE(child<QPlainTextEdit>("plainTextEdit_sm_range")->toPlainText().isEmpty());
    EXPECT_TRUE(child<QPlainTextEdit>("plainTextEdit_rand_range")->toPlainText().isEmpty());
    // No visible modal window may be left open.
    for (const QWidget *window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible() && window->isModal())
            << window->objectName().toStdString();
}

TEST_F(PeakReset, TakesTheFourFieldLinesOfTheBoxForTheNextRun)
{
    start();
    VSplineChart *frequency = workspace->splineChart(QStringLiteral("PSD Frequency"));
    const QVector<QPointF> startCurve = frequency->points(QStringLiteral("Frequency"));
    ASSERT_FALSE(startCurve.isEmpty());
    struct Case
    {
        const char *text;
        QVector<VPeak> peaks;
    };
    // The first text holds an empty line and a three-field line, and both are dropped. In the
    // third, nan reads as 0 and unreadable fields as zeros. Semicolons leave one field, so that
    // text gives no peak.
    const Case cases[] = {
        {"0.7,0,3.5e-05,2.2\n\n0.3,2,8e-05,0.4\n0.1,1,2e-05",
         {VPeak(static_cast<double>(0.7f), 0, 3.5e-05f, static_cast<double>(2.2f)),
          VPeak(static_cast<double>(0.3f), 2, 8e-05f, static_cast<double>(0.4f))}},
        {"1,1,5e-05,1e-05", {VPeak(1.0, 1, 5e-05f, static_cast<double>(1e-05f))}},
        {"0.5,0,4e-05,nan\nx,y,z,w", {VPeak(0.5, 0, 4e-05f, 0.0), VPeak(0.0, 0, 0.0f, 0.0)}},
        {"0.5;0;3e-05;2", {}},
        {"", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        workspace->peakParametersEdit()->setPlainText(QString::fromLatin1(c.text));
        const QVector<QPointF> before = frequency->points(QStringLiteral("Frequency"));
        child<QAbstractButton>("pushButton_reset_peak")->click();
        VPeakDistribution expected;
        // The reset must take exactly the box's four-field lines, in their order.
        expected.acquire(c.peaks);
        EXPECT_TRUE(isSameDistribution(workspace->standardPSDStructure(), expected));
        // Nothing is computed until the next run.
        EXPECT_EQ(frequency->points(QStringLiteral("Frequency")), before);

        // An empty list opens a stop box at run time, so its closer waits longer.
        ModalBoxCloser closer(1, QMessageBox::Ok, c.peaks.isEmpty() ? 10000 : 300);
        child<QAbstractButton>("pushButton_run_2")->click();
        if (c.peaks.isEmpty()) {
            ASSERT_EQ(closer.boxes().size(), 1);
            EXPECT_EQ(closer.boxes().at(0).text,
                      QStringLiteral("No PSD settings, calculation stop"));
            continue;
        }
        // Gives a box time to appear, since none should.
        QTest::qWait(350);
        EXPECT_TRUE(closer.boxes().isEmpty());
        Granudist calculator;
        calculator.acquire(expected);
        calculator.run();
        // The chart must show the calculator's curve value for value.
        const QVector<QPointF> computed = calculator.x_f();
        const QVector<QPointF> shown = frequency->points(QStringLiteral("Frequency"));
        ASSERT_EQ(shown.size(), computed.size());
        // A peak of shape 0 gives no number anywhere; it is shown as computed.
        for (int i = 0; i < shown.size(); ++i)
            ASSERT_TRUE(shown[i].y() == computed[i].y()
                        || (std::isnan(shown[i].y()) && std::isnan(computed[i].y())))
                << "point " << i;
    }
    QStringList expectedToasts;
    // Every reset posts the same notice, even one that takes no peaks.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        expectedToasts << QStringLiteral("Peak Parameters Changed");
    EXPECT_EQ(toasts(), expectedToasts);
}

TEST_F(EditorRanges, RangesSentThroughTheEditorReachTheNextRun)
{
    start();
    auto *editor = child<UEditRangesDialog>("widget_ranges");
    VBarChart *bars = workspace->barChart(QStringLiteral("PSD Sieving"));
    const QStringList startLabels = {QStringLiteral("0-20"), QStringLiteral("20-40"),
                                     QStringLiteral("40-60"), QStringLiteral("60-80"),
                                     QStringLiteral("80-100")};
    // The default boundaries split 0 to 100 um into five bars.
    ASSERT_EQ(bars->categories(), startLabels);

    editor->findChild<QLineEdit *>(QStringLiteral("lineEdit_ID"))->setText(QStringLiteral("12"));
    editor->findChild<QLineEdit *>(QStringLiteral("lineEdit_name"))
        ->setText(QStringLiteral("fine"));
    editor->findChild<QLineEdit *>(QStringLiteral("lineEdit_abstract"))
        ->setText(QStringLiteral("three cuts"));
    editor->setRange(0, 150);
    editor->setRangeCount(3);
    auto *table = editor->findChild<QTableWidget *>();
    const int uppers[] = {30, 60, 150};
    for (int k = 0; k < 3; ++k)
        qobject_cast<QSpinBox *>(table->cellWidget(0, k))->setValue(uppers[k]);
    // The uppers 30, 60 and 150, with lower bound 0, give the ranges 0-30, 30-60 and 60-150.
    editor->refreshRanges();
    {
        ModalBoxCloser closer(1, QMessageBox::Ok, 300);
        // Sending the ranges opens no box and changes no bar until the next run.
        editor->findChild<QAbstractButton *>(QStringLiteral("toolButton_L4"))->click();
        QTest::qWait(350);
        EXPECT_TRUE(closer.boxes().isEmpty());
    }
    EXPECT_EQ(bars->categories(), startLabels);

    child<QAbstractButton>("pushButton_run_2")->click();
    // The run relabels the bars from the ranges the editor sent.
    EXPECT_EQ(bars->categories(), (QStringList{QStringLiteral("0-30"), QStringLiteral("30-60"),
                                               QStringLiteral("60-150")}));
    const Granudist calculator = exampleCalculator();
    const QVector<double> shown = bars->values(QStringLiteral("Simulation"));
    ASSERT_EQ(shown.size(), 3);
    double lower = 0.0;
    for (int k = 0; k < 3; ++k) {
        // Each upper in metres becomes the next lower, so 30 um ends the first range and starts
        // the second.
        const double upper = uppers[k] / 1000000.0;
        const double fraction = static_cast<double>(calculator.ab_F(QPointF(lower, upper)));
        // Bars hold percent rounded to two decimals, so a fraction of 0.123456 shows as 12.35.
        EXPECT_DOUBLE_EQ(shown[k], std::round(fraction * 100.0 * 100.0) / 100.0) << k;
        lower = upper;
    }
}
