/*
 * Checks the converters against exact texts: six-digit number formatting, parsing of bad numbers
 * to zero, point lists cut at the first malformed entry, rows with empty fields, and group order
 * past ten. It also checks that multiplication2D chooses its form by object name, and each case in
 * which it returns an invalid QVariant.
 */
#include "basekititemparametertransform.h"

#include <gtest/gtest.h>

namespace {

VParameter listParameter(const QString &objectName, bool multi = true)
{
    // multiplication2D reads only the object name and the multi flag.
    return VParameter(QVariant(), {"p", "p"}, {"", ""}, "", {"", ""}, objectName, multi);
}

} // namespace

TEST(BasekitItemParameterTransform, NumberTexts)
{
    const BasekitItemParameterTransform t;
    // At six digits, 0.1 + 0.2 prints as "0.3" and -0.0 prints as "0", while 9.5e-5 switches to
    // exponent form.
    EXPECT_EQ(t.from_array(QVector<double>{1e6, 999999.4, 123456.7, 1e-4, 9.5e-5, 2.5, -0.0,
                                           0.1 + 0.2, 1.0 / 3.0}),
              (QStringList{"1e+06", "999999", "123457", "0.0001", "9.5e-05", "2.5", "0", "0.3",
                           "0.333333"}));
    EXPECT_EQ(t.from_array(QVector<int>{0, -12, 2147483647}),
              (QStringList{"0", "-12", "2147483647"}));
    // Both "abc" and "" parse to 0.
    EXPECT_EQ(t.to_array({"abc", "2.5", "", "-1e3"}), (QVector<double>{0, 2.5, 0, -1000}));
    EXPECT_TRUE(t.from_array(QVector<double>()).isEmpty());
}

TEST(BasekitItemParameterTransform, PointTexts)
{
    const BasekitItemParameterTransform t;
    EXPECT_TRUE(t.from_2Dpoints(QVector<QPointF>()).isEmpty());
    EXPECT_EQ(t.from_2Dpoints(QVector<QPointF>{{5e-8, 0.25}, {1234567.0, -3.0}}),
              (QStringList{"5e-08|0.25", "1.23457e+06|-3"}));
    EXPECT_EQ(t.from_2Dpoints(QVector<QPoint>{{3, -4}, {1000000, 0}}),
              (QStringList{"3|-4", "1000000|0"}));

    // "5" has one part, so parsing stops there and the valid "3|4" after it is lost.
    const QVector<QPointF> points = t.to_2Dpoints({"1|2", "5", "3|4"});
    ASSERT_EQ(points.size(), 1);
    EXPECT_EQ(points.at(0).x(), 1.0);
    EXPECT_EQ(points.at(0).y(), 2.0);

    // "x|1.5" gives (0, 1.5), and "1|2|3" has three parts, so parsing stops and "7|7" is dropped.
    const QVector<QPointF> loose = t.to_2Dpoints({"3|", "x|1.5", "1|2|3", "7|7"});
    ASSERT_EQ(loose.size(), 2);
    EXPECT_EQ(loose.at(0).x(), 3.0);
    EXPECT_EQ(loose.at(0).y(), 0.0);
    EXPECT_EQ(loose.at(1).x(), 0.0);
    EXPECT_EQ(loose.at(1).y(), 1.5);
}

TEST(BasekitItemParameterTransform, RowTexts)
{
    const BasekitItemParameterTransform t;
    EXPECT_EQ(t.from_XDpoints({{"a", "b"}, {"c", "d"}, {}, {"e"}}),
              (QStringList{"a|b", "c|d", "", "e"}));
    // "" becomes {""}, and "a||b" keeps its empty middle field.
    EXPECT_EQ(t.to_XDpoints({"", "a||b"}), (QVector<QStringList>{{""}, {"a", "", "b"}}));
}

TEST(BasekitItemParameterTransform, GroupsKeepTheirOrderPastTen)
{
    const BasekitItemParameterTransform t;
    QVector<QVector<QStringList>> groups;
    // Twelve groups bring keys "10" and "11", which text order puts right after "1".
    for (int i = 0; i < 12; ++i)
        groups.append({{QString::number(i), "x"}});
    const QMap<QString, QVariant> map = t.from_multiGroup(groups);
    EXPECT_EQ(map.keys(),
              (QStringList{"0", "1", "10", "11", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(map.value("10").toStringList(), QStringList{"10|x"});
    EXPECT_EQ(t.to_multiGroup(map), groups);

    // Other keys follow the numbered ones in text order.
    const QMap<QString, QVariant> mixed{{"b", QStringList{"B"}},
                                        {"10", QStringList{"ten"}},
                                        {"A", QStringList{"a"}},
                                        {"9", QStringList{"nine"}},
                                        {"-1", QStringList{"minus"}}};
    // "-1" is not decimal, and in text order '-' < 'A' < 'b', so the order is 9, 10, "-1", "A",
    // "b".
    EXPECT_EQ(t.to_multiGroup(mixed), (QVector<QVector<QStringList>>{
                                          {{"nine"}}, {{"ten"}}, {{"minus"}}, {{"a"}}, {{"B"}}}));
}

TEST(BasekitItemParameterTransform, ScalingByObjectName)
{
    const BasekitItemParameterTransform t;
    VParameter single = listParameter("float", false);
    // "2" parses to 2, and 2 × 1.5 = 3.
    const QVariant scaled = t.multiplication2D(&single, QVariant("2"), {1.5});
    EXPECT_EQ(scaled.userType(), QMetaType::Double);
    EXPECT_EQ(scaled.toDouble(), 3.0);

    struct Case
    {
        QString objectName;
        QStringList value;
        QVector<double> factors;
        QStringList expected;
    };
    // 3 × 0.5 gives "1.5", and 1e-6 × 1e6 prints as "1" at six digits. An x of 1 × 1e6 prints as
    // "1e+06", "bad" cuts the QPointF list after one point, and the row "4" uses only the first
    // factor.
    const Case cases[] = {
        {"QVector<double>", {"1", "2.5", "x"}, {4.0}, {"4", "10", "0"}},
        {"QVector<int>", {"3", "7"}, {0.5}, {"1.5", "3.5"}},
        {"QVector<float>", {"1e-6"}, {1e6}, {"1"}},
        {"QVector<QPoint>", {"1|2", "3|4"}, {1e6, 0.5}, {"1e+06|1", "3e+06|2"}},
        {"QVector<QPointF>", {"0.5|2", "bad"}, {2.0, 3.0}, {"1|6"}},
        {"QVector<QStringList>", {"1|2|3", "4"}, {10.0, 100.0, 1000.0}, {"10|200|3000", "40"}},
    };
    for (const Case &c : cases) {
        VParameter p = listParameter(c.objectName);
        const QVariant out = t.multiplication2D(&p, QVariant(c.value), c.factors);
        EXPECT_EQ(out.userType(), QMetaType::QStringList) << c.objectName.toStdString();
        EXPECT_EQ(out.toStringList(), c.expected) << c.objectName.toStdString();
    }
}

TEST(BasekitItemParameterTransform, ScalingRefusesWhatItCannotDo)
{
    const BasekitItemParameterTransform t;
    struct Case
    {
        QString objectName;
        bool multi;
        QStringList value;
        QVector<double> factors;
    };
    // In order: a non-vector name, the wrong letter case, an empty row list, a single value with
    // no factors, a vector with no factors, points with one factor, and a three-field row against
    // two factors, which refuses the whole value though the first row fits.
    const Case cases[] = {
        {"float", true, {"1"}, {2.0}},
        {"qvector<double>", true, {"1"}, {2.0}},
        {"QVector<QStringList>", true, {}, {2.0}},
        {"float", false, {"1"}, {}},
        {"QVector<double>", true, {"1"}, {}},
        {"QVector<QPointF>", true, {"1|2"}, {2.0}},
        {"QVector<QStringList>", true, {"1|2", "1|2|3"}, {1.0, 2.0}},
    };
    for (const Case &c : cases) {
        VParameter p = listParameter(c.objectName, c.multi);
        EXPECT_FALSE(t.multiplication2D(&p, QVariant(c.value), c.factors).isValid())
            << c.objectName.toStdString() << " factors " << c.factors.size();
    }
    EXPECT_FALSE(t.multiplication2D(nullptr, QVariant("1"), {2.0}).isValid());
}
