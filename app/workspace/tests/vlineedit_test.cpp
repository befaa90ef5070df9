/*
 * Exercises the VLineEdit row through its slots and through the child widgets it shows. The
 * fixture builds one row and finds its value field and status label by object name, so each test
 * checks what the form displays rather than only what the slots return. The tests cover the fixed
 * layout, how names and units are stored, the six-digit display of values, the input pattern that
 * typed text must match, read-only mode, and how clear differs from clearAll. The status label's
 * style sheet shows validity: the None icon before any value, and the OK icon once a value is set
 * or typed.
 */
#include "vlineedit.h"

#include "ownmethods.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct LineEditFixture : ::testing::Test
{
    // Children are found by object name. If a child is renamed in the form, its pointer is null,
    // and the layout test asserts that neither pointer is null.
    LineEditFixture()
        : field(row.findChild<QLineEdit *>(QStringLiteral("lineEdit_value")))
        , status(row.findChild<QLabel *>(QStringLiteral("label")))
    {}

    // Clears the field first, so each call replaces the text instead of appending to it. keyClicks
    // sends each character through the field's validator one at a time, so rejected characters are
    // dropped just as they would be for a user typing.
    void typeText(const QString &text)
    {
        field->clear();
        QTest::keyClicks(field, text);
    }

    QString statusStyle() const { return status->styleSheet(); }

    VLineEdit row;
    QLineEdit *field;
    QLabel *status;
};

// These are the two status styles the tests compare the label against: None for a row that has no
// value, and OK for a valid row.
const QString noneStyle = QStringLiteral("border-image: url(:/Resource/Icon/status/None.png);");
const QString okStyle = QStringLiteral("border-image: url(:/Resource/Icon/status/OK.png);");

} // namespace

// An untouched row keeps the form's geometry and placeholder texts, has an empty field, is not
// valid and shows the None status.
TEST_F(LineEditFixture, FormHasItsFixedLayoutAndTexts)
{
    EXPECT_EQ(row.objectName(), QStringLiteral("VLineEdit"));
    EXPECT_EQ(row.size(), QSize(600, 30));
    EXPECT_EQ(row.windowTitle(), QStringLiteral("Form"));
    auto *name = row.findChild<QLabel *>(QStringLiteral("label_name"));
    auto *unit = row.findChild<QLabel *>(QStringLiteral("label_unit"));
    ASSERT_NE(field, nullptr);
    ASSERT_NE(status, nullptr);
    ASSERT_NE(name, nullptr);
    ASSERT_NE(unit, nullptr);
    // The four children sit side by side across the 600-pixel row: status at x 5, name from 30 to
    // 359, field from 360 to 510, and unit from 510 to 600.
    EXPECT_EQ(status->geometry(), QRect(5, 5, 20, 20));
    EXPECT_EQ(name->geometry(), QRect(30, 0, 329, 29));
    EXPECT_EQ(field->geometry(), QRect(360, 0, 150, 30));
    EXPECT_EQ(unit->geometry(), QRect(510, 0, 90, 30));
    EXPECT_EQ(name->text(), QStringLiteral("[Name]"));
    EXPECT_EQ(unit->text(), QStringLiteral("[unit]"));
    EXPECT_EQ(field->placeholderText(), QStringLiteral("[value]"));
    EXPECT_EQ(field->text(), QString());
    EXPECT_EQ(name->styleSheet(), QStringLiteral("font: 16px;\ncolor: white;"));
    EXPECT_EQ(field->styleSheet(),
              QStringLiteral("border: 0px solid #26609e;\nfont: 16px;\ncolor: yellow;\n"
                             "min-width: 10px;\nbackground-color: transparent;"));
    EXPECT_EQ(statusStyle(), noneStyle);
    EXPECT_FALSE(row.isValid());
}

// set stores the key name with its underscores, and nameUI gives the same name with each
// underscore turned into a blank, so "material_density_l" is shown as "material density l".
// Setting a value also makes the row valid.
TEST_F(LineEditFixture, KeyNameKeepsUnderscoresShownNameHasBlanks)
{
    row.set(QStringLiteral("material_density_l"), 7.8, QStringLiteral("g/cm3"));
    EXPECT_EQ(row.name(), QStringLiteral("material_density_l"));
    EXPECT_EQ(row.nameUI(), QStringLiteral("material density l"));
    EXPECT_EQ(row.unit(), QStringLiteral("g/cm3"));
    EXPECT_EQ(row.value(), 7.8);
    EXPECT_TRUE(row.isValid());
    EXPECT_EQ(statusStyle(), okStyle);
}

TEST_F(LineEditFixture, ValuesAreShownWithSixSignificantDigits)
{
    // The field shows each value with format 'g' and 6 significant digits, and value() reads that
    // shown text back, so any digits beyond six are lost. For example, 1234567.89 shows as
    // 1.23457e+06 and reads back as 1234570.
    const struct
    {
        double set;
        const char *shown;
        double read;
    } cases[] = {
        {1234567.89, "1.23457e+06", 1234570.0},
        {123456.7, "123457", 123457.0},
        {0.1234567, "0.123457", 0.123457},
        {-2.5e-7, "-2.5e-07", -2.5e-7},
    };
    for (const auto &c : cases) {
        row.setValue(c.set);
        EXPECT_EQ(field->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(row.value(), c.read);
    }
}

// fix writes a text in as the value. A single plain number stays as it is, while a word, 1e39 and
// nan all show as 0. In every case the row is valid afterwards.
TEST_F(LineEditFixture, FixReadsSingleNumbersAndAnythingElseAsZero)
{
    const struct
    {
        const char *content;
        const char *shown;
    } cases[] = {{"abc", "0"}, {"12.5", "12.5"}, {"0.1", "0.1"}, {"1e39", "0"}, {"nan", "0"}};
    for (const auto &c : cases) {
        row.clear();
        row.fix(QString::fromLatin1(c.content));
        EXPECT_EQ(field->text(), QString::fromLatin1(c.shown)) << c.content;
        EXPECT_TRUE(row.isValid());
    }
}

// The default pattern accepts only the beginning of a number. In "-12a.5e+1234" the 'a' and the
// fourth exponent digit are refused, which leaves "-12.5e+123", and that text reads as -12.5e123.
TEST_F(LineEditFixture, TypingKeepsToTheNumberPattern)
{
    typeText(QStringLiteral("-12a.5e+1234"));
    EXPECT_EQ(field->text(), QStringLiteral("-12.5e+123"));
    EXPECT_EQ(row.value(), -12.5e123);

    // A beginning of a number reads as 0.
    typeText(QStringLiteral("+"));
    EXPECT_EQ(field->text(), QStringLiteral("+"));
    EXPECT_EQ(row.value(), 0.0);

    // setReg replaces the default number pattern; with "[0-9]{2}" the third digit is refused.
    row.setReg(QStringLiteral("[0-9]{2}"));
    typeText(QStringLiteral("123"));
    EXPECT_EQ(field->text(), QStringLiteral("12"));

    // clearReg removes the pattern, so any text is accepted. Text that is not a plain number still
    // reads as 0, and that includes "inf" and "nan".
    row.clearReg();
    for (const char *text : {"any text", "inf", "nan"}) {
        typeText(QString::fromLatin1(text));
        EXPECT_EQ(field->text(), QString::fromLatin1(text));
        EXPECT_EQ(row.value(), 0.0) << text;
    }
}

// Typing one character makes the row valid. It stays valid, with the OK status, even after
// Backspace empties the field.
TEST_F(LineEditFixture, TypingMakesTheRowValidAndDeletingKeepsIt)
{
    QTest::keyClicks(field, QStringLiteral("4"));
    EXPECT_TRUE(row.isValid());
    EXPECT_EQ(statusStyle(), okStyle);
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(field->text(), QString());
    EXPECT_TRUE(row.isValid());
    EXPECT_EQ(statusStyle(), okStyle);
}

// setFixed makes the field read-only, so typed keys are ignored, but setValue still writes into
// the field. setFixed(false) makes it editable again.
TEST_F(LineEditFixture, FixedFieldTakesNoTypingButTakesValues)
{
    row.setValue(3);
    row.setFixed(true);
    EXPECT_TRUE(field->isReadOnly());
    QTest::keyClicks(field, QStringLiteral("9"));
    EXPECT_EQ(field->text(), QStringLiteral("3"));
    row.setValue(8);
    EXPECT_EQ(field->text(), QStringLiteral("8"));
    row.setFixed(false);
    EXPECT_FALSE(field->isReadOnly());
}

// clear empties the value and the validity but keeps the name and unit. clearAll also empties the
// name, its shown form and the unit.
TEST_F(LineEditFixture, ClearKeepsTheNameClearAllDoesNot)
{
    row.set(QStringLiteral("wire_d"), 40, QStringLiteral("um"));
    row.clear();
    EXPECT_FALSE(row.isValid());
    EXPECT_EQ(statusStyle(), noneStyle);
    EXPECT_EQ(field->text(), QString());
    EXPECT_EQ(row.name(), QStringLiteral("wire_d"));
    EXPECT_EQ(row.nameUI(), QStringLiteral("wire d"));
    EXPECT_EQ(row.unit(), QStringLiteral("um"));

    row.setValue(1);
    row.clearAll();
    EXPECT_FALSE(row.isValid());
    EXPECT_EQ(statusStyle(), noneStyle);
    EXPECT_EQ(row.name(), QString());
    EXPECT_EQ(row.nameUI(), QString());
    EXPECT_EQ(row.unit(), QString());
    EXPECT_EQ(field->text(), QString());
}

// A row built without a name gets "VLineEdit" as its object name, and a later setObjectName
// replaces it. The second row belongs to parent and is deleted along with it.
TEST(VLineEdit, KeepsAGivenObjectName)
{
    VLineEdit row;
    EXPECT_EQ(row.objectName(), QStringLiteral("VLineEdit"));
    QWidget parent;
    auto *named = new VLineEdit(&parent);
    named->setObjectName(QStringLiteral("density"));
    EXPECT_EQ(named->objectName(), QStringLiteral("density"));
}

// The slot list from ownMethodSignatures must match this list in order, so reordering or renaming
// a slot in the class makes this test fail.
TEST(VLineEdit, SlotsKeepTheirOrder)
{
    const QStringList expected = {"set(QString,double,QString)",
                                  "setName(QString)",
                                  "setValue(double)",
                                  "setUnit(QString)",
                                  "name()",
                                  "nameUI()",
                                  "value()",
                                  "unit()",
                                  "clearAll()",
                                  "clear()",
                                  "clearReg()",
                                  "setFixed(bool)",
                                  "setReg(QString)",
                                  "fix(QString)",
                                  "fixChange(QString)",
                                  "isValid()"};
    EXPECT_EQ(ownMethodSignatures(VLineEdit::staticMetaObject), expected);
}
