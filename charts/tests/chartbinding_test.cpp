/*
 * Checks how charts follow the form controls bound to them: spin boxes set an axis range, and
 * check boxes show or hide the axes, the axis titles and the legend. The helpers make controls
 * owned by a parent form. The SharedControls fixture binds one form's range and legend boxes to
 * any number of bar charts. The tests cover values taken at binding time and followed afterwards,
 * one control driving several charts, null or deleted controls, and a chart deleted while its
 * controls live on.
 */
#include "vbarchart.h"
#include "vsplinechart.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QValueAxis>

#include <gtest/gtest.h>

namespace {

// The wide range keeps test values such as -5 and 200 from being clamped, since a QDoubleSpinBox
// clamps to its default range of 0 to 99.99.
QDoubleSpinBox *rangeBox(QWidget *parent, double value)
{
    auto *box = new QDoubleSpinBox(parent);
    box->setRange(-1000, 100000);
    box->setValue(value);
    return box;
}

QCheckBox *checkBox(QWidget *parent, bool checked)
{
    auto *box = new QCheckBox(parent);
    box->setChecked(checked);
    return box;
}

// One form's range boxes and legend box, shared by several bar charts.
struct SharedControls : ::testing::Test
{
    void bind(VBarChart *chart) const
    {
        chart->connectRangeY(min, max);
        chart->connectChartLegendShow(legend);
    }

    // The form is declared first so that it exists when the box members below are created with it
    // as their parent.
    QWidget form;
    QDoubleSpinBox *min = rangeBox(&form, 0);
    QDoubleSpinBox *max = rangeBox(&form, 100);
    QCheckBox *legend = checkBox(&form, true);
};

} // namespace

TEST(ChartBinding, RangeBoxesApplyAtOnceThenFollow)
{
    QWidget form;
    QDoubleSpinBox *min = rangeBox(&form, 10);
    QDoubleSpinBox *max = rangeBox(&form, 80);
    VSplineChart chart(nullptr);
    chart.setRangeX(0, 500);

    chart.connectRangeX(min, max);
    // Binding applies the boxes' values at once, replacing the 0 to 500 set before.
    EXPECT_EQ(chart.rangeX().first, 10.0);
    EXPECT_EQ(chart.rangeX().second, 80.0);

    max->setValue(90);
    EXPECT_EQ(chart.rangeX().second, 90.0);
    min->setValue(-5);
    EXPECT_EQ(chart.rangeX().first, -5.0);

    // Crossing bounds leave the last sound range.
    min->setValue(95);
    EXPECT_EQ(chart.rangeX().first, -5.0);
    EXPECT_EQ(chart.rangeX().second, 90.0);
    // Raising max to 200 lets the held min of 95 apply too, so each change reads both boxes: the
    // range becomes 95 to 200.
    max->setValue(200);
    EXPECT_EQ(chart.rangeX().first, 95.0);
    EXPECT_EQ(chart.rangeX().second, 200.0);
}

TEST_F(SharedControls, OneBoxDrivesSeveralCharts)
{
    VBarChart sieving(nullptr);
    VBarChart fitting(nullptr);
    bind(&sieving);
    bind(&fitting);

    max->setValue(40);
    legend->setChecked(false);
    for (VBarChart *chart : {&sieving, &fitting}) {
        EXPECT_EQ(chart->rangeY().second, 40.0);
        EXPECT_FALSE(chart->chart()->legend()->isVisible());
    }
}

TEST(ChartBinding, CheckBoxesShowAndHideAxesTitlesAndLegend)
{
    QWidget form;
    QCheckBox *axisX = checkBox(&form, false);
    QCheckBox *axisY = checkBox(&form, true);
    QCheckBox *titleX = checkBox(&form, true);
    QCheckBox *titleY = checkBox(&form, false);
    QCheckBox *legend = checkBox(&form, false);
    VSplineChart chart(nullptr);
    chart.connectAxisShow(axisX, axisY);
    chart.connectAxisTitleShow(titleX, titleY);
    chart.connectChartLegendShow(legend);

    EXPECT_FALSE(chart.axisX()->isVisible());
    EXPECT_TRUE(chart.axisY()->isVisible());
    EXPECT_TRUE(chart.axisX()->isTitleVisible());
    EXPECT_FALSE(chart.axisY()->isTitleVisible());
    EXPECT_FALSE(chart.chart()->legend()->isVisible());

    axisX->setChecked(true);
    axisY->setChecked(false);
    titleX->setChecked(false);
    titleY->setChecked(true);
    legend->setChecked(true);
    EXPECT_TRUE(chart.axisX()->isVisible());
    EXPECT_FALSE(chart.axisY()->isVisible());
    EXPECT_FALSE(chart.axisX()->isTitleVisible());
    EXPECT_TRUE(chart.axisY()->isTitleVisible());
    EXPECT_TRUE(chart.chart()->legend()->isVisible());
}

TEST(ChartBinding, DeletedControlsAreHarmless)
{
    QWidget form;
    QDoubleSpinBox *min = rangeBox(&form, 0);
    QDoubleSpinBox *max = rangeBox(&form, 100);
    VBarChart chart(nullptr);
    chart.connectRangeY(min, max);
    chart.connectAxisShow(nullptr, nullptr);
    // Null controls are accepted. After the min box is deleted, the test expects a max change to
    // 50 to leave the range at 0 to 100.
    chart.connectRangeY(nullptr, max);

    delete min;
    max->setValue(50);
    EXPECT_EQ(chart.rangeY().first, 0.0);
    EXPECT_EQ(chart.rangeY().second, 100.0);
}

TEST_F(SharedControls, ADeletedChartLeavesItsControlsWorking)
{
    // Made on the heap so it can be deleted while the shared controls it was bound to keep
    // emitting.
    auto *gone = new VBarChart(nullptr);
    VBarChart kept(nullptr);
    bind(gone);
    bind(&kept);
    delete gone;

    max->setValue(60);
    legend->setChecked(false);
    EXPECT_EQ(kept.rangeY().second, 60.0);
    EXPECT_FALSE(kept.chart()->legend()->isVisible());
}
