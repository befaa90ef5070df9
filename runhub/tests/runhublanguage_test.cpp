/*
 * Checks how a Runhub installs translators from translations/Runhub_<language>.qm in the working
 * folder. Tests compile small translations with the lrelease tool named by RUNHUB_LRELEASE and set
 * UI/Language in the context. They count the application's LanguageChange events to see when a
 * translator is installed or removed. The welcome text shows which translation is active.
 */
#include "auth_set.h"
#include "runhub.h"
#include "runhubtestsupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QEvent>
#include <QLocale>
#include <QProcess>

#include <memory>

namespace {

// Counts the LanguageChange events the application receives, one per
// installed or removed translator.
class LanguageChangeCounter : public QObject
{
public:
    LanguageChangeCounter() { QCoreApplication::instance()->installEventFilter(this); }
    ~LanguageChangeCounter() override { QCoreApplication::instance()->removeEventFilter(this); }

    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Counts only events sent to the application object. Returning false lets every event pass
        // on unchanged.
        if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange)
            ++count;
        return false;
    }
};

// Compiles a translation of the welcome text into translations/Runhub_<language>.qm.
void compileWelcome(const QString &language, const QString &welcome)
{
    const QString source = "translations/Runhub_" + language + ".ts";
    const QString ts = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                      "<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"%1\">\n"
                                      "<context><name>Runhub</name><message>"
                                      "<source>Welcome to Carvelle</source>"
                                      "<translation>%2</translation></message></context>\n"
                                      "</TS>\n")
                           .arg(language, welcome);
    ASSERT_TRUE(writeText(source, ts.toUtf8()));
    QProcess lrelease;
    // The run must finish within 30 seconds and exit with 0, or the test stops.
    lrelease.start(RUNHUB_LRELEASE, {"-silent", source, "-qm",
                                     "translations/Runhub_" + language + ".qm"});
    ASSERT_TRUE(lrelease.waitForFinished(30000));
    ASSERT_EQ(lrelease.exitCode(), 0);
}

class RunhubLanguage : public ::testing::Test
{
protected:
    // Replaces an existing UI/Language entry, or appends one when none exists.
    void configure(const QVariant &language)
    {
        for (VDataItem &item : context.value_set_store) {
            if (item.first == "UI/Language") {
                item.second = language;
                return;
            }
        }
        context.value_set_store.append({"UI/Language", language});
    }

    ScopedWorkingFolder folder;
    AUTH_SET context{"Sizoria", "1.2.1", "L384R", {AUTH_INF()}};
    LanguageChangeCounter changes;
};

TEST_F(RunhubLanguage, ConstructionAppliesTheConfiguredLanguage)
{
    compileWelcome("zh_CN", "欢迎");
    compileWelcome("en", "Welcome (en)");
    struct Case
    {
        QVariant configured; // invalid: no key at all
        QString welcome;
    };
    // Only 1 or "1" selects zh_CN. Every other value, including 0, 2, -7, "zh" and no key at all,
    // selects en.
    const QVector<Case> cases = {{1, "欢迎"},
                                 {"1", "欢迎"},
                                 {0, "Welcome (en)"},
                                 {2, "Welcome (en)"},
                                 {-7, "Welcome (en)"},
                                 {"zh", "Welcome (en)"},
                                 {QVariant(), "Welcome (en)"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.configured.toString().toStdString());
        context.value_set_store.clear();
        if (c.configured.isValid())
            configure(c.configured);
        changes.count = 0;
        {
            Runhub hub(&context);
            // Construction installs exactly one translator.
            EXPECT_EQ(changes.count, 1);
            EXPECT_EQ(hub.splashScreen_welcome(), c.welcome);
        }
        // The translator goes with its Runhub.
        EXPECT_EQ(changes.count, 2);
    }
}

TEST_F(RunhubLanguage, AMissingFileInstallsNothing)
{
    configure(1);
    Runhub hub(&context);
    // With neither file present nothing is installed, and the source text is shown.
    hub.translate(0);
    EXPECT_EQ(changes.count, 0);
    EXPECT_EQ(hub.splashScreen_welcome(), "Welcome to Carvelle");
}

TEST_F(RunhubLanguage, AutoTranslateInstallsOnlyOnAChangeAndTranslatorsAccumulate)
{
    compileWelcome("zh_CN", "欢迎");
    compileWelcome("en", "Welcome (en)");
    configure(1);
    Runhub hub(&context);
    ASSERT_EQ(changes.count, 1);

    // The configuration is unchanged, so autoTranslate installs nothing.
    hub.autoTranslate();
    EXPECT_EQ(changes.count, 1);

    configure(0);
    hub.autoTranslate();
    EXPECT_EQ(changes.count, 2);
    EXPECT_EQ(hub.splashScreen_welcome(), "Welcome (en)");

    // translate leaves the applied index alone, so a later change still applies.
    hub.translate(1);
    EXPECT_EQ(changes.count, 3);
    EXPECT_EQ(hub.splashScreen_welcome(), "欢迎");
    hub.autoTranslate();
    EXPECT_EQ(changes.count, 3);
    configure(1);
    hub.autoTranslate();
    EXPECT_EQ(changes.count, 4);
}

TEST_F(RunhubLanguage, WithoutContextTheSystemLocaleChooses)
{
    // With no context the file named after the system locale is used. autoTranslate then has no
    // configuration to follow.
    compileWelcome(QLocale::system().name(), "Welcome (system)");
    QObject parent;
    auto *hub = new Runhub(&parent);
    EXPECT_EQ(changes.count, 1);
    EXPECT_EQ(hub->splashScreen_welcome(), "Welcome (system)");
    hub->autoTranslate();
    EXPECT_EQ(changes.count, 1);
}

TEST_F(RunhubLanguage, StartUpTextsAreEnglishAndTheShippedTranslationCoversThemAll)
{
    const QStringList english{"Welcome to Carvelle",
                              "Default software settings settings initialize",
                              "Default software language information initialize",
                              "Model language information initialize",
                              "Default calculation parameters initialize",
                              "Default GUI settings initialize",
                              "Ready to prepare GUI"};
    const auto texts = [](const Runhub &hub) {
        return QStringList{hub.splashScreen_welcome(),        hub.splashScreen_settingsIni(),
                           hub.splashScreen_languageIni(),    hub.splashScreen_translationIni(),
                           hub.splashScreen_calculationIni(), hub.splashScreen_uiIni(),
                           hub.splashScreen_uiGenerating()};
    };
    configure(1);
    // Without any .qm file the texts stay in their English source form.
    EXPECT_EQ(texts(Runhub(&context)), english);

    QDir().mkpath("translations");
    // Every start-up text must have a non-empty translation that differs from the English.
    ASSERT_TRUE(QFile::copy(RUNHUB_SHIPPED_QM, "translations/Runhub_zh_CN.qm"));
    const QStringList translated = texts(Runhub(&context));
    for (int i = 0; i < english.size(); ++i) {
        EXPECT_FALSE(translated.at(i).isEmpty());
        EXPECT_NE(translated.at(i), english.at(i));
    }
}

} // namespace
