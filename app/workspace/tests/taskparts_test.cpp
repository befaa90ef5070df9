/*
 * Checks three task helpers without a window: picture file names, the grouped layout of copied
 * console text, and the sieving work estimate, which is also compared with the random draws
 * Sievesim makes, counted through SievesimSeam.
 */
#include "consolecopylines.h"
#include "picturefilename.h"
#include "sievingworkestimate.h"

#include "sievesim.h"
#include "sievesimseam.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Each line's text carries its own index ("line0", "line1", …), so a header's position can be read
// back; zero lines give an empty string.
QString numberedLines(int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("line%1").arg(i);
    return lines.join(QLatin1Char('\n'));
}

// The header positions of a grouped copy, as line indices of the original text.
QVector<int> headedLines(const QStringList &laidOut)
{
    QVector<int> headed;
    // The i + 1 bound keeps a header on the last line from reading past the end.
    for (int i = 0; i + 1 < laidOut.size(); ++i) {
        if (laidOut.at(i).startsWith(QLatin1String("***group***")))
            headed << laidOut.at(i + 1).mid(4).toInt();
    }
    return headed;
}

} // namespace

TEST(PictureFileName, StampReplacesBlankAndColons)
{
    EXPECT_EQ(PictureFileName::stamp(QStringLiteral("2024-05-01 09:07:03")),
              QStringLiteral("2024-05-01-09-07-03"));
}

TEST(PictureFileName, SuffixesNameWhatWasSaved)
{
    const QString time = QStringLiteral("2024-05-01 09:07:03");
    EXPECT_EQ(PictureFileName::chart(time), QStringLiteral("2024-05-01-09-07-03_psd_bar"));
    EXPECT_EQ(PictureFileName::sieving(time), QStringLiteral("2024-05-01-09-07-03_sieving"));
    // Range bounds are cut, not rounded: 150.5 gives 150 and 999.9999 gives 999.
    EXPECT_EQ(PictureFileName::particles(time, 0.0, 150.5),
              QStringLiteral("2024-05-01-09-07-03_2DView_0_150"));
    EXPECT_EQ(PictureFileName::particles(time, 20.9999, 999.9999),
              QStringLiteral("2024-05-01-09-07-03_2DView_20_999"));
}

TEST(ConsoleCopyLines, GroupedHeadsThreeGroupsAndARemainder)
{
    struct Case
    {
        int lines;
        QVector<int> headed;
    };
    const Case cases[] = {
        {0, {}}, {1, {0}}, {2, {0, 1}}, {3, {0, 1, 2}}, {7, {0, 2, 4, 6}}, {30, {0, 10, 20}},
    };
    for (const Case &c : cases) {
        const QStringList laidOut = ConsoleCopyLines::grouped(numberedLines(c.lines));
        EXPECT_EQ(headedLines(laidOut), c.headed) << c.lines << " lines";
        // Every line is kept and one header is added per group.
        EXPECT_EQ(laidOut.size(), c.lines + c.headed.size()) << c.lines << " lines";
    }
}

TEST(ConsoleCopyLines, GroupedNumbersHeadersAndDropsEmptyLines)
{
    const QStringList laidOut =
        ConsoleCopyLines::grouped(QStringLiteral("Original\n1|2\n\nUp\n3|4\nDown\n5|6\n"));
    // The blank line and final newline are dropped, leaving six lines in groups of two; headers
    // count from 1.
    EXPECT_EQ(laidOut, (QStringList{QStringLiteral("***group***1***"), QStringLiteral("Original"),
                                    QStringLiteral("1|2"), QStringLiteral("***group***2***"),
                                    QStringLiteral("Up"), QStringLiteral("3|4"),
                                    QStringLiteral("***group***3***"), QStringLiteral("Down"),
                                    QStringLiteral("5|6")}));
}

TEST(SievingWorkEstimate, CountsClassesThatHoldMaterial)
{
    const QVector<QPointF> curve = {{10, 0}, {20, 3}, {30, -1}, {40, 0}, {50, 2}};
    const SievingWorkEstimate estimate(1000, curve);
    // Three points are non-zero (3, -1, 2), so the estimate is 1000 hits × 3 × 50, and seconds
    // divides that by 3.5e8.
    EXPECT_EQ(estimate.encounters(), 1000.0 * 3 * 50);
    EXPECT_DOUBLE_EQ(estimate.seconds(), 1000.0 * 3 * 50 / 3.5e8);
    EXPECT_EQ(SievingWorkEstimate(0, curve).encounters(), 0.0);
    EXPECT_EQ(SievingWorkEstimate(1000, {}).encounters(), 0.0);
}

TEST(SievingWorkEstimate, MatchesTheEncountersSievesimMakes)
{
    // Particles far wider than every hole never pass, so no class runs empty and
    // every class is met in every step.
    QVector<QPointF> curve;
    for (int i = 0; i < 40; ++i)
        curve << QPointF(600.0 + i, i % 4 == 0 ? 0.0 : 1.0);
    Sievesim sim;
    const GranudistSquareMesh mesh = sim.generateMeshUM(100.0, 10.0, 40.0, 100);
    const int hits = 7;
    const int before = SievesimSeam::randomCount(sim);
    sim.sievingSingleUM(mesh, curve, hits);
    const int made = SievesimSeam::randomCount(sim) - before;
    // The estimate takes the hit count from fixHitCount, not the raw 7, to match the draws the run
    // made.
    EXPECT_EQ(SievingWorkEstimate(sim.fixHitCount(hits), curve).encounters(), made);
}

TEST(SievingWorkEstimate, LongRunsAndTheStepLimit)
{
    // 5000 filled classes: 14 000 steps take 10 s at the measured rate.
    const QVector<QPointF> curve(5000, QPointF(100.0, 1.0));
    // 14000 × 5000 × 50 = 3.5e9, exactly 10 s at 3.5e8 per second; only more than that counts as
    // long.
    EXPECT_FALSE(SievingWorkEstimate(1000, curve).isLong());
    EXPECT_FALSE(SievingWorkEstimate(14000, curve).isLong());
    EXPECT_TRUE(SievingWorkEstimate(14001, curve).isLong());

    // maxSievingSteps itself is allowed; one more exceeds it.
    EXPECT_FALSE(SievingWorkEstimate(Sievesim::maxSievingSteps, curve).exceedsStepLimit());
    EXPECT_TRUE(SievingWorkEstimate(Sievesim::maxSievingSteps + 1, curve).exceedsStepLimit());
    EXPECT_TRUE(std::isfinite(SievingWorkEstimate(1000000000, curve).seconds()));
}
