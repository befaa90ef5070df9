/*
 * Tests for VBarChart covering its title, parent widget, Y range and ticks, named groups, scaled
 * and rounded values, category labels and copied text. Drawing is checked through the pixels of a
 * grabbed image. barCovers grabs the widget so that the chart gets laid out. It then maps a
 * category index and value to a widget pixel and compares that pixel's colour with the set's
 * colour. The fixture sets up a 600 by 400 chart with two categories, a 0 to 100 Y range and an
 * empty "Simulation" group, which each drawing test then fills.
 */
#include "vbarchart.h"

#include <QImage>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QValueAxis>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace QtCharts;

namespace {

// True when the picture of the chart shows the set's colour at the value of
// category `index` (one group, so the bar is centred on its category).
bool barCovers(VBarChart &chart, QBarSet *set, int index, double value)
{
    // Grabbing lays the chart out; positions are known only after that.
    const QImage picture = chart.grab().toImage();
    // Uses the first series, which is the one bar series in these tests. The point lies inside the
    // bar exactly when the value is below the bar's top.
    const QPointF at =
        chart.chart()->mapToPosition(QPointF(index, value), chart.chart()->series().first());
    const QColor seen = picture.pixelColor(qRound(at.x()), qRound(at.y()));
    const QColor bar = set->color();
    // Each colour channel may differ by up to 7, so slight blending at the sampled pixel still
    // counts as the bar colour.
    return std::abs(seen.red() - bar.red()) < 8 && std::abs(seen.green() - bar.green()) < 8
           && std::abs(seen.blue() - bar.blue()) < 8;
}

struct BarChartFixture : ::testing::Test
{
    BarChartFixture()
        : chart(nullptr)
    {
        chart.resize(600, 400);
        chart.setRangeX({QStringLiteral("0-10"), QStringLiteral("10-20")});
        chart.setRangeY(0, 100);
        // Created empty so that barSet("Simulation") returns a set that each test fills by itself.
        chart.addNewGroup(QStringLiteral("Simulation"), {});
    }
    VBarChart chart;
};

} // namespace

TEST(VBarChart, NameIsTheLastTitle)
{
    VBarChart chart(nullptr);
    EXPECT_EQ(chart.name(), QString());
    chart.setTitle(QStringLiteral("PSD Sieving"));
    chart.setTitle(QStringLiteral("PSD Sieving Fitting"));
    EXPECT_EQ(chart.name(), QStringLiteral("PSD Sieving Fitting"));
    EXPECT_EQ(chart.chart()->title(), QStringLiteral("PSD Sieving Fitting"));
}

TEST(VBarChart, IsAChildOfItsPage)
{
    QWidget page;
    auto *chart = new VBarChart(&page);
    EXPECT_EQ(chart->parentWidget(), &page);
}

TEST(VBarChart, RangeTicksAndTitles)
{
    VBarChart chart(nullptr);
    chart.setRangeY(0, 100);
    chart.setRangeYTick(5, 2);
    chart.setRangeXTitle(QStringLiteral("diameter (um)"));
    chart.setRangeYTitle(QStringLiteral("fraction %"));

    EXPECT_EQ(chart.rangeY().first, 0.0);
    EXPECT_EQ(chart.rangeY().second, 100.0);
    // 5 intervals need 6 tick lines; 2 intervals per major need 1 line between.
    EXPECT_EQ(chart.axisY()->tickCount(), 6);
    EXPECT_EQ(chart.axisY()->minorTickCount(), 1);
    EXPECT_EQ(chart.axisX()->titleText(), QStringLiteral("diameter (um)"));
    EXPECT_EQ(chart.axisY()->titleText(), QStringLiteral("fraction %"));
}

TEST(VBarChart, RangeWithMinimumNotBelowMaximumIsIgnored)
{
    VBarChart chart(nullptr);
    chart.setRangeY(10, 20);
    // None of the three pairs has a minimum below its maximum: an equal pair, a reversed pair, and
    // a NaN minimum, which fails every comparison. In each case the earlier 10 to 20 range must
    // remain.
    const double ignored[][2] = {{20, 20}, {30, 5}, {NAN, 50}};
    for (const auto &range : ignored) {
        chart.setRangeY(range[0], range[1]);
        EXPECT_EQ(chart.rangeY().first, 10.0);
        EXPECT_EQ(chart.rangeY().second, 20.0);
    }
}

TEST(VBarChart, GroupsInCreationOrderAndLookupByExactName)
{
    VBarChart chart(nullptr);
    chart.addNewGroup(QStringLiteral("Simulation"), {});
    chart.addNewGroup(QStringLiteral("Experiment"), {1.0, 2.0});
    EXPECT_EQ(chart.groupNames(),
              QStringList({QStringLiteral("Simulation"), QStringLiteral("Experiment")}));

    QBarSet *experiment = chart.barSet(QStringLiteral("Experiment"));
    ASSERT_NE(experiment, nullptr);
    EXPECT_EQ(experiment->count(), 2);
    // Lookup is case-sensitive, so the lower-case name finds nothing.
    EXPECT_EQ(chart.barSet(QStringLiteral("experiment")), nullptr);
    EXPECT_EQ(chart.barSet(QStringLiteral("Target")), nullptr);

    // A second group of the same name refills the first one.
    chart.addNewGroup(QStringLiteral("Experiment"), {7.0});
    EXPECT_EQ(chart.groupNames().size(), 2);
    // The same pointer comes back, so a set handed out earlier still refers to the live group
    // after the refill.
    EXPECT_EQ(chart.barSet(QStringLiteral("Experiment")), experiment);
    EXPECT_EQ(chart.values(QStringLiteral("Experiment")), QVector<double>({7.0}));
}

TEST(VBarChart, ClearQBarSetEmptiesTheSetAndToleratesNull)
{
    VBarChart chart(nullptr);
    chart.addNewGroup(QStringLiteral("Experiment"), {1.0, 2.0, 3.0});
    chart.clearQBarSet(chart.barSet(QStringLiteral("Experiment")));
    EXPECT_EQ(chart.barSet(QStringLiteral("Experiment"))->count(), 0);
    // The unknown name gives a null set, and clearing it must simply return.
    chart.clearQBarSet(chart.barSet(QStringLiteral("Unknown")));
}

TEST(VBarChart, AcquireDataScalesAndRounds)
{
    VBarChart chart(nullptr);
    chart.addNewGroup(QStringLiteral("Simulation"), {9.0, 9.0, 9.0, 9.0, 9.0});
    chart.addNewGroup(QStringLiteral("Experiment"), {4.0});

    // 0.123456 times 100 is 12.3456, which rounds to 12.35 at two decimals. One third gives 33.33.
    // The four new values replace all five old ones.
    chart.acquireData(QStringLiteral("Simulation"), {0.123456, 0.5, 1.0 / 3.0, 0.0}, 100.0, 2);
    EXPECT_EQ(chart.values(QStringLiteral("Simulation")),
              QVector<double>({12.35, 50.0, 33.33, 0.0}));

    // At zero decimals 2.5 becomes 3 and 0.4449 becomes 0, and the set shrinks to two values.
    chart.acquireData(QStringLiteral("Simulation"), {2.5, 0.4449}, 1.0, 0);
    EXPECT_EQ(chart.values(QStringLiteral("Simulation")), QVector<double>({3.0, 0.0}));

    // An unknown group name changes nothing, and the other group keeps its 4.
    chart.acquireData(QStringLiteral("Unknown"), {1.0}, 100.0, 2);
    EXPECT_EQ(chart.values(QStringLiteral("Experiment")), QVector<double>({4.0}));
}

TEST_F(BarChartFixture, ValuesWrittenIntoTheHandedOutSetAreDrawn)
{
    QBarSet *set = chart.barSet(QStringLiteral("Simulation"));
    set->append(30.0);
    set->append(80.0);
    // The bar at category 1 is 80 high, so it covers 70 but not 90.
    EXPECT_TRUE(barCovers(chart, set, 1, 70.0));
    EXPECT_FALSE(barCovers(chart, set, 1, 90.0));

    // Removing index 1 and then appending puts 95 at index 1.
    set->remove(1);
    set->append(95.0);
    EXPECT_TRUE(barCovers(chart, set, 1, 90.0));

    chart.clearQBarSet(set);
    // After clearing, category 0 shows no bar even at 15, half of its former 30.
    EXPECT_FALSE(barCovers(chart, set, 0, 15.0));
}

TEST_F(BarChartFixture, AcquiredFractionsAreDrawnInPercent)
{
    // 0.25 becomes 25 % and 0.6 becomes 60 %. Each bar is then probed 5 below and 5 above its top.
    chart.acquireData(QStringLiteral("Simulation"), {0.25, 0.6}, 100.0, 2);
    QBarSet *set = chart.barSet(QStringLiteral("Simulation"));
    EXPECT_TRUE(barCovers(chart, set, 0, 20.0));
    EXPECT_FALSE(barCovers(chart, set, 0, 30.0));
    EXPECT_TRUE(barCovers(chart, set, 1, 55.0));
    EXPECT_FALSE(barCovers(chart, set, 1, 65.0));
}

TEST(VBarChart, RepeatedCategoriesKeepOneBarPositionEach)
{
    VBarChart chart(nullptr);
    const QStringList labels = {QStringLiteral("0-10"), QStringLiteral("0-10"),
                                QStringLiteral("10-20")};
    chart.setRangeX(labels);
    EXPECT_EQ(chart.categories(), labels);
    // categories() returns the labels as given, and the axis also holds three entries, so the
    // repeated label is not merged.
    EXPECT_EQ(static_cast<QBarCategoryAxis *>(chart.axisX())->count(), 3);
}

TEST(VBarChart, EveryCategoryKeepsItsBarPositionHoweverMany)
{
    VBarChart chart(nullptr);
    chart.resize(600, 400);
    chart.setRangeY(0, 100);
    chart.addNewGroup(QStringLiteral("Simulation"), {});
    // The value at the right end of the plot: the last category's centre plus a half.
    const auto rightEnd = [&chart]() {
        // Grabbing lays the chart out so that plotArea() is current.
        chart.grab();
        return chart.chart()
            ->mapToValue(chart.chart()->plotArea().topRight(), chart.chart()->series().first())
            .x();
    };
    const auto axisCategories = [&chart]() {
        return static_cast<QBarCategoryAxis *>(chart.axisX())->categories();
    };
    const QString label = QStringLiteral("0-0");
    // 1024 and 1025 lie on either side of the axis limit. The final 4 checks that the axis shrinks
    // again after 5000.
    for (const int count : {3, 1024, 1025, 5000, 4}) {
        SCOPED_TRACE(count);
        QStringList labels;
        for (int i = 0; i < count; ++i)
            labels.append(label);
        chart.setRangeX(labels);
        EXPECT_EQ(chart.categories(), labels);
        // Categories 0 to count-1 are centred on whole numbers, so the plot ends at count-0.5. The
        // tolerance grows with count.
        EXPECT_NEAR(rightEnd(), count - 0.5, 1e-9 * count);
        // Far too many to label on any screen: the axis keeps a bounded number.
        EXPECT_EQ(axisCategories().size(), std::min(count, 1024));
        // Every label is equal, so the last axis entry carries the most blanks. With 5000 labels
        // the axis keeps 1024 entries, and the last one has 1023 blanks.
        EXPECT_EQ(axisCategories().last(),
                  label + QString(std::min(count, 1024) - 1, QLatin1Char(' ')));
    }
}

TEST(VBarChart, CopyDataListsGroupsThenValues)
{
    VBarChart chart(nullptr);
    chart.addNewGroup(QStringLiteral("Simulation"), {12.5, 1234567.0, -0.0});
    chart.addNewGroup(QStringLiteral("Experiment"), {});
    // The expectation prints values with six significant digits, so 1234567 appears as 1.23457e+06
    // and -0.0 as 0. A group without values contributes only its name line.
    EXPECT_EQ(chart.copyData(), QStringLiteral("Simulation\n12.5\n1.23457e+06\n0\nExperiment"));

    VBarChart empty(nullptr);
    // A chart without groups gives an empty string, with no trailing newline.
    EXPECT_EQ(empty.copyData(), QString());
}
