#include "vdistinctlabels.h"

#include <gtest/gtest.h>

#include <random>

namespace {

QString blanks(int count)
{
    return QString(count, QLatin1Char(' '));
}

// The plain form: per label, try more blanks until no earlier label is equal.
QStringList distinctByScanning(const QStringList &labels)
{
    QStringList distinct;
    for (QString label : labels) {
        while (label.isEmpty() || distinct.contains(label))
            label.append(QLatin1Char(' '));
        distinct.append(label);
    }
    return distinct;
}

} // namespace

TEST(VDistinctLabels, RepeatsTakeTheFewestBlanksThatNoEarlierLabelHas)
{
    const QString a = QStringLiteral("0-10");
    const QString b = QStringLiteral("10-20");
    const struct
    {
        const char *name;
        QStringList labels;
        QStringList expected;
    } cases[] = {
        {"none", {}, {}},
        {"distinct", {a, b, QStringLiteral("20-30")}, {a, b, QStringLiteral("20-30")}},
        {"equal", {a, a, a, a}, {a, a + blanks(1), a + blanks(2), a + blanks(3)}},
        {"empty", {QString(), QString(), QString()}, {blanks(1), blanks(2), blanks(3)}},
        {"empty after blanks",
         {blanks(1), QString(), blanks(2), QString()},
         {blanks(1), blanks(2), blanks(3), blanks(4)}},
        {"mixed", {a, b, a, b, a}, {a, b, a + blanks(1), b + blanks(1), a + blanks(2)}},
        // A label that already ends in a blank is taken as it is; repeats step over it.
        {"given with a blank",
         {a + blanks(1), a, a, a + blanks(1)},
         {a + blanks(1), a, a + blanks(2), a + blanks(3)}},
        {"blank given after the repeat", {a, a, a + blanks(1)}, {a, a + blanks(1), a + blanks(2)}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VDistinctLabels::of(c.labels), c.expected);
    }
}

TEST(VDistinctLabels, GivesWhatScanningEveryEarlierLabelGives)
{
    // Few short labels with blanks, so that repeats and labels that look like
    // padded repeats meet often.
    const QStringList alphabet = {
        QString(),           QStringLiteral("a"), QStringLiteral("a "), QStringLiteral("a  "),
        QStringLiteral("b"), QStringLiteral(" "), QStringLiteral("  ")};
    std::mt19937 generator(11);
    std::uniform_int_distribution<int> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 40);
    for (int round = 0; round < 2000; ++round) {
        QStringList labels;
        for (int i = length(generator); i > 0; --i)
            labels.append(alphabet.at(pick(generator)));
        ASSERT_EQ(VDistinctLabels::of(labels), distinctByScanning(labels))
            << labels.join(QLatin1Char('|')).toStdString();
    }
}
