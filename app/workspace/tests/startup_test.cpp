/*
 * Starts the application through SizoriaSession::start with command lines of up to six items and
 * checks what the main window and its result workspace then show. The six items are product name,
 * a second item the tests treat as ignored, edition, version, a colon-separated peak list and a
 * comma-separated boundary list. StartupFixture builds a temporary program tree, starts each
 * session as if the executable lay in its bin folder, and restores the working folder after the
 * session is gone. Starts that must show the no-peaks box are wrapped in a ModalBoxCloser, while
 * the console and FIFO cases run a separate startup_probe program offscreen under a time limit.
 * Expected numbers come from a Granudist run on the same peaks.
 */
#include "sizoriasession.h"
#include "teshmainwindow.h"
#include "ueditrangesdialog.h"
#include "upsdresultdialog.h"

#include "modalboxcloser.h"
#include "specialfiles.h"

#include "auth_set.h"
#include "granudist.h"
#include "runhub.h"

#include <QApplication>
#include <QBarSet>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Each colon-separated item is fraction, mode, value in metres and shape; the information test
// reads the first as a 70 % Rosin-Rammler peak at 35 um with shape 2.2, and mode 2 of the second
// as Log-Normal.
const QString examplePeaks = QStringLiteral("0.7,0,3.5e-05,2.2:0.3,2,8e-05,0.4");
// Six boundaries in metres give five contiguous ranges, labelled 0-20 to 80-100 um.
const QString exampleBoundaries = QStringLiteral("0,2e-05,4e-05,6e-05,8e-05,0.0001");
// The whole information text while no peak list has been accepted; tests compare it in full, time
// stamp line included.
const QString initialInformation =
    QStringLiteral("If you can see this, you should set the calculation parameters first.");

// The example's peaks as the text gives them: single-precision numbers.
VPeakDistribution examplePeakList()
{
    // The exact-equality checks against chart points and curves only hold if the reference
    // Granudist gets the same float-narrowed numbers as the session parsed.
    VPeakDistribution peaks;
    peaks.append(VPeak(double(0.7f), 0, 3.5e-05f, double(2.2f)));
    peaks.append(VPeak(double(0.3f), 2, 8e-05f, double(0.4f)));
    return peaks;
}

// Order as start() takes it: name, ignored item, edition, version, peaks, boundaries; runProbe
// puts the bin folder in front of these.
QStringList exampleArguments()
{
    return {QStringLiteral("Sizoria"), QStringLiteral("-"), QStringLiteral("L384R"),
            QStringLiteral("1.2.1"),   examplePeaks,        exampleBoundaries};
}

// Turns a fraction into the percent a bar holds, rounded to two decimals: 0.123456 gives
// round(1234.56) / 100 = 12.35.
double barValue(double fraction)
{
    return std::round(fraction * 100.0 * 100.0) / 100.0;
}

// Formats as the information text does, with up to six significant digits: 70.0 gives "70" and
// 12.3456789 gives "12.3457".
QString number(double value)
{
    return QString::number(value, 'g', 6);
}

// A program tree t/bin + t/Project in a fresh folder; the session starts as if
// its executable lay in t/bin.
struct StartupFixture : ::testing::Test
{
    // The folder is saved because a session moves the working folder into the tree, as the first
    // test checks.
    StartupFixture()
    {
        previousFolder = QDir::currentPath();
        QDir(tree.path()).mkpath(QStringLiteral("t/bin"));
        QDir(tree.path()).mkpath(QStringLiteral("t/Project"));
    }

    // The session goes first, so its teardown still runs inside the tree; the QTemporaryDir member
    // is destroyed after this body and removes the tree.
    ~StartupFixture() override
    {
        session.reset();
        QDir::setCurrent(previousFolder);
    }

    QString treeFolder() const { return QDir(tree.path()).filePath(QStringLiteral("t")); }

    // start() builds the new session before the assignment destroys the old one, so tests that
    // start again call session.reset() first to keep one window at a time.
    void start(const QStringList &arguments)
    {
        session = SizoriaSession::start(arguments, treeFolder() + QStringLiteral("/bin"));
    }

    // Starts without a usable peak list: the first run's box is answered.
    ModalBoxCloser::Box startAnsweringBox(const QStringList &arguments)
    {
        // Created before start so that it is already waiting when the modal box opens; the box is
        // answered there, otherwise start would not return. value(0) gives a default Box when none
        // was seen, and the expectations above record that failure.
        ModalBoxCloser closer(1);
        start(arguments);
        EXPECT_FALSE(closer.timedOut());
        EXPECT_EQ(closer.boxes().size(), 1);
        return closer.boxes().value(0);
    }

    // The start-up and event loop of the example in a child process, offscreen; false when
    // it did not start, or did not end within a minute and was killed.
    bool runProbe(QProcess &probe) const
    {
        // The probe program lies beside this test binary; its first argument is the bin folder,
        // which plays the part start() gets as its second parameter.
        probe.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/startup_probe"));
        probe.setArguments(QStringList{treeFolder() + QStringLiteral("/bin")} + exampleArguments());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the child create and show windows with no display.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        probe.setProcessEnvironment(environment);
        probe.start();
        if (!probe.waitForStarted(10000))
            return false;
        // true only when the child ended on its own within 60 s; exit code and output are checked
        // by the caller.
        if (probe.waitForFinished(60000))
            return true;
        // A hung child is killed and briefly waited for, so the QProcess is not destroyed while it
        // still runs.
        probe.kill();
        probe.waitForFinished(5000);
        return false;
    }

    // Only valid after start(); session is null before that and after reset().
    TeshMainWindow *window() const { return session->window(); }
    UPSDResultDialog *workspace() const { return window()->resultDialog(); }

    // Searches the whole workspace tree by object name; a missing child is recorded as a non-fatal
    // failure naming it, and null is still returned.
    template <typename Widget> Widget *child(const char *name) const
    {
        auto *widget = workspace()->findChild<Widget *>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    QString peakText() const { return workspace()->peakParametersEdit()->toPlainText(); }
    QString information() const
    {
        return child<QPlainTextEdit>("plainTextEdit_PSD_Inf")->toPlainText();
    }
    // Drops the first line, which holds a date and time stamp and a heading, so bodies can be
    // compared exactly.
    QStringList informationBody() const { return information().split('\n').mid(1); }
    QStringList barLabels() const
    {
        // One category per range of the sieving chart, written in um as "low-high".
        return workspace()->barChart(QStringLiteral("PSD Sieving"))->categories();
    }

    QTemporaryDir tree;
    QString previousFolder;
    std::unique_ptr<SizoriaSession> session;
};

TEST_F(StartupFixture, WithoutArgumentsShowsTheNoPeaksBoxThenTheWindow)
{
    const ModalBoxCloser::Box box = startAnsweringBox({});
    EXPECT_EQ(box.title, QStringLiteral("No PSD settings"));
    EXPECT_EQ(box.text, QStringLiteral("No PSD settings, calculation stop"));

    // The working folder becomes the tree root, the parent of the bin folder passed in;
    // canonicalPath resolves any links in the temporary path.
    EXPECT_EQ(QDir::currentPath(), QDir(treeFolder()).canonicalPath());
    EXPECT_TRUE(window()->isVisible());
    // The title keeps this text even when the command line sets other product values, as the next
    // test shows.
    EXPECT_EQ(window()->windowTitle(), QStringLiteral("Sizoria 1.2.1 384R"));
    EXPECT_EQ(window()->minimumSize(), QSize(1080, 720));
    EXPECT_EQ(window()->maximumSize(), QSize(1080, 720));
    EXPECT_EQ(workspace()->geometry(), QRect(0, 0, 1080, 720));
    EXPECT_EQ(workspace()->runhub(), session->runhub());
    EXPECT_EQ(session->runhub()->authSet, session->context());
    EXPECT_EQ(information(), initialInformation);
    EXPECT_TRUE(workspace()->standardPSDStructure().isEmpty());

    const PRODUCT_INF &product = session->context()->product;
    EXPECT_EQ(product.name(), QStringLiteral("Sizoria"));
    EXPECT_EQ(product.edition(), QStringLiteral("L384R"));
    EXPECT_EQ(product.version(), QStringLiteral("1.2.1"));

    // Five authorization items in fixed order, two of group operation and three of group
    // calculation, all of type undefined after this start.
    const QVector<AUTH_INF> items = session->context()->AUTH_INF_DATA();
    const QStringList names{"Sizoria", "Output", "PSD-Sm", "Virtual-Sieving",
                            "Particle-Packing-2D"};
    const QStringList groups{"operation", "operation", "calculation", "calculation", "calculation"};
    ASSERT_EQ(items.size(), 5);
    for (int i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items.at(i).name, names.at(i));
        EXPECT_EQ(items.at(i).group, groups.at(i));
        EXPECT_EQ(items.at(i).type, QStringLiteral("undefined"));
    }
}

// Items 0, 2 and 3 set name, edition and version only when at least four items are given; with
// three the defaults stay, and the window title and first authorization name never follow the
// command line.
TEST_F(StartupFixture, FourArgumentsReplaceNameEditionAndVersionOnly)
{
    const struct
    {
        QStringList arguments;
        const char *name, *edition, *version;
    } cases[] = {
        {{"Tool", "ignored", "X9", "2.0"}, "Tool", "X9", "2.0"},
        {{"Tool", "ignored", "X9"}, "Sizoria", "L384R", "1.2.1"},
    };
    for (const auto &c : cases) {
        startAnsweringBox(c.arguments);
        const PRODUCT_INF &product = session->context()->product;
        EXPECT_EQ(product.name(), QLatin1String(c.name));
        EXPECT_EQ(product.edition(), QLatin1String(c.edition));
        EXPECT_EQ(product.version(), QLatin1String(c.version));
        EXPECT_EQ(window()->windowTitle(), QStringLiteral("Sizoria 1.2.1 384R"));
        EXPECT_EQ(session->context()->AUTH_INF_DATA().value(0).name, QStringLiteral("Sizoria"));
        // Reset before the next case so the next start meets no old session.
        session.reset();
    }
}

TEST_F(StartupFixture, ProductNameFromTheCommandLineNamesNoFileOutsideTheTree)
{
    // A product name with ../ steps must not steer the configuration or log files out of the tree.
    startAnsweringBox({"../../outside", "-", "L384R", "1.2.1"});
    const QString configFolder = QDir(treeFolder()).canonicalPath() + QStringLiteral("/Config/");
    for (const QString &path :
         {session->context()->filepath_config(), session->context()->filepath_log()}) {
        // The path is made absolute against the working folder, which is the tree, and cleanPath
        // folds the ../ steps so an escape would show as a missing prefix.
        const QString absolute = QDir::cleanPath(QDir::current().absoluteFilePath(path));
        EXPECT_TRUE(absolute.startsWith(QDir(treeFolder()).canonicalPath() + QLatin1Char('/')))
            << qPrintable(absolute);
    }
    // The configuration file must also sit in the tree's Config folder, not merely somewhere in
    // the tree.
    EXPECT_TRUE(
        QDir::cleanPath(QDir::current().absoluteFilePath(session->context()->filepath_config()))
            .startsWith(configFolder));
}

// A translation named Sizoria_<system locale>.qm in the tree's translations folder is loaded even
// when the command line names another product.
TEST_F(StartupFixture, ProgramTranslationIsFoundByTheFixedName)
{
    const QString folder = treeFolder() + QStringLiteral("/translations");
    QDir().mkpath(folder);
    const QString source = folder + QStringLiteral("/probe.ts");
    QFile ts(source);
    ASSERT_TRUE(ts.open(QIODevice::WriteOnly));
    ts.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
             "<TS version=\"2.1\"><context><name>UPSDResultDialog</name>"
             "<message><source>No PSD settings, calculation stop</source>"
             "<translation>translated stop</translation></message>"
             "</context></TS>\n");
    ts.close();
    // The locale name is the system's, such as en_US, so the compiled file matches whatever the
    // session looks up on this machine.
    const QString compiled =
        folder + QStringLiteral("/Sizoria_") + QLocale::system().name() + QStringLiteral(".qm");
    QProcess lrelease;
    lrelease.start(QStringLiteral("/usr/lib/qt5/bin/lrelease"),
                   {source, QStringLiteral("-qm"), compiled});
    ASSERT_TRUE(lrelease.waitForFinished(30000));
    ASSERT_TRUE(QFile::exists(compiled));

    // The product name of the command line does not name the file.
    const ModalBoxCloser::Box box = startAnsweringBox({"Other", "-", "X", "9"});
    // The box text is taken from the UPSDResultDialog context of the translation, proving the file
    // was loaded before the box appeared.
    EXPECT_EQ(box.text, QStringLiteral("translated stop"));
}

// Every colon-separated item becomes one line of the peak text, including empty and unreadable
// ones, but only items with four readable fields count as peaks: in the first case neither "bad"
// nor the three-field item is taken.
TEST_F(StartupFixture, PeakTextShowsEveryItemAsALine)
{
    const struct
    {
        const char *argument;
        const char *shown;
        int peaks;
    } cases[] = {
        {"0.5,0,3e-05,2:bad:0.5,1,6e-05", "0.5,0,3e-05,2\nbad\n0.5,1,6e-05", 1},
        {":1,0,1e-4,5", "\n1,0,1e-4,5", 1},
        {"1,0,1e-4,5::0.5,2,8e-05,0.4:", "1,0,1e-4,5\n\n0.5,2,8e-05,0.4\n", 2},
    };
    for (const auto &c : cases) {
        start({"Sizoria", "-", "L384R", "1.2.1", QString::fromLatin1(c.argument)});
        EXPECT_EQ(peakText(), QString::fromLatin1(c.shown)) << c.argument;
        EXPECT_EQ(workspace()->standardPSDStructure().distribution().size(), c.peaks) << c.argument;
        // The line count equals the newline count plus one, so a trailing colon leaves an empty
        // last block.
        EXPECT_EQ(workspace()->peakParametersEdit()->blockCount(),
                  QString::fromLatin1(c.shown).count('\n') + 1);
        // Any accepted peak starts a "Peak 1" section in the information text.
        EXPECT_TRUE(information().contains(QStringLiteral("\nPeak 1\n"))) << c.argument;
        session.reset();
    }
}

TEST_F(StartupFixture, SinglePrecisionFieldsAndNonFiniteNumbersReadAsZero)
{
    // Fields are read as floats: 0.1 keeps float precision, a mode written 1.0 is not taken as an
    // integer and reads 0, nan and inf read 0, and 1e39 overflows float and so reads 0 too.
    start({"Sizoria", "-", "L384R", "1.2.1", "0.1,1.0,1e-4,5:nan,2,8e-05,inf:1,0,1e39,2"});
    const QVector<VPeak> peaks = workspace()->standardPSDStructure().distribution();
    ASSERT_EQ(peaks.size(), 3);
    // 0.1 rounded to float and widened back to double is exactly 0.10000000149011612.
    EXPECT_EQ(peaks.at(0).fraction, 0.10000000149011612);
    EXPECT_EQ(peaks.at(0).mode, 0);
    EXPECT_EQ(peaks.at(1).fraction, 0.0);
    EXPECT_EQ(peaks.at(1).shape, 0.0);
    EXPECT_EQ(peaks.at(2).value, 0.0);
    session.reset();

    // Bounds that are not finite become 0; a reversed range gives a negative fraction.
    start({"Sizoria", "-", "L384R", "1.2.1", "1,0,1e-4,5", "1e400,nan,5e-05,inf"});
    // 1e400 overflows and nan is not finite, so both read 0, 5e-05 is 50 um and inf reads 0,
    // giving bounds 0,0,50,0 and ranges 0-0, 0-50 and 50-0.
    EXPECT_EQ(barLabels(), (QStringList{"0-0", "0-50", "50-0"}));
    const QVector<double> bars =
        workspace()->barChart(QStringLiteral("PSD Sieving"))->values(QStringLiteral("Simulation"));
    ASSERT_EQ(bars.size(), 3);
    // A median of 100 um and shape 5: F(50 um) = 1 - 2^-(1/32).
    const double below50 = 100.0 * (1.0 - std::pow(2.0, -std::pow(0.5, 5.0)));
    // An empty range [0,0] holds nothing.
    EXPECT_EQ(bars.at(0), 0.0);
    EXPECT_NEAR(bars.at(1), below50, 0.02);
    // The reversed range 50-0 is F(0) - F(50), the same amount as the middle bar with the sign
    // turned.
    EXPECT_NEAR(bars.at(2), -below50, 0.02);
    const QStringList lines = informationBody();
    // The report prints the zeroed bounds, never nan or inf.
    EXPECT_TRUE(lines.contains(QStringLiteral("Range: [0,0] um 0 %")));
    for (const QString &line : lines)
        EXPECT_FALSE(line.contains(QStringLiteral("nan")) || line.contains(QStringLiteral("inf")))
            << qPrintable(line);
}

// The empty peak item still brings the box and keeps the initial text, yet the boundary item after
// it is stored and used once peaks arrive.
TEST_F(StartupFixture, EmptyPeakArgumentStillTakesTheRanges)
{
    const ModalBoxCloser::Box box =
        startAnsweringBox({"Sizoria", "-", "L384R", "1.2.1", "", "0,1e-05,2e-05"});
    EXPECT_EQ(box.title, QStringLiteral("No PSD settings"));
    EXPECT_TRUE(workspace()->standardPSDStructure().isEmpty());
    EXPECT_EQ(peakText(), QString());
    EXPECT_EQ(workspace()->peakParametersEdit()->blockCount(), 1);
    EXPECT_EQ(information(), initialInformation);

    // Peaks set later through the window take effect only once run() is called.
    window()->setPeaks(QStringLiteral("1,0,1e-4,5"));
    workspace()->run();
    EXPECT_EQ(barLabels(), (QStringList{"0-10", "10-20"}));
}

TEST_F(StartupFixture, BoundaryArgumentGivesContiguousRanges)
{
    const struct
    {
        const char *argument;
        QStringList labels;
    } cases[] = {
        {"", {}},
        {"5e-05", {}},
        {"0,1e-05,2.55e-05,6e-05", {"0-10", "10-25.5", "25.5-60"}},
    };
    for (const auto &c : cases) {
        start({"Sizoria", "-", "L384R", "1.2.1", "1,0,1e-4,5", QString::fromLatin1(c.argument)});
        EXPECT_EQ(barLabels(), c.labels) << c.argument;
        EXPECT_EQ(information().contains(QStringLiteral("Meshes count: ")), !c.labels.isEmpty());
        session.reset();
    }
}

TEST_F(StartupFixture, ManyRangesReachChartAndReportWhileTheTableKeepsTen)
{
    // 12 and 150 both exceed the ten columns the table keeps, while chart and report take every
    // range.
    for (const int count : {12, 150}) {
        QStringList boundaries;
        for (int i = 0; i <= count; ++i)
            boundaries << QString::number(i * 2e-6, 'g', 6);
        start({"Sizoria", "-", "L384R", "1.2.1", "1,0,1e-4,5", boundaries.join(',')});
        EXPECT_EQ(barLabels().size(), count);
        EXPECT_EQ(barLabels().last(),
                  QString::number((count - 1) * 2) + '-' + QString::number(count * 2));
        EXPECT_EQ(workspace()->barTable(QStringLiteral("Bar Table"))->rowTexts(0).size(), 10);
        EXPECT_TRUE(
            informationBody().contains(QStringLiteral("Meshes count: ") + QString::number(count)));
        EXPECT_EQ(informationBody().filter(QRegularExpression(QStringLiteral("^Range: "))).size(),
                  count);
        session.reset();
    }
}

// Equal boundaries give ranges that all bear one label, which the bar chart
// still keeps apart. The test's timeout is its deadline.
TEST_F(StartupFixture, SixtyThousandEqualBoundariesRunToTheEnd)
{
    // 60000 equal boundaries give 59999 ranges, each labelled 50-50, each of fraction F(50 um) -
    // F(50 um) = 0.
    const int count = 60000;
    QStringList boundaries;
    for (int i = 0; i < count; ++i)
        boundaries << QStringLiteral("5e-05");
    start({"Sizoria", "-", "L384R", "1.2.1", examplePeaks, boundaries.join(QLatin1Char(','))});
    // A second run over all these ranges, which must also finish within the test's deadline.
    workspace()->run();

    const QStringList labels = barLabels();
    ASSERT_EQ(labels.size(), count - 1);
    EXPECT_EQ(labels.filter(QStringLiteral("50-50")).size(), count - 1);
    const QVector<double> bars =
        workspace()->barChart(QStringLiteral("PSD Sieving"))->values(QStringLiteral("Simulation"));
    ASSERT_EQ(bars.size(), count - 1);
    EXPECT_EQ(std::count(bars.begin(), bars.end(), 0.0), count - 1);
    EXPECT_EQ(informationBody().filter(QRegularExpression(QStringLiteral("^Range: "))).size(),
              count - 1);
}

TEST_F(StartupFixture, ExampleFillsTableBarsCurvesAndChosenFraction)
{
    start(exampleArguments());

    // The reference gets the same float-narrowed peaks, so its ab_F per range is what the bars,
    // table and report should hold.
    Granudist reference;
    reference.acquire(examplePeakList());
    reference.run();
    const QVector<double> bounds{0, 2e-05, 4e-05, 6e-05, 8e-05, 0.0001};
    QVector<double> fractions;
    for (int i = 1; i < bounds.size(); ++i)
        fractions << reference.ab_F(QPointF(bounds.at(i - 1), bounds.at(i)));

    const QStringList labels{"0-20", "20-40", "40-60", "60-80", "80-100"};
    EXPECT_EQ(barLabels(), labels);
    VBarTable *table = workspace()->barTable(QStringLiteral("Bar Table"));
    const QVector<double> bars =
        workspace()->barChart(QStringLiteral("PSD Sieving"))->values(QStringLiteral("Simulation"));
    ASSERT_EQ(bars.size(), 5);
    const QStringList cells = table->rowTexts(0);
    ASSERT_GE(cells.size(), 5);
    double sum = 0.0;
    for (int i = 0; i < 5; ++i) {
        // Bars carry the fraction as a percent rounded to two decimals, while the table cells show
        // the unrounded percent with two decimals as text.
        EXPECT_DOUBLE_EQ(bars.at(i), barValue(fractions.at(i))) << i;
        EXPECT_EQ(cells.at(i), QString::number(fractions.at(i) * 100.0, 'f', 2)) << i;
        sum += fractions.at(i);
    }
    // The example lies mostly below 100 um.
    EXPECT_GT(sum, 0.8);
    // Part of the distribution lies above 100 um, so the five ranges together stay below one.
    EXPECT_LT(sum, 1.0);

    const QVector<QPointF> cumulative = workspace()
                                            ->splineChart(QStringLiteral("PSD Cumulated Frequency"))
                                            ->points(QStringLiteral("Cumulated Frequency"));
    const QVector<QPointF> frequency = workspace()
                                           ->splineChart(QStringLiteral("PSD Frequency"))
                                           ->points(QStringLiteral("Frequency"));
    // 20000 points 0.05 um apart cover 0 to 999.95 um.
    ASSERT_EQ(cumulative.size(), 20000);
    ASSERT_EQ(frequency.size(), 20000);
    const QVector<QPointF> F = reference.x_F();
    const QVector<QPointF> f = reference.x_f();
    // Every 997th point: x must match i * 0.05 um within a relative 1e-7, and y must equal the
    // reference value exactly.
    for (int i = 0; i < 20000; i += 997) {
        const double micrometres = i * 0.05;
        EXPECT_NEAR(cumulative.at(i).x(), micrometres, 1e-7 * micrometres) << i;
        EXPECT_EQ(frequency.at(i).x(), cumulative.at(i).x()) << i;
        EXPECT_EQ(cumulative.at(i).y(), F.at(i).y()) << i;
        EXPECT_EQ(frequency.at(i).y(), f.at(i).y()) << i;
    }

    // The numerical frequency curve is the reference's, with x turned from metres to um and y
    // multiplied by 1e5, each rounded to two decimals.
    const QVector<QPointF> numeric = reference.generateNumericFrequency();
    const QVector<QPointF> shown = workspace()
                                       ->splineChart(QStringLiteral("PSD Numerical Frequency"))
                                       ->points(QStringLiteral("Numerical Frequency"));
    ASSERT_EQ(shown.size(), numeric.size());
    ASSERT_FALSE(shown.isEmpty());
    for (int i = 0; i < shown.size(); i += 331) {
        EXPECT_DOUBLE_EQ(shown.at(i).x(), std::round(numeric.at(i).x() * 1e6 * 100.0) / 100.0);
        EXPECT_DOUBLE_EQ(shown.at(i).y(), std::round(numeric.at(i).y() * 1e5 * 100.0) / 100.0);
    }

    // The chosen range 0 to 100 um.
    const float below100 = reference.ab_F(0.0, 100 * double(1e-6f));
    // The field shows the percent with up to six significant digits.
    EXPECT_EQ(child<QLineEdit>("lineEdit_range_fraction")->text(),
              QString::number(below100 * 100.0, 'g', 6));
    // 0 to 100 um is the union of the five ranges, so it equals their summed fractions within
    // 1e-6.
    EXPECT_NEAR(below100, sum, 1e-6);
}

TEST_F(StartupFixture, ExampleInformationTextListsPeaksAndRanges)
{
    start(exampleArguments());
    Granudist reference;
    reference.acquire(examplePeakList());
    reference.run();
    // Builds one expected report line: the label as shown, then the percent from the reference for
    // the bounds turned from um into metres, formatted by number().
    auto rangeLine = [&](double lo, double hi, const char *shown) {
        return QStringLiteral("Range: ") + QLatin1String(shown) + QStringLiteral(" um ")
               + number(double(reference.ab_F(QPointF(lo * 1e-6, hi * 1e-6))) * 100.0)
               + QStringLiteral(" %");
    };
    // Each peak takes five lines and is followed by two empty ones; mode 0 reads Rosin-Rammler and
    // mode 2 Log-Normal, the value appears in um and the shape without unit.
    const QStringList expected{"Peak 1",
                               "Peak mode: Rosin-Rammler Distribution",
                               "Fraction: 70 %",
                               "Peak value: 35 um",
                               "Peak shape: 2.2",
                               "",
                               "",
                               "Peak 2",
                               "Peak mode: Log-Normal Distribution",
                               "Fraction: 30 %",
                               "Peak value: 80 um",
                               "Peak shape: 0.4",
                               "",
                               "",
                               "Meshes count: 5",
                               rangeLine(0, 20, "[0,20]"),
                               rangeLine(20, 40, "[20,40]"),
                               rangeLine(40, 60, "[40,60]"),
                               rangeLine(60, 80, "[60,80]"),
                               rangeLine(80, 100, "[80,100]")};
    EXPECT_EQ(informationBody(), expected);
    // The first line must be a date and time stamp followed by the heading and a trailing space.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d "
                                                  "Particle Size Distribution Factors: $"))
                    .match(information().section('\n', 0, 0))
                    .hasMatch());
}

// Mode 1 is shown as Normal with its shape in um (1e-05 m is 10 um); mode 3 gets no mode line at
// all.
TEST_F(StartupFixture, InformationTextOfSinglePeaksWithoutRanges)
{
    const struct
    {
        const char *peak;
        QStringList lines;
    } cases[] = {
        {"1,0,1e-4,5",
         {"Peak 1", "Peak mode: Rosin-Rammler Distribution", "Fraction: 100 %",
          "Peak value: 100 um", "Peak shape: 5", "", ""}},
        {"1,1,6e-05,1e-05",
         {"Peak 1", "Peak mode: Normal Distribution", "Fraction: 100 %", "Peak value: 60 um",
          "Peak shape: 10 um", "", ""}},
        {"0.5,3,5e-05,2",
         {"Peak 1", "Fraction: 50 %", "Peak value: 50 um", "Peak shape: 2", "", ""}},
    };
    for (const auto &c : cases) {
        start({"Sizoria", "-", "L384R", "1.2.1", QString::fromLatin1(c.peak)});
        EXPECT_EQ(informationBody(), c.lines) << c.peak;
        session.reset();
    }
}

TEST_F(StartupFixture, RosinRammlerChosenFractionMatchesTheClosedForm)
{
    // Shape 5 with value 100 um; the default chosen range 0 to 100 um gives F(100) = 1 - 2^-1 = 50
    // %.
    start({"Sizoria", "-", "L384R", "1.2.1", "1,0,1e-4,5"});
    // The characteristic size is the median: F(x) = 1 - 2^-((x / 100 um)^5).
    auto F = [](double micrometres) {
        return 1.0 - std::pow(2.0, -std::pow(micrometres / 100.0, 5.0));
    };
    auto shownPercent = [this] {
        return child<QLineEdit>("lineEdit_range_fraction")->text().toDouble();
    };
    EXPECT_NEAR(shownPercent(), 100.0 * F(100), 0.01);

    workspace()->setTargetRangeRand(50, 150);
    workspace()->run();
    // F(150) is about 0.99482 and F(50) about 0.02143, so the field shows about 97.34 %.
    EXPECT_NEAR(shownPercent(), 100.0 * (F(150) - F(50)), 0.01);

    workspace()->setTargetRangeRand(150, 50);
    workspace()->run();
    // Swapped limits are not reordered: the same amount comes out negative.
    EXPECT_NEAR(shownPercent(), 100.0 * (F(50) - F(150)), 0.01);
}

TEST_F(StartupFixture, CodeRowsFromTheEditorReplaceOrKeepTheRanges)
{
    start(exampleArguments());
    // The ranges editor is found by object name; its sendData signal reaches the workspace as code
    // rows.
    auto *editor = child<UEditRangesDialog>("widget_ranges");
    QSignalSpy toasts(workspace(), &UPSDResultDialog::information);
    // Builds the editor's code: three header rows for count, minimum and maximum, each as key,
    // value, unit and group, followed by the range rows.
    auto rows = [](const char *count, const char *minimum, const char *maximum,
                   QVector<QStringList> ranges) {
        QVector<QStringList> code{{"Ranges_Count", count, "", "Ranges"},
                                  {"Ranges_Min", minimum, "", "Ranges"},
                                  {"Ranges_Max", maximum, "", "Ranges"}};
        return code + ranges;
    };
    const QVector<QStringList> two{{"Range_0", "0,10", "um", "Ranges"},
                                   {"Range_1", "10,20", "um", "Ranges"}};

    // Accepted code raises no information signal.
    emit editor->sendData(rows("2", "0", "20", two));
    EXPECT_EQ(toasts.count(), 0);
    // Taken now, shown with the next run.
    EXPECT_EQ(barLabels().size(), 5);
    workspace()->run();
    EXPECT_EQ(barLabels(), (QStringList{"0-10", "10-20"}));

    const QString refusal =
        QStringLiteral("Ranges not accepted: the count or the limits do not fit.");
    // Refused: a count that does not match the rows, equal minimum and maximum, ranges that are
    // not low,high pairs, and a range row without its group field.
    const QVector<QVector<QStringList>> refused{
        rows("3", "0", "20", two),
        rows("2", "20", "20", two),
        rows("2", "0", "20", {{"Range_0", "0", "um", "Ranges"}, {"Range_1", "", "um", "Ranges"}}),
        rows("1", "0", "20", {{"Range_0", "0,10", "um"}}),
    };
    for (const auto &code : refused) {
        toasts.clear();
        workspace()->getRangesCode(code);
        ASSERT_EQ(toasts.count(), 1);
        EXPECT_EQ(toasts.at(0).at(0).toString(), refusal);
        workspace()->run();
        // A refusal leaves the last accepted ranges in place.
        EXPECT_EQ(barLabels(), (QStringList{"0-10", "10-20"}));
    }
}

// A run with ranges empties the Experiment bar set; a run without ranges leaves it, fills no
// Simulation bars and leaves the table as it was.
TEST_F(StartupFixture, RunsWithRangesClearExperimentBarsRunsWithoutLeaveThem)
{
    start(exampleArguments());
    VBarChart *chart = workspace()->barChart(QStringLiteral("PSD Sieving"));
    chart->barSet(QStringLiteral("Experiment"))->append(QList<qreal>{1, 2, 3});
    workspace()->run();
    EXPECT_TRUE(chart->values(QStringLiteral("Experiment")).isEmpty());

    session.reset();
    start({"Sizoria", "-", "L384R", "1.2.1", "1,0,1e-4,5"});
    chart = workspace()->barChart(QStringLiteral("PSD Sieving"));
    chart->barSet(QStringLiteral("Experiment"))->append(QList<qreal>{1, 2, 3});
    const QStringList cells = workspace()->barTable(QStringLiteral("Bar Table"))->rowTexts(0);
    workspace()->run();
    EXPECT_EQ(chart->values(QStringLiteral("Experiment")), (QVector<double>{1, 2, 3}));
    EXPECT_TRUE(chart->values(QStringLiteral("Simulation")).isEmpty());
    EXPECT_EQ(workspace()->barTable(QStringLiteral("Bar Table"))->rowTexts(0), cells);
}

TEST_F(StartupFixture, ValuesWithUnitsSkipShortRowsAndUnusableUnits)
{
    start(exampleArguments());
    auto *box = child<QDoubleSpinBox>("doubleSpinBox_target_range_min_rand_r");
    ASSERT_EQ(box->suffix(), QStringLiteral(" um"));

    // A bare value is taken in metres and shown in the box's um suffix: 1e-5 m is 10 um.
    workspace()->setValueWithUnit(box, 1e-5);
    EXPECT_NEAR(box->value(), 10.0, 1e-4);
    workspace()->setValueWithUnit(box, 0.02, QStringLiteral("mm"));
    EXPECT_NEAR(box->value(), 20.0, 1e-4);
    // Here the box is read in mm: 3e-5 m is 0.03 mm.
    workspace()->setValueWithUnit(box, QStringLiteral("mm"), 3e-5, QStringLiteral("m"));
    EXPECT_NEAR(box->value(), 0.03, 1e-4);
    workspace()->setValueWithUnit(box, QStringList{"key", "40", "um", "task"});
    EXPECT_NEAR(box->value(), 40.0, 1e-4);
    // A row of key, value and unit: 0.05 mm is 50 um.
    workspace()->setValueWithUnit(box, QStringLiteral("um"), QStringList{"key", "0.05", "mm"});
    EXPECT_NEAR(box->value(), 50.0, 1e-4);

    // Left alone: rows without a unit, unknown units, a factor of no use.
    workspace()->setValueWithUnit(box, QStringList{"key", "7"});
    workspace()->setValueWithUnit(box, QStringLiteral("um"), QStringList{"key"});
    workspace()->setValueWithUnit(box, 1.0, QStringLiteral("furlong"));
    workspace()->setValueWithUnit(box, QStringLiteral("furlong"), 1.0, QStringLiteral("m"));
    workspace()->setValueWithUnit(box, QStringLiteral("nm^6"), 1.0, QStringLiteral("m"));
    // None of the ignored calls moved the value from 50.
    EXPECT_NEAR(box->value(), 50.0, 1e-4);

    // valueSI reads the box in um back into metres, or into another unit; an unknown unit gives 0.
    EXPECT_NEAR(workspace()->valueSI(box), 50e-6, 1e-12);
    EXPECT_NEAR(workspace()->valueSI(box, QStringLiteral("mm")), 0.05, 1e-8);
    EXPECT_EQ(workspace()->valueSI(box, QStringLiteral("furlong")), 0.0);
    QVector<QStringList> rows{{"short", "5"}, {"a", "5", "um"}, {"a", "9", "m"}, {"b", "2", "x"}};
    // The first row with the key and a unit wins: "a" gives 5 um, not 9 m; a row without a unit,
    // an unknown unit and a missing key all give 0.
    EXPECT_NEAR(workspace()->valueSI(QStringLiteral("a"), &rows), 5e-6, 1e-12);
    EXPECT_EQ(workspace()->valueSI(QStringLiteral("short"), &rows), 0.0);
    EXPECT_EQ(workspace()->valueSI(QStringLiteral("b"), &rows), 0.0);
    EXPECT_EQ(workspace()->valueSI(QStringLiteral("none"), &rows), 0.0);
}

TEST_F(StartupFixture, FrequencyCurveInMicrometresZeroesAbove500)
{
    // A Normal peak at 500 um with shape 100 um, so half of it lies above the cut.
    start({"Sizoria", "-", "L384R", "1.2.1", "1,1,5e-04,1e-04"});
    const QVector<QPointF> curve = workspace()->frequencyCurveUm();
    ASSERT_EQ(curve.size(), 20000);
    Granudist reference;
    VPeakDistribution peaks;
    peaks.append(VPeak(1.0, 1, 5e-04f, double(1e-04f)));
    reference.acquire(peaks);
    reference.run();
    const QVector<QPointF> f = reference.x_f();
    for (int i = 0; i < curve.size(); i += 499) {
        EXPECT_NEAR(curve.at(i).x(), i * 0.05, 1e-7 * i * 0.05);
        EXPECT_EQ(curve.at(i).y(), curve.at(i).x() > 500.0 ? 0.0 : f.at(i).y()) << i;
    }
    // Index 10000 is exactly 500 um and is kept, as the cut is strictly above 500; 9999 is still
    // positive and 10001 is zeroed.
    EXPECT_GT(curve.at(9999).y(), 0.0);
    EXPECT_EQ(curve.at(10001).y(), 0.0);

    window()->setPeaks(QString());
    // Without peaks there is no curve at all, not a row of zeros.
    EXPECT_TRUE(workspace()->frequencyCurveUm().isEmpty());
}

TEST_F(StartupFixture, SmallSlotsSetTheirControls)
{
    start(exampleArguments());
    workspace()->setTargetRangeSm(12.5, 80, nullptr);
    EXPECT_EQ(child<QDoubleSpinBox>("doubleSpinBox_target_range_min_sm")->value(), 12.5);
    EXPECT_EQ(child<QDoubleSpinBox>("doubleSpinBox_target_range_max_sm")->value(), 80.0);

    auto *stop = child<QToolButton>("toolButton_fitting_stop");
    stop->hide();
    // Progress sets value and maximum and shows the stop button that was hidden.
    workspace()->treatProgressFitting(3, 7);
    auto *progress = child<QProgressBar>("progressBar_fitting");
    EXPECT_EQ(progress->maximum(), 7);
    EXPECT_EQ(progress->value(), 3);
    EXPECT_FALSE(stop->isHidden());

    const QVector<QStringList> rows{{"k", "1", "m"}, {"k", "2", "s"}};
    // The first row with the key is written as "key : value unit"; no match gives an empty string.
    EXPECT_EQ(workspace()->infFromData(QStringLiteral("k"), rows), QStringLiteral("k : 1 m"));
    EXPECT_EQ(workspace()->infFromData(QStringLiteral("z"), rows), QString());
}

TEST_F(StartupFixture, ClosingTheMainWindowWithTheConsoleShownEndsWithZero)
{
    QProcess probe;
    // A false result means the probe did not start, or was killed after a minute in its event
    // loop.
    ASSERT_TRUE(runProbe(probe)) << "the event loop did not end";
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
    EXPECT_TRUE(probe.readAllStandardOutput().contains("console shown"));
}

TEST_F(StartupFixture, FifoAtTheConfigurationPathStillShowsTheWindow)
{
    ASSERT_TRUE(QDir(treeFolder()).mkpath(QStringLiteral("Config")));
    const QString fifo = treeFolder() + QStringLiteral("/Config/Sizoria_config.ini");
    // An empty result is what this test needs before it goes on.
    ASSERT_EQ(SpecialFiles::makeFifo(fifo), QString());

    // Nobody writes into the FIFO: a start-up that opens it never ends.
    QProcess probe;
    ASSERT_TRUE(runProbe(probe)) << "the start-up did not get past the configuration file";
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
    EXPECT_TRUE(probe.readAllStandardOutput().contains("window shown"));
    // The start-up must leave the FIFO in place rather than replace it with a regular file.
    EXPECT_TRUE(SpecialFiles::isFifo(fifo));
}

} // namespace
