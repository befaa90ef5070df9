/*
 * Drives the result workspace through its numbered button tasks and checks that chart pictures
 * land as JPEG files in the project folder and that copy buttons put chart data on the clipboard
 * and in a console window. Picture tests read the clock just before and just after each save, so
 * the stamped file name can be matched with a second of slack. They then decode the picture and
 * measure its pixels. Copy tests compare the clipboard and console with the chart's own copyData
 * and with the information toasts the fixture records. Each test calls start() first, because
 * workspace and toasts() only exist after it.
 */
#include "programfixture.h"

#include "vconsolewindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPlainTextEdit>

namespace {

// Finds the console by type among the top-level windows, and gives null while none has been
// created.
VConsoleWindow *consoleWindow()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *console = qobject_cast<VConsoleWindow *>(window))
            return console;
    }
    return nullptr;
}

// Gives "<no console>" when no console window exists, so a comparison fails with a readable value.
QString consoleText()
{
    VConsoleWindow *console = consoleWindow();
    if (console == nullptr)
        return QStringLiteral("<no console>");
    return console->findChild<QPlainTextEdit *>(QStringLiteral("plainTextEdit_result_console"))
        ->toPlainText();
}

// The names a save between the two moments may carry, a second of slack each side.
QStringList stampedNames(const QDateTime &before, const QDateTime &after, const QString &suffix)
{
    QStringList names;
    // Example: before 10:00:05.3 and after 10:00:05.9 give the moments 04.3, 05.3 and 06.3. The
    // next moment, 07.3, passes after+1 and ends the loop. The format drops milliseconds, so the
    // names carry seconds 04, 05 and 06.
    for (QDateTime moment = before.addSecs(-1); moment <= after.addSecs(1);
         moment = moment.addSecs(1))
        names << moment.toString(QStringLiteral("yyyy-MM-dd-hh-mm-ss")) + suffix
                     + QStringLiteral(".jpg");
    return names;
}

bool isNearWhite(QRgb pixel)
{
    // Near white means every channel is above 235 on the 0–255 scale.
    return qRed(pixel) > 235 && qGreen(pixel) > 235 && qBlue(pixel) > 235;
}

bool isNearBlack(QRgb pixel)
{
    return qRed(pixel) < 30 && qGreen(pixel) < 30 && qBlue(pixel) < 30;
}

// Gives the fraction of pixels that pass test. Example: 12000 marked pixels in a 600×400 picture
// (240000 pixels) give 0.05.
double shareOf(const QImage &image, bool (*test)(QRgb))
{
    qint64 marked = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (test(image.pixel(x, y)))
                ++marked;
        }
    }
    return static_cast<double>(marked) / (static_cast<double>(image.width()) * image.height());
}

using PictureExport = ProgramFixture;
using DataCopy = ProgramFixture;

} // namespace

TEST_F(PictureExport, ChartsAreSavedAsJpegNamedByTheirStamp)
{
    start();
    workspace->buttonTask(27);
    child<QDoubleSpinBox>("doubleSpinBox_single_sieving_frequency")->setValue(10);
    // The sieving calculation runs once, before the loop, and every case saves from that state.
    child<QAbstractButton>("toolButton_singleSieving_cal")->click();
    struct Case
    {
        // The number passed to buttonTask.
        int id;
        // The name part after the stamp and before ".jpg".
        const char *suffix;
        QSize size;
        // The expected last toast, minus the project path that follows it.
        QString toast;
        // The particle picture is filled to its frame.
        bool whiteCorners;
    };
    const Case cases[] = {
        {100, "_psd_bar", {600, 400}, QStringLiteral("PSD Sieving figure saved in "), true},
        // A chart on a page nobody opened yet, with the bar chart's suffix.
        {101, "_psd_bar", {600, 400}, QStringLiteral("PSD Frequency figure saved in "), true},
        {108,
         "_2DView_0_100",
         {500, 500},
         QStringLiteral("PREP Particle 2D figure saved in "),
         false},
        {109, "_sieving", {600, 400}, QStringLiteral("Single Sieving figure saved in "), true},
    };
    QDir project(projectPath());
    // Each case needs the project folder to hold only its own file. The remove at the end of the
    // loop keeps it that way; without it, the next case's one-file assertion would fail.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        const QDateTime before = QDateTime::currentDateTime();
        workspace->buttonTask(c.id);
        const QDateTime after = QDateTime::currentDateTime();

        const QStringList files = project.entryList(QDir::Files);
        // Stops the case here, because files.at(0) is read next.
        ASSERT_EQ(files.size(), 1) << files.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(
            stampedNames(before, after, QString::fromLatin1(c.suffix)).contains(files.at(0)))
            << files.at(0).toStdString();
        const QString path = project.filePath(files.at(0));
        // Checks the format the reader reports for the file, not only the .jpg name.
        EXPECT_EQ(QImageReader(path).format(), QByteArray("jpeg"));
        const QImage picture(path);
        ASSERT_EQ(picture.size(), c.size);
        // A transparent background would have turned black.
        EXPECT_LT(shareOf(picture, isNearBlack), 0.05);
        // At least 1% of the pixels are not near white, so the picture is not blank.
        EXPECT_GT(1.0 - shareOf(picture, isNearWhite), 0.01);
        // Probes sit two pixels inside each edge. For 600×400 they are (2,2), (597,2), (2,397) and
        // (597,397).
        const int right = c.size.width() - 3;
        const int bottom = c.size.height() - 3;
        for (const QPoint corner :
             {QPoint(2, 2), QPoint(right, 2), QPoint(2, bottom), QPoint(right, bottom)}) {
            // The 2D view case has whiteCorners false, so its corners are not checked.
            if (c.whiteCorners) {
                EXPECT_TRUE(isNearWhite(picture.pixel(corner))) << corner.x() << "," << corner.y();
            }
        }
        // QList::value gives an empty string when the index is -1, so a missing toast fails the
        // comparison instead of crashing.
        EXPECT_EQ(toasts().value(toasts().size() - 1), c.toast + projectPath());
        QFile::remove(path);
    }
}

TEST_F(PictureExport, EverySaveButtonSavesItsChart)
{
    start();
    const QStringList charts = {"PSD Sieving",
                                "PSD Frequency",
                                "PSD Cumulated Frequency",
                                "PSD Numerical Frequency",
                                "PREP Molten Pool Shape",
                                "PREP Vibration"};
    for (int id : {100, 101, 102, 103, 104, 107})
        workspace->buttonTask(id);
    QStringList expected;
    for (const QString &chart : charts)
        expected << chart + QStringLiteral(" figure saved in ") + projectPath();
    EXPECT_EQ(toasts(), expected);
    // One file per save, even when several saves share a stamp.
    EXPECT_EQ(QDir(projectPath()).entryList(QDir::Files).size(), charts.size());
}

TEST_F(PictureExport, ASecondSaveNeverReplacesTheFirst)
{
    start();
    workspace->buttonTask(100);
    workspace->buttonTask(100);
    workspace->buttonTask(101);
    // Sorted by name, so "_psd_bar.jpg" comes before "_psd_bar_1.jpg", because '.' sorts below
    // '_'.
    const QStringList files = QDir(projectPath()).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 3);
    // Saves within one second share the stamp; the later ones are numbered.
    if (files.at(0).left(19) == files.at(2).left(19)) {
        EXPECT_TRUE(files.at(0).endsWith(QStringLiteral("_psd_bar.jpg")));
        EXPECT_TRUE(files.at(1).endsWith(QStringLiteral("_psd_bar_1.jpg")));
        EXPECT_TRUE(files.at(2).endsWith(QStringLiteral("_psd_bar_2.jpg")));
    }
}

TEST_F(PictureExport, AFailedSaveIsNotReportedAsSaved)
{
    start();
    // A file where the folder should be: nothing can be written there.
    ASSERT_TRUE(QDir(projectPath()).removeRecursively());
    // An empty file at the project path stands where the folder was.
    QFile blocker(projectPath());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    for (int id : {100, 103, 108, 109})
        workspace->buttonTask(id);
    const QString failed = QStringLiteral("Figure could not be saved in ") + projectPath();
    // Every save must report failure, whichever chart it saves.
    EXPECT_EQ(toasts(), (QStringList{failed, failed, failed, failed}));
    EXPECT_TRUE(QFileInfo(projectPath()).isFile());
    // Only the top level of t is searched, for any picture written beside the blocked folder.
    EXPECT_TRUE(QDir(rootPath()).entryList({QStringLiteral("*.jpg")}, QDir::Files).isEmpty());
}

TEST_F(DataCopy, ClipboardAndConsoleHoldTheChartText)
{
    start();
    // The start value tells "no toast emitted" apart from an empty console. Each toast overwrites
    // it, so the final value is the console text at the last toast.
    QString consoleAtToast = QStringLiteral("<no toast>");
    QObject::connect(workspace, &UPSDResultDialog::information,
                     [&] { consoleAtToast = consoleText(); });
    workspace->buttonTask(201);
    child<QAbstractButton>("pushButton_copy_bar")->click();

    const QString clipboard = QGuiApplication::clipboard()->text();
    EXPECT_EQ(clipboard, workspace->barChart(QStringLiteral("PSD Sieving"))->copyData());
    EXPECT_TRUE(clipboard.startsWith(QStringLiteral("Simulation")));
    // The earlier copy is gone; the lines carry no stamp.
    EXPECT_EQ(consoleText(), clipboard);
    // The console is still empty at the moment the toast fires.
    EXPECT_EQ(consoleAtToast, QString());
    EXPECT_EQ(toasts(), (QStringList{QStringLiteral("Data copy in clipboard."),
                                     QStringLiteral("Data copy in clipboard.")}));
    VConsoleWindow *console = consoleWindow();
    ASSERT_NE(console, nullptr);
    EXPECT_TRUE(console->isVisible());
    EXPECT_EQ(console->windowModality(), Qt::ApplicationModal);
}

TEST_F(DataCopy, EveryCopyButtonCopiesItsChart)
{
    start();
    workspace->buttonTask(27);
    // The expected texts are read after task 27 and before any copy, so each copy is compared with
    // its chart's current data.
    const QVector<QPair<int, QString>> copies = {
        {201, workspace->splineChart(QStringLiteral("PSD Frequency"))->copyData()},
        {202, workspace->splineChart(QStringLiteral("PSD Cumulated Frequency"))->copyData()},
        {203, workspace->splineChart(QStringLiteral("PSD Numerical Frequency"))->copyData()},
        {204, workspace->splineChart(QStringLiteral("PREP Molten Pool Shape"))->copyData()},
        {207, workspace->splineChart(QStringLiteral("PREP Vibration"))->copyData()},
        {208, workspace->particle2DChart(QStringLiteral("Full Range Scale"))->copyData()},
    };
    for (const auto &copy : copies) {
        SCOPED_TRACE(copy.first);
        workspace->buttonTask(copy.first);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), copy.second);
        // Each copy must replace the console text, not add to it.
        EXPECT_EQ(consoleText(), copy.second);
    }
}

TEST_F(DataCopy, SievingCopyIsGroupedByCurve)
{
    start();
    child<QDoubleSpinBox>("doubleSpinBox_single_sieving_frequency")->setValue(10);
    workspace->buttonTask(28);
    child<QAbstractButton>("pushButton_copy_singleSieving")->click();

    const QString clipboard = QGuiApplication::clipboard()->text();
    EXPECT_EQ(clipboard, workspace->splineChart(QStringLiteral("Single Sieving"))->copyData());
    // The console lines are split without dropping empty parts, and the clipboard lines drop them.
    // The size check therefore counts only non-empty clipboard lines.
    const QStringList lines = consoleText().split(QLatin1Char('\n'));
    const QStringList copied = clipboard.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), copied.size() + 3);
    // Three curves of equal length: each header stands right before a curve's name.
    const int group = copied.size() / 3;
    EXPECT_EQ(lines.at(0), QStringLiteral("***group***1***"));
    EXPECT_EQ(lines.at(1), QStringLiteral("Original"));
    EXPECT_EQ(lines.at(group + 1), QStringLiteral("***group***2***"));
    EXPECT_EQ(lines.at(group + 2), QStringLiteral("Up"));
    EXPECT_EQ(lines.at(2 * group + 2), QStringLiteral("***group***3***"));
    EXPECT_EQ(lines.at(2 * group + 3), QStringLiteral("Down"));
    QStringList withoutHeaders = lines;
    // Headers are removed from the highest index down, so the smaller indexes stay valid.
    withoutHeaders.removeAt(2 * group + 2);
    withoutHeaders.removeAt(group + 1);
    withoutHeaders.removeAt(0);
    EXPECT_EQ(withoutHeaders, copied);
}
