/*
 * Checks AUTH_INF::to_code by comparing its text with fixture files, then compiling those same
 * fixtures into functions through #include and comparing the rebuilt item with the one that wrote
 * it, member by member. Runhub and PsdTask supply the tr functions that the generated text calls.
 * Further tests cover context and variable names, lines written only for calculations, and limits
 * on the mode count.
 */
#include "catalogueitems.h"
#include "scopedworkingfolder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Translation contexts for compiling the generated text below.
struct Runhub
{
    // Returns the text unchanged, so every translated member of a compiled item equals its raw
    // text.
    static QString tr(const char *text) { return QString::fromUtf8(text); }
};
struct PsdTask
{
    static QString tr(const char *text) { return QString::fromUtf8(text); }
};

// The fixture's statements declare and fill a variable named inf, the name to_code writes when no
// variable is given.
AUTH_INF compiledDefault()
{
#include "default_item.inc"
    return inf;
}

AUTH_INF compiledCalculation()
{
#include "calculation_item.inc"
    return inf;
}

AUTH_INF compiledEscaped()
{
#include "escaped_item.inc"
    return inf;
}

QString fixture(const char *name)
{
    return readText(QStringLiteral(CATALOGUE_FIXTURES "/") + QLatin1String(name));
}

QStringList lines(const QString &text)
{
    // Generated text ends with a newline, so split leaves an empty last element that is dropped:
    // "a\nb\n" gives two lines.
    QStringList all = text.split('\n');
    all.removeLast();
    return all;
}

// Bare numbers come back as numbers, quoted texts as texts.
bool sameExtraValue(const QVariant &compiled, const QVariant &original)
{
    // A value stored as a QString was quoted in the text; anything else compiled as a number, so
    // it is compared with the original text read as a double, e.g. "2.5" against 2.5.
    if (compiled.userType() == QMetaType::QString)
        return compiled.toString() == original.toString();
    return compiled.toDouble() == original.toString().toDouble();
}

void expectSameItem(const AUTH_INF &compiled, const AUTH_INF &original)
{
    EXPECT_EQ(compiled.number, original.number);
    EXPECT_EQ(compiled.name, original.name);
    // Translated members are compared with raw texts because the tr above returns its input.
    EXPECT_EQ(compiled.name_tr, original.name);
    EXPECT_EQ(compiled.description, original.description);
    EXPECT_EQ(compiled.icon, original.icon);
    EXPECT_EQ(compiled.type, original.type);
    EXPECT_EQ(compiled.type_tr, original.type);
    EXPECT_EQ(compiled.group, original.group);
    EXPECT_EQ(compiled.group_tr, original.group);
    EXPECT_EQ(compiled.exclusive_group, original.exclusive_group);
    EXPECT_EQ(compiled.lib_name, original.lib_name);
    EXPECT_EQ(compiled.inner_mode_count, original.inner_mode_count);
    EXPECT_EQ(compiled.inner_mode_description, original.inner_mode_description);
    EXPECT_EQ(compiled.inner_mode_nameList, original.inner_mode_nameList);
    EXPECT_EQ(compiled.inner_mode_nameList_tr, original.inner_mode_nameList);
    EXPECT_EQ(compiled.trObjectName, original.trObjectName);
    EXPECT_EQ(compiled.codeFunctionName, original.codeFunctionName);
    // Only a type of exactly "calculation" gets parameter and result lines, as the test for
    // "Calculation" below shows.
    if (original.type == "calculation") {
        EXPECT_EQ(compiled.inner_mode_parameterList, original.inner_mode_parameterList);
        EXPECT_EQ(compiled.output_results, original.output_results);
    }
    // ASSERT ends the function on a size mismatch, so the loop never indexes past the compiled
    // list.
    ASSERT_EQ(compiled.extraKey.size(), original.extraKey.size());
    for (int i = 0; i < original.extraKey.size(); ++i) {
        EXPECT_EQ(compiled.extraKey.at(i).first, original.extraKey.at(i).first);
        EXPECT_TRUE(sameExtraValue(compiled.extraKey.at(i).second, original.extraKey.at(i).second))
            << original.extraKey.at(i).first.toStdString();
    }
}

} // namespace

TEST(AuthInfCode, DefaultItemText)
{
    const QString text = AUTH_INF().to_code();
    EXPECT_EQ(text, fixture("default_item.inc"));
    EXPECT_EQ(lines(text).size(), 26);
    expectSameItem(compiledDefault(), AUTH_INF());
}

TEST(AuthInfCode, CalculationItemText)
{
    const AUTH_INF item = calculationItem();
    EXPECT_EQ(item.to_code(), fixture("calculation_item.inc"));
    expectSameItem(compiledCalculation(), item);
}

TEST(AuthInfCode, TextsAreEscapedAndOnlyPlainNumbersAreBare)
{
    const AUTH_INF item = escapedItem();
    EXPECT_EQ(item.to_code(), fixture("escaped_item.inc"));
    expectSameItem(compiledEscaped(), item);
}

TEST(AuthInfCode, ContextAndVariableNames)
{
    AUTH_INF item;
    item.trObjectName = "Ctx";
    const QString own = item.to_code();
    // With a valid trObjectName every tr call, six in all, uses it as the context.
    EXPECT_EQ(own.count("::tr("), own.count("Ctx::tr("));
    EXPECT_EQ(own.count("::tr("), 6);

    // An explicit context and variable override trObjectName: lines outside the indented list
    // bodies and their closing "};" all begin with the variable.
    const QStringList explicitLines = lines(item.to_code("X", "m"));
    ASSERT_EQ(explicitLines.size(), 26);
    EXPECT_EQ(explicitLines.at(0), "BasekitItem m;");
    for (const QString &line : explicitLines) {
        if (line.startsWith("    ") || line == "};")
            continue;
        EXPECT_TRUE(line.startsWith("m.") || line == "BasekitItem m;") << line.toStdString();
        EXPECT_FALSE(line.contains("Ctx::")) << line.toStdString();
    }

    // None of these is a usable identifier; as context or variable each makes to_code return an
    // empty string, and as trObjectName each falls back to the Runhub context.
    for (const char *bad : {"", "1x", "a b", "a::b", "class", "x\"y"}) {
        EXPECT_EQ(item.to_code(bad, "m"), "") << bad;
        EXPECT_EQ(item.to_code("X", bad), "") << bad;
        item.trObjectName = bad;
        EXPECT_TRUE(item.to_code().contains("Runhub::tr(\"Default\")")) << bad;
    }
}

TEST(AuthInfCode, ParameterAndResultLinesOnlyForCalculations)
{
    AUTH_INF item = calculationItem();
    // The type check is case-sensitive.
    item.type = "Calculation";
    const QString text = item.to_code();
    EXPECT_FALSE(text.contains("inner_mode_parameterList"));
    EXPECT_FALSE(text.contains("output_results"));

    // One mode more counted than held: its slot line is written, no forms.
    AUTH_INF counted = calculationItem();
    counted.inner_mode_count = 3;
    counted.inner_mode_parameterList.removeLast();
    const QString countedText = counted.to_code();
    // Slot lines follow inner_mode_count, not the list size, while form lines follow the forms
    // actually held.
    EXPECT_EQ(countedText.count("inf.inner_mode_parameterList<<QVector<QStringList>();\n"), 3);
    EXPECT_EQ(countedText.count("inf.inner_mode_parameterList.data()[0]<<QStringList{\n"), 2);
}

TEST(AuthInfCode, HugeModeCountsWriteNoSlots)
{
    // Above 4096 or below zero the count line is still written but no slot or form lines, while
    // result lines remain; 4096 itself writes all its slots.
    for (int count : {4097, 2000000000, -5}) {
        AUTH_INF item = calculationItem();
        item.inner_mode_count = count;
        const QString text = item.to_code();
        EXPECT_TRUE(text.contains(QString("inf.inner_mode_count=%1;\n").arg(count)));
        EXPECT_FALSE(text.contains("<<QVector<QStringList>();")) << count;
        EXPECT_FALSE(text.contains(".data()[0]<<")) << count;
        EXPECT_TRUE(text.contains("inf.output_results.data()[0]=QStringList{\n")) << count;
    }
    AUTH_INF sane = calculationItem();
    sane.inner_mode_count = 4096;
    EXPECT_EQ(sane.to_code().count("<<QVector<QStringList>();"), 4096);
}
