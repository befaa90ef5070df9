/*
 * Checks the uic-generated form class `Ui_UPSDResultDialog` against text tables of expected
 * widgets, tab pages and spin-box settings, without the workspace class that normally uses it.
 * Each test builds the form on a plain `QWidget` host in `SetUp`. The form's named widgets are
 * then indexed by object name, so lookups, class checks and duplicate detection all go through one
 * map. The tests compare class, parent, geometry, style sheet, stacking order, initial values and
 * translated texts with the rows of `kFormWidgets`, `kFormPages` and `kFormSpinBoxes`. Translation
 * tests either call `retranslateUi` directly or wrap it between installing and removing a marking
 * translator.
 */
#include "ui_upsdresultdialog.h"
#include "upsdresultdialog_form_table.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QTranslator>

#include <ostream>

// Readable failure messages for the values compared here.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

// Prints a rectangle as "x,y wxh", the same notation the widget table uses for position and size,
// so a failing geometry reads like a table entry.
inline void PrintTo(const QRect &r, std::ostream *os)
{
    *os << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height();
}

namespace {

// One line of the widget table; `role` selects both the expected class in `classOfRole` and the
// expected style sheet in the style test.
struct FormRow
{
    // Object name of the parent widget, or "UPSDResultDialog" when the parent is the host itself.
    QString parent;
    QString name;
    QString role;
    QRect rect;
};

// Splits a position such as "10,20" and a size such as "300x40" into QRect(10, 20, 300, 40).
QRect parseRect(const QString &position, const QString &size)
{
    const QStringList xy = position.split(',');
    const QStringList wh = size.split('x');
    return QRect(xy[0].toInt(), xy[1].toInt(), wh[0].toInt(), wh[1].toInt());
}

QStringList tableLines(const char *table)
{
    // `SkipEmptyParts` drops blank lines, including those left by a leading or trailing newline in
    // the table text.
    return QString::fromUtf8(table).split('\n', Qt::SkipEmptyParts);
}

QVector<FormRow> formRows()
{
    QVector<FormRow> rows;
    for (const QString &line : tableLines(kFormWidgets)) {
        // Fields are separated by single spaces, so no field can contain a space; fields after the
        // fifth are ignored.
        const QStringList f = line.split(' ');
        rows.append({f[0], f[1], f[2], parseRect(f[3], f[4])});
    }
    return rows;
}

// Maps a table role to the exact class name the form must create; an unknown role yields an empty
// string, so the class comparison fails instead of crashing.
QString classOfRole(const QString &role)
{
    // Several roles share one class because they differ only in style sheet, which the style test
    // checks separately.
    static const QMap<QString, QString> classes = {
        {"text", "QLabel"}, {"panel", "QLabel"}, {"up", "QLabel"}, {"down", "QLabel"},
        {"abstract", "QLabel"}, {"background", "QLabel"}, {"spin", "QDoubleSpinBox"},
        {"check", "QCheckBox"}, {"push", "QPushButton"}, {"tool", "QToolButton"},
        {"box", "QPlainTextEdit"}, {"result", "QLineEdit"}, {"project", "QLineEdit"},
        {"combo", "QComboBox"}, {"progress", "QProgressBar"}, {"scroll", "QScrollArea"},
        {"tabs", "QTabWidget"}, {"subtabs", "QTabWidget"}, {"content", "QWidget"},
        {"ranges", "UEditRangesDialog"}};
    return classes.value(role);
}

// The form's own widgets: named ones, without Qt's internal children (tab
// bars hold named scroll buttons) and without the inside of the embedded
// ranges editor.
void collectFormWidgets(QWidget *widget, QMap<QString, QVector<QWidget *>> &found)
{
    for (QObject *child : widget->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        // Tab bars are skipped together with their subtree, so the scroll buttons they own never
        // reach the map.
        if (!w || qobject_cast<QTabBar *>(w))
            continue;
        const QString name = w->objectName();
        // Duplicates are appended rather than replaced, which lets `widget` and the uniqueness
        // test detect a name used twice.
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
            found[name].append(w);
        // The ranges editor itself is recorded, but the recursion stops there so its internal
        // widgets are not counted as form widgets.
        if (!w->inherits("UEditRangesDialog"))
            collectFormWidgets(w, found);
    }
}

class UPSDResultDialogForm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // `setupUi` gives the unnamed host the object name "UPSDResultDialog", which the window
        // test checks; the host is not in the map because collection starts at its children.
        ui.setupUi(&host);
        collectFormWidgets(&host, widgets);
    }

    QWidget *widget(const QString &name) const
    {
        // A missing name and a name held by two widgets both give null, so a single `ASSERT_NE`
        // catches either case.
        const QVector<QWidget *> all = widgets.value(name);
        return all.size() == 1 ? all.first() : nullptr;
    }

    template <typename T>
    T *typed(const QString &name) const
    {
        // Yields null when the widget exists but has another class, as well as when `widget`
        // itself gives null.
        return qobject_cast<T *>(widget(name));
    }

    QWidget *parentOf(const FormRow &row) const
    {
        // The table uses the form's own name for top-level widgets; `const_cast` is needed only
        // because this helper is const.
        return row.parent == QLatin1String("UPSDResultDialog") ? const_cast<QWidget *>(&host)
                                                                : widget(row.parent);
    }

    // Declared before `ui`, whose pointers refer to children of this host.
    QWidget host;
    Ui_UPSDResultDialog ui;
    // Filled once in `SetUp`; object name to every widget carrying that name.
    QMap<QString, QVector<QWidget *>> widgets;
};

// Checks each row of `kFormWidgets` and then each row of `kFormPages`, counting both kinds
// together.
TEST_F(UPSDResultDialogForm, EveryWidgetHasItsClassParentAndRectangle)
{
    int checked = 0;
    for (const FormRow &row : formRows()) {
        SCOPED_TRACE(row.name.toStdString());
        QWidget *w = widget(row.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(QString::fromLatin1(w->metaObject()->className()), classOfRole(row.role));
        // `setWidget` reparents the content into the scroll area's viewport, so its table parent
        // and rectangle cannot be compared directly; only its placement as the scroll widget is
        // checked.
        if (row.role == QLatin1String("content")) {
            EXPECT_EQ(ui.scrollArea->widget(), w);
        } else {
            EXPECT_EQ(w->parentWidget(), parentOf(row));
            EXPECT_EQ(w->geometry(), row.rect);
        }
        ++checked;
    }
    // A page line reads: tab widget name, tab index, page name, then the tab text, whose words are
    // rejoined with single spaces.
    for (const QString &line : tableLines(kFormPages)) {
        const QStringList f = line.split(' ');
        SCOPED_TRACE(f[2].toStdString());
        auto *tabs = typed<QTabWidget>(f[0]);
        QWidget *page = widget(f[2]);
        ASSERT_NE(tabs, nullptr);
        ASSERT_NE(page, nullptr);
        EXPECT_STREQ(page->metaObject()->className(), "QWidget");
        EXPECT_EQ(tabs->indexOf(page), f[1].toInt());
        EXPECT_EQ(tabs->tabText(f[1].toInt()), QStringList(f.mid(3)).join(' '));
        ++checked;
    }
    // 363 is the number of widget rows plus page rows; the next test requires the same number of
    // distinct names in the map.
    EXPECT_EQ(checked, 363);
}

TEST_F(UPSDResultDialogForm, HoldsExactly363DistinctObjectNames)
{
    QStringList expected;
    for (const FormRow &row : formRows())
        expected << row.name;
    for (const QString &line : tableLines(kFormPages))
        expected << line.section(' ', 2, 2);
    expected.sort();

    // Both lists are sorted and joined into one string, so a missing or extra name shows up in a
    // single readable difference.
    QStringList actual = widgets.keys();
    actual.sort();
    EXPECT_EQ(actual.join(' ').toStdString(), expected.join(' ').toStdString());
    for (auto it = widgets.cbegin(); it != widgets.cend(); ++it)
        EXPECT_EQ(it.value().size(), 1) << it.key().toStdString();
}

// The per-class counts add up to 363, matching the number of distinct names; a widget with an
// unexpected class changes two entries of the map.
TEST_F(UPSDResultDialogForm, CountsWidgetsPerClass)
{
    const QMap<QString, int> expected = {
        {"QTabWidget", 4}, {"QWidget", 20}, {"QLabel", 171}, {"QDoubleSpinBox", 61},
        {"QCheckBox", 35}, {"QPushButton", 32}, {"QLineEdit", 15}, {"QToolButton", 11},
        {"QPlainTextEdit", 8}, {"QComboBox", 3}, {"QProgressBar", 1}, {"QScrollArea", 1},
        {"UEditRangesDialog", 1}};
    QMap<QString, int> actual;
    // Every widget in the map is counted, including tab pages and the scroll content, which all
    // report the class `QWidget`.
    for (const QVector<QWidget *> &all : widgets)
        for (QWidget *w : all)
            ++actual[QString::fromLatin1(w->metaObject()->className())];
    EXPECT_EQ(actual, expected);
}

TEST_F(UPSDResultDialogForm, GivesEachKindOfWidgetItsStyleSheet)
{
    // Shared by push buttons and tool buttons; the tool-button sheet is this text with every
    // "QPushButton" selector renamed.
    const QString button =
        "QPushButton{\nbackground-color:rgb(73, 119, 155);\ncolor:white;\nfont: 16px;\nborder:2px solid white;\n"
        "border-top-left-radius:4px;\nborder-top-right-radius:4px;\nborder-bottom-left-radius:4px;\n"
        "border-bottom-right-radius:4px\n}\n\n"
        "QPushButton:hover{\nbackground-color:rgb(255, 255, 255);\ncolor:black;\nfont: 16px;\nborder:2px solid gray;\n"
        "border-top-left-radius:4px;\nborder-top-right-radius:4px;\nborder-bottom-left-radius:4px;\n"
        "border-bottom-right-radius:4px\n}\n"
        "QPushButton:pressed{\nbackground-color:rgb(102, 204, 255);\ncolor:white;\nfont: 16px;\nborder:2px solid white;\n"
        "border-top-left-radius:4px;\nborder-top-right-radius:4px;\nborder-bottom-left-radius:4px;\n"
        "border-bottom-right-radius:4px\n}\n";
    // `%1` and `%2` are the minimum and maximum tab widths; the main tabs fill both with 160 and
    // the sub-tabs fill them with 120 and 80.
    const QString tabBar =
        "QTabWidget::pane{\nborder:none;\n}\nQTabBar::tab{\nborder-top-left-radius: 10px;\n"
        "border-top-right-radius: 10px;\nmin-width:%1px;\nmin-height:30px;\nmax-width:%2px;\nmax-height:30px;\n"
        "background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:0, stop:0 rgba(0, 0, 0, 64), "
        "stop:1 rgba(255, 255, 255, 255));\ncolor:white;\n}\n"
        "QTabBar::tab:hover{\ncolor:white;\nbackground-color:rgb(0, 115, 169)\n}\n"
        "QTabBar::tab:selected{\ncolor:yellow;\nbackground-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:0, "
        "stop:0 rgba(0, 0, 0, 128), stop:1 rgba(255, 255, 255, 255));\n}";
    const QMap<QString, QString> styles = {
        {"text", "color:white;"},
        {"abstract", "color:white;"},
        {"result", "color:white;"},
        {"box", "color: white;"},
        {"progress", "color: white;"},
        {"background", ""},
        {"push", button},
        {"tool", QString(button).replace("QPushButton", "QToolButton")},
        {"check", "color: white;\nfont: 16px;"},
        {"combo", "background-color: transparent;\nborder-color: white;\ncolor: yellow;"},
        {"panel", "background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:0, stop:0 rgba(0, 0, 0, 128), "
                  "stop:1 rgba(255, 255, 255, 255));\nborder-radius:10px;"},
        {"up", "border-image: url(:/Resource/Icon/status/Up.png);"},
        {"down", "border-image: url(:/Resource/Icon/status/Down.png);"},
        {"spin", "QDoubleSpinBox{\nbackground-color:white;\nborder-radius:4px;\nborder:1px solid gray;\n}\n"
                 "QDoubleSpinBox::down-button{\nbackground:transparent;\nwidth:15px;\nheight:15px;\n"
                 "border-image:url(:/Resource/Icon/left toolbutton/L8.png);\n}\n"
                 "QDoubleSpinBox::up-button{\nbackground:transparent;\nwidth:15px;\nheight:15px;\n"
                 "border-image:url(:/Resource/Icon/left toolbutton/L9.png);\n}"},
        {"project", "background-color:white;\ncolor:black;\nborder:1px solid gray;\nborder-radius:4px;"},
        {"scroll", "QScrollBar{background:transparent; width: 20px;}\n"
                   "QScrollBar::handle{background:transparent; border:1px solid transparent; border-radius:5px;}\n"
                   "QScrollBar::handle:hover{background:lightgray;}\n"
                   "QScrollBar::sub-line{background:transparent;}\nQScrollBar::add-line{background:transparent;}\n"
                   "QScrollBar::add-page:vertical{background:transparent;}\n"
                   "QScrollBar::sub-page:vertical{background:transparent;}\n"
                   "QWidget{background:transparent;border:none}"},
        {"tabs", tabBar.arg(160).arg(160)},
        {"subtabs", tabBar.arg(120).arg(80)},
        {"content", ""},
        {"ranges", ""}};
    for (const FormRow &row : formRows()) {
        SCOPED_TRACE(row.name.toStdString());
        // A role without an expected sheet fails at once, so a new role added to the table must
        // also get an entry here.
        ASSERT_TRUE(styles.contains(row.role));
        QWidget *w = widget(row.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->styleSheet(), styles.value(row.role));
    }

    const QString transparent = "QWidget{background:transparent;\n}";
    // Tab pages are not rows of `kFormWidgets`, so their sheets are listed by object name.
    const QMap<QString, QString> pages = {
        {"tab_PSD", transparent}, {"tab_PSD_Inf", ""}, {"tab_PSD_bar", transparent},
        {"tab_PSD_smooth", transparent}, {"tab_PSD_accumulate", transparent}, {"tab_PSD_Numeric", ""},
        {"tab_rand_range", ""}, {"tab_Sm", ""}, {"tab_PREP", transparent}, {"tab_PREP_inf", transparent},
        {"tab_MoltenPool", ""}, {"tab_SoftenLayer", transparent}, {"tab_PSDFitting", ""},
        {"tab_vibration", ""}, {"tab_VA", transparent}, {"tab_2DPacking", transparent},
        {"tab_Sieving", transparent}, {"tab_ParametersEdit", transparent},
        {"tab_ranges", "background-color: transparent;"}};
    for (auto it = pages.cbegin(); it != pages.cend(); ++it) {
        QWidget *page = widget(it.key());
        ASSERT_NE(page, nullptr) << it.key().toStdString();
        EXPECT_EQ(page->styleSheet(), it.value()) << it.key().toStdString();
    }
}

TEST_F(UPSDResultDialogForm, SpinBoxesHoldTheirRangesDefaultsAndSuffixes)
{
    // 61 lines, one for each `QDoubleSpinBox` counted in the class test.
    const QStringList lines = tableLines(kFormSpinBoxes);
    EXPECT_EQ(lines.size(), 61);
    for (const QString &line : lines) {
        // Fields are: name, decimals, minimum, maximum, single step, value and suffix token.
        const QStringList f = line.split(' ');
        SCOPED_TRACE(f[0].toStdString());
        auto *spin = typed<QDoubleSpinBox>(f[0]);
        ASSERT_NE(spin, nullptr);
        EXPECT_EQ(spin->decimals(), f[1].toInt());
        EXPECT_DOUBLE_EQ(spin->minimum(), f[2].toDouble());
        EXPECT_DOUBLE_EQ(spin->maximum(), f[3].toDouble());
        EXPECT_DOUBLE_EQ(spin->singleStep(), f[4].toDouble());
        EXPECT_DOUBLE_EQ(spin->value(), f[5].toDouble());
        // A suffix token of "-" or "''" means no suffix; any other token becomes the suffix with a
        // leading space, e.g. "mm" becomes " mm".
        const QString suffix = f[6] == QLatin1String("-") || f[6] == QLatin1String("''") ? QString()
                                                                                         : " " + f[6];
        EXPECT_EQ(spin->suffix(), suffix);
    }
}

TEST_F(UPSDResultDialogForm, SpinBoxesClampAndRoundTypedValues)
{
    struct Case { const char *name; double typed; double shown; };
    // `setValue` clamps to the box's range and rounds to its decimals: 5 rises to 1000, 20000
    // falls to 10000, 1234.6 rounds to 1235 and 1.23456 rounds to 1.2346.
    const Case cases[] = {
        {"doubleSpinBox_single_sieving_mesh_hole_count", 5, 1000},
        {"doubleSpinBox_single_sieving_mesh_hole_count", 20000, 10000},
        {"doubleSpinBox_single_sieving_mesh_hole_count", 1234.6, 1235},
        {"doubleSpinBox_single_sieving_mesh_string_diameter", 0, 1},
        {"doubleSpinBox_pool_x_0", -500, -200},
        {"doubleSpinBox_fitting_shape_evolve", 1.23456, 1.2346},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto *spin = typed<QDoubleSpinBox>(c.name);
        ASSERT_NE(spin, nullptr);
        spin->setValue(c.typed);
        EXPECT_DOUBLE_EQ(spin->value(), c.shown);
    }
}

TEST_F(UPSDResultDialogForm, TitleBoxesStartUncheckedExceptOnTheCumulativePage)
{
    for (const FormRow &row : formRows()) {
        if (row.role != QLatin1String("check"))
            continue;
        SCOPED_TRACE(row.name.toStdString());
        auto *box = typed<QCheckBox>(row.name);
        ASSERT_NE(box, nullptr);
        // A box whose name does not end in "Title" starts checked; a "Title" box starts checked
        // only when its name begins with "checkBox_fig_acf_".
        const bool titleBox = row.name.endsWith(QLatin1String("Title"));
        const bool cumulative = row.name.startsWith(QLatin1String("checkBox_fig_acf_"));
        EXPECT_EQ(box->isChecked(), !titleBox || cumulative);
    }
}

// Position of a widget among its siblings: later ones are drawn on top.
int stackIndex(QWidget *w)
{
    // Requires a parent widget; the index refers to the parent's full child list, not just its
    // widget children.
    return w->parentWidget()->children().indexOf(w);
}

TEST_F(UPSDResultDialogForm, PanelsLieBelowTheControlsTheyFrame)
{
    // The backdrop labels must lie beneath the main tab widget so that they do not cover it.
    EXPECT_LT(stackIndex(ui.label_background), stackIndex(ui.label_tab_background));
    EXPECT_LT(stackIndex(ui.label_tab_background), stackIndex(ui.tabWidget));

    QMap<QString, QVector<FormRow>> byParent;
    for (const FormRow &row : formRows())
        if (row.parent != QLatin1String("UPSDResultDialog") && row.role != QLatin1String("content"))
            byParent[row.parent].append(row);
    int overlaps = 0;
    for (const QVector<FormRow> &siblings : byParent) {
        for (const FormRow &a : siblings) {
            for (const FormRow &b : siblings) {
                // The name comparison visits each unordered pair once and skips pairing a row with
                // itself; pairs that do not touch are skipped.
                if (a.name >= b.name || !a.rect.intersects(b.rect))
                    continue;
                const bool aPanel = a.role == QLatin1String("panel");
                const bool bPanel = b.role == QLatin1String("panel");
                SCOPED_TRACE((a.name + " / " + b.name).toStdString());
                // Any overlap must be exactly one panel and one control; two overlapping controls,
                // or two overlapping panels, fail here.
                ASSERT_NE(aPanel, bPanel);
                const FormRow &panel = aPanel ? a : b;
                const FormRow &control = aPanel ? b : a;
                EXPECT_LT(stackIndex(widget(panel.name)), stackIndex(widget(control.name)));
                ++overlaps;
            }
        }
    }
    // Requires more than 100 checked overlaps, so the loop cannot pass vacuously when the
    // rectangles or roles are missing.
    EXPECT_GT(overlaps, 100);
}

TEST_F(UPSDResultDialogForm, RetranslateSetsTheTexts)
{
    const QMap<QString, QString> texts = {
        {"label_Us_x_range_36", QString::fromUtf8("Range (\u03bcm)")},
        {"label_Us_x_range_65", QString::fromUtf8("Range (\u03bcm)")},
        {"label_Us_x_range_50", "Range (mm)"},
        {"label_t_a_2", "The numerical particle size distribution"},
        {"label_t_S", "The smooth accumulated PSD function."},
        {"label_Us_x_range_33", " %"},
        {"label_Us_x_range_39", " wt.%"},
        {"label_Us_x_range_28", " m2/g"},
        {"label_Us_x_range_51", " MPa"},
        {"label_t_Re_3", "Target Range [r1,r2] (r1<r2) mm"},
        {"label_abstract_10", "Project Name"},
        {"label_tab_background_25", ""},
        {"label_Us_up_53", ""},
        {"label_background", ""},
        {"pushButton_run", "Accept"},
        {"pushButton_run_2", "Run"},
        {"toolButton_change_calculate", "Re-Calculate"},
        {"checkBox_fig_vib_axisYTitle", "Axis Y title"},
        {"pushButton_save_singleSieving", "Save Image"},
    };
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        QWidget *w = widget(it.key());
        ASSERT_NE(w, nullptr);
        if (auto *label = qobject_cast<QLabel *>(w))
            EXPECT_EQ(label->text(), it.value());
        else
            EXPECT_EQ(qobject_cast<QAbstractButton *>(w)->text(), it.value());
    }
    // "Range (" is seven characters long, so index 7 must hold the code unit 0x03BC; this confirms
    // the non-ASCII character survived the form's text encoding.
    EXPECT_EQ(ui.label_Us_x_range_36->text().at(7).unicode(), 0x03BC);
    EXPECT_EQ(host.windowTitle(), QStringLiteral("Result Dialog"));
    EXPECT_EQ(ui.plainTextEdit_PSD_Inf->toPlainText(),
              QStringLiteral("If you can see this, you should set the calculation parameters first."));
    EXPECT_EQ(ui.plainTextEdit_PREP_inf->toPlainText(), ui.plainTextEdit_PSD_Inf->toPlainText());
    EXPECT_EQ(ui.plainTextEdit_PREP_match->toPlainText(), QStringLiteral("Ready for the match task."));
}

TEST_F(UPSDResultDialogForm, RetranslateResetsContentsButNotTheProjectFields)
{
    QList<QPlainTextEdit *> emptied = {ui.plainTextEdit_PSD_peaks, ui.plainTextEdit_rand_range,
                                       ui.plainTextEdit_sm_range, ui.plainTextEdit_centrifugal_stress};
    QList<QLineEdit *> results = {ui.lineEdit_error_S_E, ui.lineEdit_range_fraction, ui.lineEdit_range_Sm,
                                  ui.lineEdit_pool_thickness, ui.lineEdit_cstress};
    // Every plain text edit, and every line edit whose name starts with "lineEdit_", is filled
    // first, so what `retranslateUi` leaves untouched is visible afterwards.
    for (QPlainTextEdit *box : host.findChildren<QPlainTextEdit *>())
        box->setPlainText("typed");
    for (QLineEdit *edit : host.findChildren<QLineEdit *>(QRegularExpression("^lineEdit_")))
        edit->setText("typed");

    ui.retranslateUi(&host);

    for (QPlainTextEdit *box : emptied)
        EXPECT_TRUE(box->toPlainText().isEmpty()) << box->objectName().toStdString();
    for (QLineEdit *edit : results)
        EXPECT_TRUE(edit->text().isEmpty()) << edit->objectName().toStdString();
    EXPECT_EQ(ui.plainTextEdit_PSD_Inf->toPlainText(),
              QStringLiteral("If you can see this, you should set the calculation parameters first."));
    EXPECT_EQ(ui.plainTextEdit_PREP_match->toPlainText(), QStringLiteral("Ready for the match task."));
    // `retranslateUi` does not set this box, so the typed text survives.
    EXPECT_EQ(ui.plainTextEdit_vibration->toPlainText(), QStringLiteral("typed"));
    // Line edits on the parameters page keep their typed text, while the result fields listed
    // above are emptied.
    for (QLineEdit *edit : ui.tab_ParametersEdit->findChildren<QLineEdit *>(QRegularExpression("^lineEdit_")))
        EXPECT_EQ(edit->text(), QStringLiteral("typed")) << edit->objectName().toStdString();
}

// Marks every text of the workspace context, so a text that is not looked
// up there stays unmarked.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // Wraps the source in angle brackets only for the form's context and a non-empty source;
        // returning a null string means "no translation", so every other text keeps its source.
        return qstrcmp(context, "UPSDResultDialog") == 0 && *source ? "<" + QString::fromUtf8(source) + ">"
                                                                    : QString();
    }
    // With no file loaded, the base class would report this translator as empty.
    bool isEmpty() const override { return false; }
};

TEST_F(UPSDResultDialogForm, TranslatesEveryTextInTheWorkspaceContext)
{
    MarkingTranslator translator;
    // The translator is active only around `retranslateUi` and is removed before the checks, so it
    // cannot affect other tests.
    QCoreApplication::installTranslator(&translator);
    ui.retranslateUi(&host);
    QCoreApplication::removeTranslator(&translator);

    EXPECT_EQ(host.windowTitle(), QStringLiteral("<Result Dialog>"));
    EXPECT_EQ(ui.tabWidget->tabText(4), QStringLiteral("<Ranges>"));
    EXPECT_EQ(ui.tabWidget_VA->tabText(1), QStringLiteral("<Sieving>"));
    // The expected text shows that the spin-box suffix also passes through translation, leading
    // space included.
    EXPECT_EQ(ui.doubleSpinBox_vibration_Ql->suffix(), QStringLiteral("< mm/min>"));
    EXPECT_EQ(ui.label_Us_x_range_70->text(), QString::fromUtf8("<Range (\u03bcm)>"));
    EXPECT_EQ(ui.checkBox_fig_N_legend->text(), QStringLiteral("<Legend>"));
    EXPECT_EQ(ui.toolButton_fitting_stop->text(), QStringLiteral("<Stop>"));
    EXPECT_EQ(ui.plainTextEdit_PREP_match->toPlainText(), QStringLiteral("<Ready for the match task.>"));
    // Every label whose name starts with one of these prefixes must come out marked, which shows
    // that each of their texts is looked up in this context.
    for (QLabel *label : host.findChildren<QLabel *>(QRegularExpression("^label_(t_|Us_x_range_|Us_y_range_|abstract)")))
        EXPECT_TRUE(label->text().startsWith('<')) << label->objectName().toStdString();
}

TEST_F(UPSDResultDialogForm, SetsUpWindowPicturesFontsAndScrollContent)
{
    EXPECT_EQ(host.objectName(), QStringLiteral("UPSDResultDialog"));
    EXPECT_EQ(host.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(host.size(), QSize(1080, 720));
    for (QTabWidget *tabs : {ui.tabWidget, ui.tabWidget_PSD, ui.tabWidget_PREP, ui.tabWidget_VA})
        EXPECT_EQ(tabs->currentIndex(), 0) << tabs->objectName().toStdString();

    // The pixmap must have the same size as the background resource image, and must not be null.
    EXPECT_EQ(ui.label_background->pixmap(Qt::ReturnByValue).size(), QImage(":/Resource/Background.png").size());
    EXPECT_FALSE(ui.label_background->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_TRUE(ui.label_background->hasScaledContents());

    // The ten abstract labels carry a fixed font family at the default point size.
    for (QLabel *label : host.findChildren<QLabel *>(QRegularExpression("^label_abstract"))) {
        EXPECT_EQ(label->font().family(), QStringLiteral("Microsoft YaHei UI"));
        EXPECT_EQ(label->font().pointSizeF(), QFont().pointSizeF());
    }
    EXPECT_EQ(host.findChildren<QLabel *>(QRegularExpression("^label_abstract")).size(), 10);

    EXPECT_TRUE(ui.scrollArea->widgetResizable());
    // The scroll content keeps a minimum height of 2000 even though the scroll area resizes its
    // widget.
    EXPECT_EQ(ui.scrollAreaWidgetContents->minimumHeight(), 2000);
    EXPECT_EQ(ui.scrollAreaWidgetContents->height(), 2000);
    EXPECT_EQ(ui.progressBar_fitting->value(), 0);
    // The combo boxes are empty in the form alone; the workspace fills them when it is bound.
    for (QComboBox *combo : {ui.comboBox_cpu_logic, ui.comboBox_peak_count, ui.comboBox_peak_mode})
        EXPECT_EQ(combo->count(), 0);
    // The form leaves every line edit editable; the workspace test checks which ones become
    // read-only after binding.
    for (QLineEdit *edit : host.findChildren<QLineEdit *>(QRegularExpression("^lineEdit_")))
        EXPECT_FALSE(edit->isReadOnly()) << edit->objectName().toStdString();
}

} // namespace
