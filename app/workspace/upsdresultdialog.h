/*
 * Declares the workspace widget, which holds its generated form through ui and the bound Runhub
 * through boundRunhub. Bar charts, spline charts, bar tables, particle charts and line edits are
 * kept in separate pointer vectors. Each chart and table kind has a lookup slot that takes a name.
 * The private make and add helpers build the widgets, some of them from a ChartSpec. The public
 * slots take the form's spin boxes, line edits and range lists as arguments, and results and
 * warnings go out through the four signals.
 */
#pragma once

#include "runhub.h"
#include "vbarchart.h"
#include "vbartable.h"
#include "vconsolewindow.h"
#include "vlineedit.h"
#include "vparticle2dchart.h"
#include "vpeakdistribution.h"
#include "vsplinechart.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPointF>
#include <QPointer>
#include <QSplineSeries>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <memory>

// These types are used here only through pointers, so forward declarations are enough and the
// header need not include them.
class AUTH_SET;
class QButtonGroup;
class QPlainTextEdit;
class QThread;

namespace Ui {
class UPSDResultDialog;
}

// The working surface of the program: the form with its pages, the charts and
// tables built on them, and the slots every page's controls lead to. It is usable
// once bindRunhub has built the charts and made the connections.
class UPSDResultDialog : public QWidget
{
    Q_OBJECT
    // The main window sets the peak list and the ranges of the command line.
    friend class TeshMainWindow;

public:
    explicit UPSDResultDialog(QWidget *parent = nullptr);
    // ui holds a Ui::UPSDResultDialog that is only declared in this header. The unique_ptr can
    // delete it only where that type is complete, which is why the destructor is declared here
    // instead of being defaulted inline.
    ~UPSDResultDialog() override;

    void bindRunhub(Runhub *runhub);
    Runhub *runhub() const;
    void recordMessage(QString message);
    QString currentTimeText() const;
    QString projectDirPath() const;
    QPlainTextEdit *peakParametersEdit() const;
    QStringList rangeLabels(QVector<QPointF> list) const;
    QStringList scaledRangeLabels(QVector<QPointF> list, double factor) const;
    QVector<QPointF> frequencyCurveUm() const;

signals:
    void emitWarning(QString a, QWidget *me);
    void information(QString a);
    void startFitting();
    void endAll();

public slots:
    void clear();
    void run();
    void setTargetRangeRand(double a, double b);
    void setTargetRangeSm(double a, double b, Runhub *cal);
    void refreshBarExperiment();
    // Slots that return a value, such as max, the lookups, isOverValue and valueSI, give that
    // value only to direct calls or QMetaObject::invokeMethod. When they run through a signal
    // connection, the result is dropped.
    QPointF max(QtCharts::QSplineSeries *a);
    void buttonTask(int a);
    // Each lookup takes a name. A VBarTable reports its own name through name(), which returns the
    // name passed to its naming constructor.
    VBarChart *barChart(QString name);
    VSplineChart *splineChart(QString name);
    VBarTable *barTable(QString name);
    VParticle2DChart *particle2DChart(QString name);
    VPeakDistribution standardPSDStructure();
    void tips(QString a);
    void informationPSD();
    void informationPREP();
    QStringList infPSDListFromData();
    QStringList infRangesListFromData();
    QString infFromData(QString key, QVector<QStringList> data);
    bool isOverValue(QDoubleSpinBox *target, QDoubleSpinBox *minimum, QDoubleSpinBox *maximum);
    void tabPREPInf(int index);
    void tabInf(int index);
    void setValueWithUnit(QDoubleSpinBox *target, QString target_unit, QStringList metaData);
    void setValueWithUnit(QDoubleSpinBox *target, QStringList metaData);
    void setValueWithUnit(QDoubleSpinBox *target, QString target_unit, double value,
                          QString value_unit);
    void setValueWithUnit(QDoubleSpinBox *target, double value, QString value_unit);
    void setValueWithUnit(QDoubleSpinBox *target, double value);
    double valueSI(QString key, QVector<QStringList> *data);
    double valueSI(QDoubleSpinBox *target, QString unit);
    double valueSI(QDoubleSpinBox *target);
    // doubleSpinBoxGroup has the type of the address of a VBarTable's spinBoxGroup, which
    // treatData emits through refreshData.
    void refreshBarTableData(QVector<QDoubleSpinBox *> *doubleSpinBoxGroup, double boxFactor,
                             QVector<double> data, QLineEdit *errorLineEdit);
    void setFittingParameters(Runhub *cal);
    void treatThreadFitting();
    void treatProgressFitting(int a, int sum);
    void reload(QString projectIDFilepath);
    QVector<VLineEdit *> shownVLineEditList();
    VLineEdit *findVLineEdit(QString keyName);
    void saveImage(QString task);
    void getRangesCode(QVector<QStringList> code);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // ChartSpec is incomplete in this header, so the members here can take it only by reference or
    // pointer.
    struct ChartSpec;

    void iniWidgets();
    void makeCharts();
    void addBarChart(const ChartSpec &spec);
    void addSplineChart(const ChartSpec &spec);
    void makeBarTable(QWidget *page, QString name, QRect geometry, QStringList rowLabels,
                      QString chartName, QString groupName);
    void makeParticleChart();
    void makeTaskButtons();
    void makeReadOnlyControls();
    void fillComboBoxes();
    void makeConsole();
    void makeLineEdits();

    QStringList messageTimes;
    QStringList messages;
    QButtonGroup *taskButtons = nullptr;
    QVector<VBarChart *> barCharts;
    QVector<VSplineChart *> splineCharts;
    QVector<VBarTable *> barTables;
    QVector<VParticle2DChart *> particleCharts;
    // The unique_ptr deletes the QThread along with the widget, and Qt aborts the program if a
    // running QThread is destroyed, so the thread must have finished by then.
    std::unique_ptr<QThread> fittingThread;
    // Parentless, so it outlives the workspace; the application releases it.
    QPointer<VConsoleWindow> console;
    QVector<VLineEdit *> lineEdits;
    int lineEditCount = 100;
    VPeakDistribution peaks;
    QVector<QPointF> ranges;
    QVector<double> rangeFractions;
    std::unique_ptr<Ui::UPSDResultDialog> ui;
    Runhub *boundRunhub = nullptr;
    AUTH_SET *context = nullptr;
};
