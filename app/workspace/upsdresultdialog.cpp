/*
 * Builds and drives the results workspace. bindRunhub must be called once after construction: it
 * takes the run hub's settings, creates every chart, table, task button and line edit, and only
 * after that connects the signals. Charts and tables are kept in registries and looked up by their
 * untranslated titles, and a lookup with an unknown title falls back to the first entry of the
 * registry. Every task button carries an id that buttonTask dispatches on; in the 1xx save ids and
 * 2xx copy ids, the last two digits pick the chart. Each calculation feeds the current peaks into
 * a new Granudist, and ranges accepted from the ranges editor drive the sieving bars and the
 * report.
 */
#include "upsdresultdialog.h"

#include "ui_upsdresultdialog.h"

#include "auth_set.h"
#include "consolecopylines.h"
#include "dimscale.h"
#include "granudist.h"
#include "numbertext.h"
#include "peaklisttext.h"
#include "picturefilename.h"
#include "psdreport.h"
#include "rangecoderows.h"
#include "sievesim.h"
#include "sievingworkestimate.h"
#include "toast.h"
#include "unitfactor.h"
#include "uselectfiledialog.h"
#include "waitcursor.h"
#include "windowfade.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPair>
#include <QPlainTextEdit>
#include <QPropertyAnimation>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QThread>

#include <algorithm>
#include <cmath>

// What one bar or curve chart is made with; bar charts take no X range or ticks.
struct UPSDResultDialog::ChartSpec
{
    QWidget *page;
    QRect geometry;
    QString name;
    // These are the axis limits. Bar charts use only yMin and yMax, so their bar specs pass zeros
    // for the X limits.
    double xMin, xMax, yMin, yMax;
    // Major and minor tick counts for each axis; bar charts take only the Y pair.
    int xMajorTicks, xMinorTicks, yMajorTicks, yMinorTicks;
    QString xTitle, yTitle;
    // Series names that are created empty on the chart. Later calls such as acquireData and barSet
    // find the series by these exact names.
    QStringList groups;
    // Range spin boxes bound to the axes. Only spline charts bind xMinBox and xMaxBox, so bar
    // specs pass null for those two.
    QDoubleSpinBox *xMinBox, *xMaxBox, *yMinBox, *yMaxBox;
    QCheckBox *axisX, *axisY, *axisXTitle, *axisYTitle, *legend;
};

namespace {

// Returns the widget of that name, or the registry's first one (null when empty).
template <typename Widget>
Widget *findByName(const QVector<Widget *> &registry, const QString &name)
{
    // This is a linear search; when two widgets share a name, the first one registered wins.
    for (Widget *widget : registry) {
        if (widget->name() == name)
            return widget;
    }
    // QVector::value gives a null pointer for an out-of-range index, so an empty registry returns
    // null. Callers that dereference the result at once depend on iniWidgets having filled the
    // registry.
    return registry.value(0);
}

// Deletes from the back, so widgets are destroyed in the reverse order of their creation and the
// vector is empty afterwards.
template <typename Widget>
void deleteLastToFirst(QVector<Widget *> &registry)
{
    while (!registry.isEmpty())
        delete registry.takeLast();
}

// Binds the Y range boxes and the show toggles that bar and spline charts both have. Only spline
// charts add an X range on top of these.
void bindDisplayControls(VChartWidget *chart, QDoubleSpinBox *yMin, QDoubleSpinBox *yMax,
                         QCheckBox *axisX, QCheckBox *axisY, QCheckBox *axisXTitle,
                         QCheckBox *axisYTitle, QCheckBox *legend)
{
    chart->connectRangeY(yMin, yMax);
    chart->connectAxisShow(axisX, axisY);
    chart->connectAxisTitleShow(axisXTitle, axisYTitle);
    chart->connectChartLegendShow(legend);
}

// The chart behind a save (1xx) or copy (2xx) button: the last two digits pick it.
QString chartOfTask(int id)
{
    // Only the remainder counts, so 100 and 200 both give PSD Sieving, and 107 and 207 both give
    // PREP Vibration. A remainder of 5, 6, or anything else not listed gives an empty name.
    switch (id % 100) {
    case 0:
        return QStringLiteral("PSD Sieving");
    case 1:
        return QStringLiteral("PSD Frequency");
    case 2:
        return QStringLiteral("PSD Cumulated Frequency");
    case 3:
        return QStringLiteral("PSD Numerical Frequency");
    case 4:
        return QStringLiteral("PREP Molten Pool Shape");
    case 7:
        return QStringLiteral("PREP Vibration");
    case 8:
        return QStringLiteral("Full Range Scale");
    case 9:
        return QStringLiteral("Single Sieving");
    default:
        return {};
    }
}

// Numbers as the workspace writes them: format 'g', 6 significant digits.
QString sixDigitText(double value)
{
    // For example, 1234567.89 gives 1.23457e+06 and 0.5 gives 0.5.
    return QString::number(value, 'g', 6);
}

// Every chart picture is saved as a JPEG at quality 100, the top of Qt's 0 to 100 scale.
const char *const pictureFormat = "jpg";
const int pictureQuality = 100;

} // namespace

// Only the form is built here. The charts and controls that depend on the run hub are made later,
// in bindRunhub.
UPSDResultDialog::UPSDResultDialog(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::UPSDResultDialog>())
{
    ui->setupUi(this);
    fittingThread = std::make_unique<QThread>();
}

// The thread goes first, then the registered widgets in reverse order of creation, and the
// generated form last. Deleting a child widget removes it from its parent, so the widgets are not
// deleted a second time when the form's pages go.
UPSDResultDialog::~UPSDResultDialog()
{
    fittingThread.reset();
    deleteLastToFirst(barCharts);
    deleteLastToFirst(splineCharts);
    deleteLastToFirst(barTables);
    deleteLastToFirst(particleCharts);
    ui.reset();
}

// Must run once before the workspace is used. context is set before iniWidgets reads it, and the
// connections below need the bar table and the task button group that iniWidgets creates.
void UPSDResultDialog::bindRunhub(Runhub *runhub)
{
    boundRunhub = runhub;
    context = runhub->authSet;
    iniWidgets();

    connect(barTable(QStringLiteral("Bar Table")), SIGNAL(refreshData()), this,
            SLOT(refreshBarExperiment()));
    // The direct connection makes buttonTask run immediately, inside the click.
    connect(taskButtons, SIGNAL(buttonClicked(int)), this, SLOT(buttonTask(int)),
            Qt::DirectConnection);
    connect(ui->tabWidget_PREP, SIGNAL(currentChanged(int)), this, SLOT(tabPREPInf(int)));
    connect(ui->tabWidget, SIGNAL(currentChanged(int)), this, SLOT(tabInf(int)));
    // Ranges sent by the editor go through getRangesCode, which checks them before they replace
    // ranges.
    connect(ui->widget_ranges, SIGNAL(sendData(QVector<QStringList>)), this,
            SLOT(getRangesCode(QVector<QStringList>)));
    connect(ui->pushButton_run_2, SIGNAL(clicked()), this, SLOT(run()));
    // The table's difference between its first two rows is written straight into the read-only
    // error field.
    connect(barTable(QStringLiteral("Bar Table")), SIGNAL(differenceRow0And1(QString)),
            ui->lineEdit_error_S_E, SLOT(setText(QString)));
}

Runhub *UPSDResultDialog::runhub() const
{
    return boundRunhub;
}

void UPSDResultDialog::recordMessage(QString message)
{
    messages.append(message);
    messageTimes.append(currentTimeText());
    messages.clear();
    messageTimes.clear();
}

// Local time to the second, written as year-month-day hours:minutes:seconds. It stamps log lines,
// the report title and picture names.
QString UPSDResultDialog::currentTimeText() const
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// The path depends on the process's current folder, so pictures go to a Project folder under
// wherever the program was started.
QString UPSDResultDialog::projectDirPath() const
{
    return QDir::currentPath() + QStringLiteral("/Project");
}

QPlainTextEdit *UPSDResultDialog::peakParametersEdit() const
{
    return ui->plainTextEdit_PSD_peaks;
}

void UPSDResultDialog::clear()
{
    messages.clear();
    messageTimes.clear();
}

// Runs the full PSD calculation for the current peaks. It refills the sieving bars and table, the
// frequency and cumulated curves, the fraction of the chosen range and the numerical curve, then
// rewrites the report.
void UPSDResultDialog::run()
{
    // With no peak settings, nothing is calculated and a message box says so.
    if (peaks.oldDataMode().isEmpty()) {
        QMessageBox::information(nullptr, tr("No PSD settings"),
                                 tr("No PSD settings, calculation stop"), QMessageBox::Ok);
        return;
    }
    Granudist distribution;
    distribution.acquire(peaks);
    distribution.run();
    // Granudist works in metres, and um is the factor that converts micrometres to metres;
    // dividing by it converts back.
    const double um = Dimscale().toSI(QStringLiteral("um"));

    // The bars and table are refreshed only after the ranges editor has sent ranges that were
    // accepted.
    if (!ranges.isEmpty()) {
        ui->widget_ranges->getRangesSI(ranges);
        // The ranges are held in SI units, and the labels multiply by 1/um so they read in
        // micrometres.
        const QStringList labels = scaledRangeLabels(ranges, 1.0 / um);
        VBarTable *table = barTable(QStringLiteral("Bar Table"));
        table->setHorizontalLabels(labels);
        table->showColumns(labels.size());
        VBarChart *bars = barChart(QStringLiteral("PSD Sieving"));
        // Both bar sets are cleared before the new labels are set, so no bar from an earlier run
        // sits beside the new labels; Experiment is not refilled here.
        bars->clearQBarSet(bars->barSet(QStringLiteral("Experiment")));
        bars->clearQBarSet(bars->barSet(QStringLiteral("Simulation")));
        bars->setRangeX(labels);
        QVector<double> fractions;
        fractions.reserve(ranges.size());
        for (const QPointF &range : qAsConst(ranges))
            fractions.append(distribution.ab_F(range));
        rangeFractions = fractions;
        bars->acquireData(QStringLiteral("Simulation"), rangeFractions, 100.0, 2);
        table->setRowData(0, rangeFractions, 100.0, 2);
    }

    const QVector<QPointF> cumulative = distribution.x_F();
    const QVector<QPointF> frequency = distribution.x_f();
    QVector<QPointF> cumulativeUm;
    QVector<QPointF> frequencyUm;
    cumulativeUm.reserve(cumulative.size());
    frequencyUm.reserve(cumulative.size());
    // Both curves use the x values of the cumulative curve. The frequency curve is indexed with
    // the same i, so x_f must have at least as many points as x_F.
    for (int i = 0; i < cumulative.size(); ++i) {
        const double size = cumulative.at(i).x() / um;
        cumulativeUm.append(QPointF(size, cumulative.at(i).y()));
        frequencyUm.append(QPointF(size, frequency.at(i).y()));
    }
    splineChart(QStringLiteral("PSD Cumulated Frequency"))
        ->acquireData(QStringLiteral("Cumulated Frequency"), cumulativeUm);
    splineChart(QStringLiteral("PSD Frequency"))
        ->acquireData(QStringLiteral("Frequency"), frequencyUm);

    // The target range boxes hold micrometres, so they are scaled by um before ab_F, and the
    // result is shown as a percentage.
    const double a = ui->doubleSpinBox_target_range_min_rand_r->value();
    const double b = ui->doubleSpinBox_target_range_max_rand_r->value();
    const float chosen = distribution.ab_F(a * um, b * um);
    ui->lineEdit_range_fraction->setText(sixDigitText(chosen * 100.0));

    splineChart(QStringLiteral("PSD Numerical Frequency"))
        ->acquireData(QStringLiteral("Numerical Frequency"),
                      distribution.generateNumericFrequency(), 1000000.0, 2, 100000.0, 2);

    informationPSD();
    informationPREP();
}

void UPSDResultDialog::setTargetRangeRand(double a, double b)
{
    ui->doubleSpinBox_target_range_min_rand_r->setValue(a);
    ui->doubleSpinBox_target_range_max_rand_r->setValue(b);
}

// The run hub argument is ignored; only the two boxes are set.
void UPSDResultDialog::setTargetRangeSm(double a, double b, Runhub *)
{
    qDebug().noquote() << QStringLiteral("setTargetRangeSm")
                       << QStringLiteral("逻辑执行包含禁用");
    ui->doubleSpinBox_target_range_min_sm->setValue(a);
    ui->doubleSpinBox_target_range_max_sm->setValue(b);
}

void UPSDResultDialog::refreshBarExperiment() {}

// Returns the point with the highest y. It starts from (0, 0), so a null series, an empty one, or
// one with no positive y gives (0, 0); on a tie the first highest point is kept.
QPointF UPSDResultDialog::max(QtCharts::QSplineSeries *a)
{
    QPointF highest(0.0, 0.0);
    if (!a)
        return highest;
    for (const QPointF &point : a->pointsVector()) {
        if (point.y() > highest.y())
            highest = point;
    }
    return highest;
}

void UPSDResultDialog::buttonTask(int a)
{
    // Ids 31 to 33, 41 to 43 and 51 to 53 fall back to 30, 40 and 50, so the four save, load and
    // information buttons each share one task. 30 itself reaches the default branch.
    switch (a) {
    case 10:
        specificSurfaceTask();
        break;
    case 11:
        rangeFractionTask();
        break;
    case 27:
        particlePictureTask();
        break;
    case 28:
        singleSievingTask();
        break;
    case 31:
    case 32:
    case 33:
        buttonTask(30);
        break;
    case 40:
        openProjectTask();
        break;
    case 41:
    case 42:
    case 43:
        buttonTask(40);
        break;
    case 50:
        showInformationTask();
        break;
    case 51:
    case 52:
    case 53:
        buttonTask(50);
        break;
    case 61:
        tips(tr("New project."));
        break;
    case 100:
    case 101:
    case 102:
    case 103:
    case 104:
    case 107:
        // chartOfTask turns the last two digits into a chart title, and saveImage picks the bar or
        // spline registry by that title.
        saveImage(chartOfTask(a));
        break;
    case 108:
        saveParticlePicture();
        break;
    case 109:
        saveSievingPicture();
        break;
    case 200:
    case 201:
    case 202:
    case 203:
    case 204:
    case 207:
    case 208:
    case 209:
        // 208 and 209 copy the particle chart and the single sieving chart, whose pictures are
        // saved by their own methods; 205 and 206 belong to no button.
        copyChartData(a);
        break;
    case 300:
        resetPeaksTask();
        break;
    default:
        // 20 to 26, 30 and 60 have no task yet; other ids belong to no button.
        break;
    }
}

VBarChart *UPSDResultDialog::barChart(QString name)
{
    // An unknown name returns the first chart of that kind, not null, so a mistyped title reaches
    // a different chart.
    return findByName(barCharts, name);
}

VSplineChart *UPSDResultDialog::splineChart(QString name)
{
    return findByName(splineCharts, name);
}

VBarTable *UPSDResultDialog::barTable(QString name)
{
    return findByName(barTables, name);
}

VParticle2DChart *UPSDResultDialog::particle2DChart(QString name)
{
    return findByName(particleCharts, name);
}

// Returns the current peak settings by value.
VPeakDistribution UPSDResultDialog::standardPSDStructure()
{
    return peaks;
}

// Shows the text as a toast over the workspace and also emits it through information, so anything
// connected to that signal receives every tip.
void UPSDResultDialog::tips(QString a)
{
    Toast::show(this, a);
    emit information(a);
}

void UPSDResultDialog::informationPSD()
{
    // The report is a title line with the current time, then the peak lines, then the range lines,
    // joined one per line.
    QStringList lines{PsdReport::titleLine(currentTimeText())};
    lines << infPSDListFromData() << infRangesListFromData();
    ui->plainTextEdit_PSD_Inf->setPlainText(lines.join(QLatin1Char('\n')));
}

void UPSDResultDialog::informationPREP() {}

QStringList UPSDResultDialog::infPSDListFromData()
{
    return PsdReport::peakLines(peaks);
}

QStringList UPSDResultDialog::infRangesListFromData()
{
    // The range lines use the ranges and rangeFractions kept from the last run, with the um factor
    // for showing sizes.
    return PsdReport::rangeLines(ranges, rangeFractions, Dimscale().toSI(QStringLiteral("um")));
}

// Finds the first row whose string 0 equals key and returns "key : value unit" built from strings
// 1 and 2. QStringList::value gives empty text for missing strings, so a short row still formats;
// with no match the result is empty.
QString UPSDResultDialog::infFromData(QString key, QVector<QStringList> data)
{
    for (const QStringList &row : qAsConst(data)) {
        if (row.value(0) == key)
            return key + QStringLiteral(" : ") + row.value(1) + QLatin1Char(' ') + row.value(2);
    }
    return {};
}

// True only when target is strictly outside minimum and maximum, so the bounds themselves count as
// inside. Any null box gives false.
bool UPSDResultDialog::isOverValue(QDoubleSpinBox *target, QDoubleSpinBox *minimum,
                                   QDoubleSpinBox *maximum)
{
    if (!target || !minimum || !maximum)
        return false;
    return target->value() < minimum->value() || target->value() > maximum->value();
}

void UPSDResultDialog::tabPREPInf(int)
{
    qDebug().noquote() << QStringLiteral("请重构tabPREPInf");
}

void UPSDResultDialog::tabInf(int) {}

void UPSDResultDialog::setValueWithUnit(QDoubleSpinBox *target, QString target_unit,
                                        QStringList metaData)
{
    // A code row carries its value and unit in strings 1 and 2.
    if (metaData.size() < 3)
        return;
    // The row's value and unit are converted into target_unit by the four-argument overload.
    setValueWithUnit(target, target_unit, NumberText::finiteDouble(metaData.at(1)),
                     metaData.at(2));
}

void UPSDResultDialog::setValueWithUnit(QDoubleSpinBox *target, QStringList metaData)
{
    if (!target)
        return;
    // The target's own unit is taken from its suffix.
    setValueWithUnit(target, UnitFactor::ofSpinBox(*target), metaData);
}

// Converts through SI as value × from ÷ to. For example, 2 mm written into a box in um gives 2 ×
// 1e-3 ÷ 1e-6 = 2000 when those are the two factors.
void UPSDResultDialog::setValueWithUnit(QDoubleSpinBox *target, QString target_unit, double value,
                                        QString value_unit)
{
    if (!target)
        return;
    const Dimscale converter;
    const auto from = UnitFactor::usable(converter, value_unit);
    const auto to = UnitFactor::usable(converter, target_unit);
    // An unknown, zero or non-finite factor on either side leaves the box unchanged, so it never
    // receives NaN or a division by zero.
    if (!from || !to)
        return;
    target->setValue(value * *from / *to);
}

void UPSDResultDialog::setValueWithUnit(QDoubleSpinBox *target, double value, QString value_unit)
{
    if (!target)
        return;
    setValueWithUnit(target, UnitFactor::ofSpinBox(*target), value, value_unit);
}

// A bare number is taken as metres.
void UPSDResultDialog::setValueWithUnit(QDoubleSpinBox *target, double value)
{
    setValueWithUnit(target, value, QStringLiteral("m"));
}

// The first row with the key decides the result. A row that is too short, or has an unusable unit,
// gives 0; so do no matching row and a null list. A return of 0 therefore cannot tell a real zero
// from a missing value.
double UPSDResultDialog::valueSI(QString key, QVector<QStringList> *data)
{
    if (!data)
        return 0.0;
    for (const QStringList &row : qAsConst(*data)) {
        if (row.value(0) != key)
            continue;
        if (row.size() < 3)
            return 0.0;
        const auto factor = UnitFactor::usable(Dimscale(), row.at(2));
        return factor ? NumberText::finiteDouble(row.at(1)) * *factor : 0.0;
    }
    return 0.0;
}

// The box value times the SI factor of unit. For example, 40 in um becomes 40 × factor(um); an
// unusable unit or a null box gives 0.
double UPSDResultDialog::valueSI(QDoubleSpinBox *target, QString unit)
{
    if (!target)
        return 0.0;
    const auto factor = UnitFactor::usable(Dimscale(), unit);
    return factor ? target->value() * *factor : 0.0;
}

double UPSDResultDialog::valueSI(QDoubleSpinBox *target)
{
    if (!target)
        return 0.0;
    return valueSI(target, UnitFactor::ofSpinBox(*target));
}

void UPSDResultDialog::refreshBarTableData(QVector<QDoubleSpinBox *> *doubleSpinBoxGroup,
                                           double boxFactor, QVector<double> data,
                                           QLineEdit *errorLineEdit)
{
    // Without a factor there is no deviation to weigh; a shorter group covers
    // only the entries it has boxes for.
    if (!doubleSpinBoxGroup || !errorLineEdit || data.isEmpty() || boxFactor == 0.0)
        return;
    const int count = std::min(data.size(), doubleSpinBoxGroup->size());
    double sum = 0.0;
    for (int i = 0; i < count; ++i) {
        const double v = doubleSpinBoxGroup->at(i)->value();
        // Each entry adds v × |data × boxFactor − v| ÷ boxFactor. With boxFactor 100, data 0.3 and
        // a box at 25, that is 25 × |30 − 25| ÷ 100 = 1.25.
        sum += v * std::fabs(data.at(i) * boxFactor - v) / boxFactor;
    }
    errorLineEdit->setText(sixDigitText(sum));
}

void UPSDResultDialog::setFittingParameters(Runhub *)
{
    qDebug().noquote() << QStringLiteral("函数被禁用") << QStringLiteral("setFittingParameters");
}

void UPSDResultDialog::treatThreadFitting()
{
    qDebug().noquote() << QStringLiteral("treatThreadFitting需要重构");
}

// The range is set again on each call, so sum may change between calls. The stop button appears
// with the first progress report if it is hidden.
void UPSDResultDialog::treatProgressFitting(int a, int sum)
{
    ui->progressBar_fitting->setRange(0, sum);
    ui->progressBar_fitting->setValue(a);
    if (ui->toolButton_fitting_stop->isHidden())
        ui->toolButton_fitting_stop->show();
}

void UPSDResultDialog::reload(QString projectIDFilepath)
{
    tips(tr("Reload Project ") + projectIDFilepath);
}

// Only rows that are not hidden are listed. isHidden reflects the row's own hidden flag, not
// whether its page is on screen.
QVector<VLineEdit *> UPSDResultDialog::shownVLineEditList()
{
    QVector<VLineEdit *> shown;
    for (VLineEdit *edit : lineEdits) {
        if (!edit->isHidden())
            shown.append(edit);
    }
    return shown;
}

// Only shown rows are searched. When none matches, a new row with no parent is returned.
VLineEdit *UPSDResultDialog::findVLineEdit(QString keyName)
{
    for (VLineEdit *edit : shownVLineEditList()) {
        if (edit->name() == keyName)
            return edit;
    }
    return new VLineEdit();
}

void UPSDResultDialog::saveImage(QString task)
{
    const QString folder = projectDirPath();
    const QString name = PictureFileName::chart(currentTimeText());
    const QString format = QString::fromLatin1(pictureFormat);
    // Among the save ids, PSD Sieving is the only bar chart title chartOfTask gives, so every
    // other title is looked up among the spline charts.
    const bool saved = task == QLatin1String("PSD Sieving")
                           ? barChart(task)->saveImage(folder, name, format, pictureQuality)
                           : splineChart(task)->saveImage(folder, name, format, pictureQuality);
    announceSave(saved, task + QLatin1Char(' ') + tr("figure saved in ") + folder, folder);
}

void UPSDResultDialog::getRangesCode(QVector<QStringList> code)
{
    // The editor has already said the ranges were accepted, so a refusal here
    // must be told.
    if (const auto accepted = RangeCodeRows::ranges(code))
        ranges = *accepted;
    else
        tips(tr("Ranges not accepted: the count or the limits do not fit."));
}

// Each range becomes "low-high" with six significant digits per bound; for example, (45, 150)
// gives "45-150".
QStringList UPSDResultDialog::rangeLabels(QVector<QPointF> list) const
{
    QStringList labels;
    labels.reserve(list.size());
    for (const QPointF &range : qAsConst(list))
        labels << sixDigitText(range.x()) + QLatin1Char('-') + sixDigitText(range.y());
    return labels;
}

// list is a copy, so scaling it leaves the caller's ranges in SI. run passes 1/um as factor to
// label in micrometres.
QStringList UPSDResultDialog::scaledRangeLabels(QVector<QPointF> list, double factor) const
{
    for (QPointF &range : list)
        range *= factor;
    return rangeLabels(list);
}

// Gives the frequency curve of the current peaks in micrometres; x is multiplied by 1000000 to
// turn metres into um.
QVector<QPointF> UPSDResultDialog::frequencyCurveUm() const
{
    Granudist distribution;
    distribution.acquire(peaks);
    distribution.run();
    // Single sieving takes sizes up to 500 um; the curve keeps its length.
    QVector<QPointF> curve = distribution.x_f();
    for (QPointF &point : curve) {
        point.setX(point.x() * 1000000.0);
        // For example, a point at 6e-4 m becomes 600 um and its frequency becomes 0.
        if (point.x() < 0.0 || point.x() > 500.0)
            point.setY(0.0);
    }
    return curve;
}

// Closing asks first. Answering No, or dismissing the box, ignores the event and the workspace
// stays open; Yes starts the fade and then accepts the close.
void UPSDResultDialog::closeEvent(QCloseEvent *event)
{
    const auto answer = QMessageBox::warning(
        this, tr("Warning"),
        tr("Your current project will be lost if not saved. Do you still want to quit the task?"),
        QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes) {
        event->ignore();
        return;
    }
    WindowFade::run(this, 1.0, 0.0, 100);
    event->accept();
}

void UPSDResultDialog::showEvent(QShowEvent *event)
{
    // Every show fades the window in from opacity 0. The animation is a child of the workspace and
    // deletes itself when it stops.
    auto *fade = new QPropertyAnimation(this, "windowOpacity", this);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    fade->start(QAbstractAnimation::DeleteWhenStopped);

    event->accept();
    ui->tabWidget->setCurrentIndex(0);
    // The parameters and PREP pages are removed. indexOf gives -1 once a page is gone, so later
    // shows skip the removal.
    for (QWidget *page : {ui->tab_ParametersEdit, ui->tab_PREP}) {
        const int index = ui->tabWidget->indexOf(page);
        if (index >= 0)
            ui->tabWidget->removeTab(index);
    }
    ui->pushButton_load_0->hide();
    ui->pushButton_save_0->hide();
    ui->pushButton_load_2->hide();
    ui->pushButton_save_2->hide();
}

void UPSDResultDialog::changeEvent(QEvent *event)
{
    // The base handler runs first. A language change then retranslates the form's texts, while
    // chart titles, which are set in code, stay as they were made.
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

void UPSDResultDialog::iniWidgets()
{
    // Fixes the workspace at the size the form gave it.
    setFixedSize(size());
    peaks.clear();
    ui->widget_ranges->applyWidgetMode();

    // makeCharts must run before makeBarTable, which looks up the PSD Sieving and PSD Sieving
    // Fitting charts to share their bar sets. fillComboBoxes needs the context that bindRunhub
    // sets.
    makeCharts();
    makeBarTable(ui->tab_PSD, QStringLiteral("Bar Table"), QRect(0, 540, 1040, 110),
                 {tr("Simulation"), tr("Experiment")}, QStringLiteral("PSD Sieving"),
                 QStringLiteral("Experiment"));
    makeBarTable(ui->tab_PSDFitting, QStringLiteral("Fitting Table"), QRect(10, 460, 1030, 110),
                 {tr("Simulation"), tr("Target")}, QStringLiteral("PSD Sieving Fitting"),
                 QStringLiteral("Target"));
    makeParticleChart();
    addSplineChart({ui->tab_Sieving, QRect(-10, 30, 600, 400), QStringLiteral("Single Sieving"),
                    0, 400, 0, 30000, 10, 10, 6, 5, QStringLiteral("Diameter (um)"),
                    QStringLiteral("Frequency"),
                    {QStringLiteral("Original"), QStringLiteral("Up"), QStringLiteral("Down")},
                    ui->doubleSpinBox_singleSieving_range_min,
                    ui->doubleSpinBox_singleSieving_range_max,
                    ui->doubleSpinBox_singleSieving_f_min, ui->doubleSpinBox_singleSieving_f_max,
                    ui->checkBox_fig_singleSieving_axisX, ui->checkBox_fig_singleSieving_axisY,
                    ui->checkBox_fig_singleSieving_axisXTitle,
                    ui->checkBox_fig_singleSieving_axisYTitle,
                    ui->checkBox_fig_singleSieving_legend});
    makeTaskButtons();
    makeReadOnlyControls();
    fillComboBoxes();
    makeConsole();
    makeLineEdits();
    // A project ID must be exactly eight digits; the validator belongs to the line edit.
    ui->lineEdit_project_ID->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{8,8}")), ui->lineEdit_project_ID));
}

// Chart titles and group names are the keys of every later lookup, so they are
// never translated.
void UPSDResultDialog::makeCharts()
{
    // Axis titles are translated, because nothing looks them up.
    const QString diameter = tr("diameter") + QStringLiteral(" (um)");
    const QString fraction = tr("fraction") + QStringLiteral(" %");
    const QString frequency = tr("frequency");
    const QRect area(0, 40, 600, 400);
    Ui::UPSDResultDialog &f = *ui;

    // The X limits and X ticks are zeros because bar charts ignore them. Y runs from 0 to 100 with
    // 5 major and 2 minor ticks.
    addBarChart({f.tab_PSD_bar, area, QStringLiteral("PSD Sieving"), 0, 0, 0, 100, 0, 0, 5, 2,
                 diameter, fraction, {QStringLiteral("Simulation"), QStringLiteral("Experiment")},
                 nullptr, nullptr, f.doubleSpinBox_bar_y_0, f.doubleSpinBox_bar_y_1,
                 f.checkBox_fig_bar_axisX, f.checkBox_fig_bar_axisY,
                 f.checkBox_fig_bar_axisXTitle, f.checkBox_fig_bar_axisYTitle,
                 f.checkBox_fig_bar_legend});
    addSplineChart({f.tab_PSD_smooth, area, QStringLiteral("PSD Frequency"), 0, 500, 0, 30000, 5,
                    5, 6, 2, diameter, frequency, {QStringLiteral("Frequency")},
                    f.doubleSpinBox_f_x_0, f.doubleSpinBox_f_x_1, f.doubleSpinBox_f_y_0,
                    f.doubleSpinBox_f_y_1, f.checkBox_fig_f_axisX, f.checkBox_fig_f_axisY,
                    f.checkBox_fig_f_axisXTitle, f.checkBox_fig_f_axisYTitle,
                    f.checkBox_fig_f_legend});
    addSplineChart({f.tab_PSD_accumulate, area, QStringLiteral("PSD Cumulated Frequency"), 0, 500,
                    0, 1, 5, 5, 5, 2, diameter, tr("cumulated frequency"),
                    {QStringLiteral("Cumulated Frequency")}, f.doubleSpinBox_acf_x_0,
                    f.doubleSpinBox_acf_x_1, f.doubleSpinBox_acf_y_0, f.doubleSpinBox_acf_y_1,
                    f.checkBox_fig_acf_axisX, f.checkBox_fig_acf_axisY,
                    f.checkBox_fig_acf_axisXTitle, f.checkBox_fig_acf_axisYTitle,
                    f.checkBox_fig_acf_legend});
    addSplineChart({f.tab_PSD_Numeric, area, QStringLiteral("PSD Numerical Frequency"), 0, 500, 0,
                    10000, 5, 5, 6, 2, diameter, frequency,
                    {QStringLiteral("Numerical Frequency")}, f.doubleSpinBox_N_x_0,
                    f.doubleSpinBox_N_x_1, f.doubleSpinBox_N_y_0, f.doubleSpinBox_N_y_1,
                    f.checkBox_fig_N_axisX, f.checkBox_fig_N_axisY, f.checkBox_fig_N_axisXTitle,
                    f.checkBox_fig_N_axisYTitle, f.checkBox_fig_N_legend});
    // The molten pool chart runs from -60 to 60 mm across and from -40 to 0 mm in depth.
    addSplineChart({f.tab_MoltenPool, area, QStringLiteral("PREP Molten Pool Shape"), -60, 60,
                    -40, 0, 6, 10, 4, 5, QStringLiteral("radius (mm)"),
                    QStringLiteral("depth (mm)"), {QStringLiteral("Molten Pool Shape")},
                    f.doubleSpinBox_pool_x_0, f.doubleSpinBox_pool_x_1, f.doubleSpinBox_pool_y_0,
                    f.doubleSpinBox_pool_y_1, f.checkBox_fig_pool_axisX,
                    f.checkBox_fig_pool_axisY, f.checkBox_fig_pool_axisXTitle,
                    f.checkBox_fig_pool_axisYTitle, f.checkBox_fig_pool_legend});
    // The fitting page has no panel of its own: it follows the ranges page's controls.
    addBarChart({f.tab_PSDFitting, area, QStringLiteral("PSD Sieving Fitting"), 0, 0, 0, 100, 0,
                 0, 5, 2, diameter, fraction,
                 {QStringLiteral("Target"), QStringLiteral("Simulation")}, nullptr, nullptr,
                 f.doubleSpinBox_bar_y_0, f.doubleSpinBox_bar_y_1, f.checkBox_fig_bar_axisX,
                 f.checkBox_fig_bar_axisY, f.checkBox_fig_bar_axisXTitle,
                 f.checkBox_fig_bar_axisYTitle, f.checkBox_fig_bar_legend});
    addSplineChart({f.tab_vibration, area, QStringLiteral("PREP Vibration"), 0, 1200, 0, 4000, 10,
                    10, 5, 5, QStringLiteral("time (s)"), QStringLiteral("frequency (hz)"),
                    {QStringLiteral("rotating"), QStringLiteral("vibration 1"),
                     QStringLiteral("vibration 2"), QStringLiteral("vibration 3")},
                    f.doubleSpinBox_vibration_t_0, f.doubleSpinBox_vibration_t_1,
                    f.doubleSpinBox_vibration_f_0, f.doubleSpinBox_vibration_f_1,
                    f.checkBox_fig_vib_axisX, f.checkBox_fig_vib_axisY,
                    f.checkBox_fig_vib_axisXTitle, f.checkBox_fig_vib_axisYTitle,
                    f.checkBox_fig_vib_legend});
}

// Only the Y range and Y ticks are set, and each group starts empty. The chart is registered
// before its controls are bound.
void UPSDResultDialog::addBarChart(const ChartSpec &spec)
{
    auto *chart = new VBarChart(spec.page);
    chart->setGeometry(spec.geometry);
    chart->setTitle(spec.name);
    chart->setRangeY(spec.yMin, spec.yMax);
    chart->setRangeYTick(spec.yMajorTicks, spec.yMinorTicks);
    chart->setRangeXTitle(spec.xTitle);
    chart->setRangeYTitle(spec.yTitle);
    for (const QString &group : spec.groups)
        chart->addNewGroup(group, {});
    barCharts.append(chart);
    bindDisplayControls(chart, spec.yMinBox, spec.yMaxBox, spec.axisX, spec.axisY,
                        spec.axisXTitle, spec.axisYTitle, spec.legend);
}

// Spline charts also take the X range and X ticks, and bind the X range boxes as well.
void UPSDResultDialog::addSplineChart(const ChartSpec &spec)
{
    auto *chart = new VSplineChart(spec.page);
    chart->setGeometry(spec.geometry);
    chart->setTitle(spec.name);
    chart->setRangeX(spec.xMin, spec.xMax);
    chart->setRangeY(spec.yMin, spec.yMax);
    chart->setRangeXTick(spec.xMajorTicks, spec.xMinorTicks);
    chart->setRangeYTick(spec.yMajorTicks, spec.yMinorTicks);
    chart->setRangeXTitle(spec.xTitle);
    chart->setRangeYTitle(spec.yTitle);
    for (const QString &group : spec.groups)
        chart->addNewGroup(group, {});
    splineCharts.append(chart);
    chart->connectRangeX(spec.xMinBox, spec.xMaxBox);
    bindDisplayControls(chart, spec.yMinBox, spec.yMaxBox, spec.axisX, spec.axisY,
                        spec.axisXTitle, spec.axisYTitle, spec.legend);
}

// The table is linked to one bar set of a chart that already exists. If chartName is missing,
// barChart falls back to the first bar chart.
void UPSDResultDialog::makeBarTable(QWidget *page, QString name, QRect geometry,
                                    QStringList rowLabels, QString chartName, QString groupName)
{
    auto *table = new VBarTable(page, name, 10, 2, 120, 30, QStringList(), rowLabels);
    table->setGeometry(geometry);
    table->setBarSet(barChart(chartName)->barSet(groupName));
    barTables.append(table);
}

// Makes one particle chart on the 2D packing page with a 2500 by 2500 um field. Its title, Full
// Range Scale, is the key that the particle tasks and id 8 use.
void UPSDResultDialog::makeParticleChart()
{
    auto *chart = new VParticle2DChart(ui->tab_2DPacking);
    chart->setGeometry(0, 40, 500, 500);
    chart->setRatio(5.0);
    chart->setTitle(QStringLiteral("Full Range Scale"));
    chart->setRealRecShapeUM(2500, 2500);
    chart->setStyleSheet(QStringLiteral("background-color: white;"));
    particleCharts.append(chart);
}

void UPSDResultDialog::makeTaskButtons()
{
    const Ui::UPSDResultDialog &f = *ui;
    // These ids are the numbers that buttonTask and chartOfTask decode: 1x and 2x for
    // calculations, 3x to 5x for save, load and information in each row, 6x for run and new, 1xx
    // for chart pictures, 2xx for chart data, and 300 for the peak reset.
    const QVector<QPair<QAbstractButton *, int>> buttons = {
        {f.toolButton_Sm_cal, 10},
        {f.toolButton_rand_cal, 11},
        {f.toolButton_change_calculate, 20},
        {f.toolButton_change_match, 21},
        {f.toolButton_molten_pool_cal, 22},
        {f.toolButton_soften, 23},
        {f.toolButton_fitting_calculate, 24},
        {f.toolButton_fitting_stop, 25},
        {f.toolButton_vibration_cal, 26},
        {f.toolButton_2DView_cal, 27},
        {f.toolButton_singleSieving_cal, 28},
        {f.pushButton_save_0, 30},
        {f.pushButton_save_1, 31},
        {f.pushButton_save_2, 32},
        {f.pushButton_save_3, 33},
        {f.pushButton_load_0, 40},
        {f.pushButton_load_1, 41},
        {f.pushButton_load_2, 42},
        {f.pushButton_load_3, 43},
        {f.pushButton_keypoint_0, 50},
        {f.pushButton_keypoint_1, 51},
        {f.pushButton_keypoint_2, 52},
        {f.pushButton_keypoint_3, 53},
        {f.pushButton_run, 60},
        {f.pushButton_new, 61},
        {f.pushButton_save_bar, 100},
        {f.pushButton_save_f, 101},
        {f.pushButton_save_acf, 102},
        {f.pushButton_save_N, 103},
        {f.pushButton_save_pool, 104},
        {f.pushButton_save_vib, 107},
        {f.pushButton_save_2DView, 108},
        {f.pushButton_save_singleSieving, 109},
        {f.pushButton_copy_bar, 200},
        {f.pushButton_copy_f, 201},
        {f.pushButton_copy_acf, 202},
        {f.pushButton_copy_N, 203},
        {f.pushButton_copy_pool, 204},
        {f.pushButton_copy_vib, 207},
        {f.pushButton_copy_2DView, 208},
        {f.pushButton_copy_singleSieving, 209},
        {f.pushButton_reset_peak, 300},
    };
    // The group is a child of the workspace, and it emits buttonClicked with these ids.
    taskButtons = new QButtonGroup(this);
    for (const auto &button : buttons)
        taskButtons->addButton(button.first, button.second);
}

void UPSDResultDialog::makeReadOnlyControls()
{
    // Fields that show results written by the code cannot be edited by the user.
    for (QLineEdit *edit : {ui->lineEdit_error_S_E, ui->lineEdit_range_fraction,
                            ui->lineEdit_range_Sm, ui->lineEdit_project_time})
        edit->setReadOnly(true);
    for (QPlainTextEdit *text :
         {ui->plainTextEdit_sm_range, ui->plainTextEdit_rand_range, ui->plainTextEdit_PSD_Inf})
        text->setReadOnly(true);
}

void UPSDResultDialog::fillComboBoxes()
{
    // Adds one entry for each logical processor the product reports, from 1 up to the count; a
    // count of 0 or less leaves the box empty.
    const int processors = context->product.cpu_logic_count();
    ui->comboBox_cpu_logic->clear();
    for (int i = 1; i <= processors; ++i)
        ui->comboBox_cpu_logic->addItem(QString::number(i));
    ui->comboBox_cpu_logic->setCurrentIndex(0);

    ui->comboBox_peak_count->clear();
    ui->comboBox_peak_count->addItems({QStringLiteral("1"), QStringLiteral("2")});
    ui->comboBox_peak_count->setCurrentIndex(0);

    ui->comboBox_peak_mode->clear();
    ui->comboBox_peak_mode->addItems(
        {QStringLiteral("Rosin-Rammler"), QStringLiteral("Normal"), QStringLiteral("Log-Normal")});
    ui->comboBox_peak_mode->setCurrentIndex(0);
}

void UPSDResultDialog::makeConsole()
{
    // With no parent, the console is a separate window, and confirmClose off lets it close without
    // asking.
    console = new VConsoleWindow(nullptr);
    console->confirmClose = false;
    // A shown console must not keep the program running once the main window closes,
    // and it goes when the event loop ends rather than with the workspace.
    console->setAttribute(Qt::WA_QuitOnClose, false);
    connect(qApp, &QCoreApplication::aboutToQuit, console.data(), &QObject::deleteLater);
    console->hide();
}

void UPSDResultDialog::makeLineEdits()
{
    // Makes lineEditCount rows 40 pixels apart from y 30, each 600 by 30; for example, row 2 sits
    // at y 110.
    for (int i = 0; i < lineEditCount; ++i) {
        auto *edit = new VLineEdit(ui->scrollAreaWidgetContents);
        edit->setGeometry(30, 30 + 40 * i, 600, 30);
        edit->show();
        lineEdits.append(edit);
    }
}

// Returns true when peak settings exist. Otherwise it tells the user with a message box and with a
// time-stamped line in log.
bool UPSDResultDialog::hasPeaks(QPlainTextEdit *log)
{
    if (!peaks.oldDataMode().isEmpty())
        return true;
    QMessageBox::information(nullptr, QString(), tr("No psd settings"));
    log->appendPlainText(currentTimeText() + QLatin1Char(' ') + tr("No psd settings"));
    return false;
}

void UPSDResultDialog::specificSurfaceTask()
{
    if (!hasPeaks(ui->plainTextEdit_sm_range))
        return;
    Granudist calculator;
    calculator.acquire(peaks);
    calculator.run();
    const double a = ui->doubleSpinBox_target_range_min_sm->value();
    const double b = ui->doubleSpinBox_target_range_max_sm->value();
    // ab_Sm takes its bounds in metres, so the um box values are scaled. The result is divided by
    // 1000 before it is shown, and the log labels it m2/g.
    const double metresPerUm = static_cast<double>(Dimscale().toSI(QStringLiteral("um")));
    const double surface = static_cast<double>(calculator.ab_Sm(a * metresPerUm, b * metresPerUm));

    ui->lineEdit_range_Sm->setText(sixDigitText(surface / 1000.0));
    ui->plainTextEdit_sm_range->appendPlainText(
        currentTimeText() + QLatin1Char(' ') + tr("range") + QStringLiteral(" [") + sixDigitText(a)
        + QLatin1Char(',') + sixDigitText(b) + QStringLiteral("] um ")
        + ui->lineEdit_range_Sm->text() + QStringLiteral(" m2/g"));
    // A range without particles has no surface per mass, and neither has one
    // whose surface integral diverges at its lower bound.
    tips(std::isfinite(surface) ? tr("Single range specific surface area task done.")
                                : tr("Specific surface area undefined for this range."));
}

void UPSDResultDialog::rangeFractionTask()
{
    if (!hasPeaks(ui->plainTextEdit_rand_range))
        return;
    Granudist calculator;
    calculator.acquire(peaks);
    calculator.run();
    // The bounds are computed as they are written: six significant digits.
    const QString lowerText = sixDigitText(ui->doubleSpinBox_target_range_min_rand_r->value());
    const QString upperText = sixDigitText(ui->doubleSpinBox_target_range_max_rand_r->value());
    // The six-digit texts are read back as floats, so the bounds used are exactly the ones logged;
    // for example, 45.0000001 is both shown and used as 45.
    const float a = lowerText.toFloat();
    const float b = upperText.toFloat();
    const float metresPerUm = Dimscale().toSI(QStringLiteral("um"));
    const float fraction = calculator.ab_F(metresPerUm * a, b * metresPerUm);

    ui->lineEdit_range_fraction->setText(sixDigitText(static_cast<double>(fraction) * 100.0));
    ui->plainTextEdit_rand_range->appendPlainText(
        currentTimeText() + QLatin1Char(' ') + tr("range") + QStringLiteral(" [") + lowerText
        + QLatin1Char(',') + upperText + QStringLiteral("] um ")
        + ui->lineEdit_range_fraction->text() + QStringLiteral(" wt.%"));
    tips(tr("Single range fraction task done."));
}

void UPSDResultDialog::particlePictureTask()
{
    // The particle page has no log of its own.
    if (!hasPeaks(ui->plainTextEdit_sm_range))
        return;
    VParticle2DChart *chart = particle2DChart(QStringLiteral("Full Range Scale"));
    const double density =
        boundRunhub->value(QStringLiteral("Attribute/material_density_l")).toDouble();
    const double tension =
        boundRunhub->value(QStringLiteral("Attribute/material_surface_tension_lg")).toDouble();
    chart->setPhysicalFactor(density, tension);
    // The bounds in um are divided by 1000000 to give metres before the chart is filled.
    const double lower = ui->doubleSpinBox_target_range_min_rand_r_2->value() / 1000000.0;
    const double upper = ui->doubleSpinBox_target_range_max_rand_r_2->value() / 1000000.0;
    chart->fullFillSquareSEM(peaks, QPointF(lower, upper));
    chart->show();
    chart->showRule(true, 500);
}

void UPSDResultDialog::singleSievingTask()
{
    // Counts held in double spin boxes are truncated to int.
    const int holes = static_cast<int>(ui->doubleSpinBox_single_sieving_mesh_hole_count->value());
    const double wire = ui->doubleSpinBox_single_sieving_mesh_string_diameter->value();
    const double sigma = ui->doubleSpinBox_single_sieving_mesh_size_std_sigma->value();
    const double size = ui->doubleSpinBox_single_sieving_mesh_size->value();
    const int hits = static_cast<int>(ui->doubleSpinBox_single_sieving_frequency->value());
    const QVector<QPointF> curve = frequencyCurveUm();

    // The run blocks the window, so its length is told before it starts.
    Sievesim simulator;
    // The estimate uses the hit count as fixHitCount adjusts it, together with the curve that will
    // be sieved.
    const SievingWorkEstimate estimate(simulator.fixHitCount(hits), curve);
    if (estimate.exceedsStepLimit()) {
        QMessageBox::warning(this, tr("Warning"), tr("Hit count too large for single sieving."));
        return;
    }
    // A long run asks first, with No as the default, and the seconds shown are rounded up.
    if (estimate.isLong()) {
        const auto answer = QMessageBox::question(
            this, tr("Single Sieving"),
            tr("Single sieving will take about %1 s, and the window will not respond "
               "meanwhile. Run it?")
                .arg(std::ceil(estimate.seconds())),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return;
    }

    const WaitCursor waiting;
    const GranudistSquareMesh mesh = simulator.generateMeshUM(size, sigma, wire, holes);
    const SievesimSingleTask task = simulator.sievingSingleUM(mesh, curve, hits);
    VSplineChart *chart = splineChart(QStringLiteral("Single Sieving"));
    // The Original, Up and Down groups made in iniWidgets receive the input curve, the remaining
    // particles and the passed particles.
    chart->acquireData(QStringLiteral("Original"), curve);
    chart->acquireData(QStringLiteral("Up"), task.remaining);
    chart->acquireData(QStringLiteral("Down"), task.passed);
}

void UPSDResultDialog::openProjectTask()
{
    USelectFileDialog picker(nullptr);
    picker.acquire(QStringLiteral("./Project"), QStringLiteral("project"));
    picker.show();
    // The local loop waits until the picker is accepted, rejected or closed. reload takes the
    // chosen project path while the loop runs, and the picker, which lives in this frame, goes
    // when the method returns.
    QEventLoop loop;
    connect(&picker, SIGNAL(accepted()), &loop, SLOT(quit()));
    connect(&picker, SIGNAL(rejected()), &loop, SLOT(quit()));
    connect(&picker, SIGNAL(closed()), &loop, SLOT(quit()));
    connect(&picker, SIGNAL(reload(QString)), this, SLOT(reload(QString)));
    loop.exec();
}

void UPSDResultDialog::showInformationTask()
{
    ui->tabWidget->setCurrentIndex(0);
    ui->tabWidget_PSD->setCurrentIndex(0);
    tips(tr("Show the calculation information."));
}

void UPSDResultDialog::resetPeaksTask()
{
    // Splits the peak text into lines, skipping empty ones, and parses them into peaks, which
    // every later calculation uses.
    peaks = PeakListText::distribution(
        ui->plainTextEdit_PSD_peaks->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts));
    tips(tr("Peak Parameters Changed"));
}

void UPSDResultDialog::saveParticlePicture()
{
    const QString folder = projectDirPath();
    // The file name carries the time and the two range bounds of the particle picture.
    const QString name = PictureFileName::particles(
        currentTimeText(), ui->doubleSpinBox_target_range_min_rand_r_2->value(),
        ui->doubleSpinBox_target_range_max_rand_r_2->value());
    const bool saved =
        particle2DChart(QStringLiteral("Full Range Scale"))
            ->saveImage(folder, name, QString::fromLatin1(pictureFormat), pictureQuality);
    announceSave(saved, tr("PREP Particle 2D figure saved in ") + folder, folder);
}

void UPSDResultDialog::saveSievingPicture()
{
    const QString folder = projectDirPath();
    const bool saved = splineChart(QStringLiteral("Single Sieving"))
                           ->saveImage(folder, PictureFileName::sieving(currentTimeText()),
                                       QString::fromLatin1(pictureFormat), pictureQuality);
    announceSave(saved, tr("Single Sieving figure saved in ") + folder, folder);
}

// The chart's writer refuses to replace a file and may fail; only a written
// picture is announced as saved.
void UPSDResultDialog::announceSave(bool saved, QString savedText, QString folder)
{
    tips(saved ? savedText : tr("Figure could not be saved in ") + folder);
}

void UPSDResultDialog::copyChartData(int id)
{
    // Shows and clears the console, puts the chart's data on the clipboard, then echoes it. Single
    // sieving data, id 209, is regrouped by ConsoleCopyLines first, and nothing is echoed when
    // that gives no lines.
    console->show();
    console->clear();
    const QString text = chartDataText(id);
    QGuiApplication::clipboard()->setText(text);
    tips(tr("Data copy in clipboard."));
    // One append of all lines shows what one append per line shows, while a
    // text edit takes each separate append in time that grows with its length.
    if (id != 209) {
        console->appendText(text, true);
        return;
    }
    const QStringList lines = ConsoleCopyLines::grouped(text);
    if (!lines.isEmpty())
        console->appendText(lines.join(QLatin1Char('\n')), true);
}

QString UPSDResultDialog::chartDataText(int id)
{
    // 200 reads the bar chart and 208 the particle chart; every other id reads the spline chart
    // with the title chartOfTask gives.
    const QString name = chartOfTask(id);
    if (id == 200)
        return barChart(name)->copyData();
    if (id == 208)
        return particle2DChart(name)->copyData();
    return splineChart(name)->copyData();
}
