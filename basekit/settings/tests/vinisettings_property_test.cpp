/*
 * Runs VIniSettings over seeded random INI text and checks a load, save and reload cycle.
 * RandomIni builds lines with mixed endings, broken sections, comments, odd bytes, @-values, long
 * values and frequent repeated keys. checkFile writes each text, loads it, saves a copy and
 * compares the two. It then drops and changes keys, saves in place and checks the file against a
 * fresh QSettings read.
 */
#include "inifixture.h"
#include "vinisettings.h"

#include <QSettings>

#include <random>

namespace {

class RandomIni
{
public:
    explicit RandomIni(unsigned seed)
        : m_engine(seed)
    {}

    // Three of the five endings are "\n", so about three lines in five end that way.
    QByteArray text(int lines)
    {
        QByteArray out;
        for (int i = 0; i < lines; ++i)
            out += line() + pick({"\n", "\n", "\n", "\r\n", "\r"});
        return out;
    }

private:
    // The result is uniform over 0 to n - 1, so n must be at least 1.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_engine); }

    QByteArray pick(std::initializer_list<const char *> choices)
    {
        return QByteArray(*(choices.begin() + below(int(choices.size()))));
    }

    QByteArray word()
    {
        static const char alphabet[] = "abcXYZ019_ -.%/\\\"'=;,@()[]#\t\xc3\xa9";
        QByteArray w;
        // One word in four is empty; the rest hold 1 to 6 characters.
        const int length = below(4) == 0 ? 0 : 1 + below(6);
        for (int i = 0; i < length; ++i)
            w += alphabet[below(int(sizeof alphabet) - 1)];
        return w;
    }

    QByteArray key()
    {
        // A small pool of names makes duplicate keys and sections frequent.
        switch (below(5)) {
        // Three draws in five fall to the default, giving one of twelve names from "a0" to "k3".
        case 0:
            return word();
        case 1:
            return pick({"a", "b", "Range_10", "Range_2", "k/x", "/lead", "t/"});
        default:
            return pick({"a", "b", "k"}) + QByteArray::number(below(4));
        }
    }

    QByteArray value()
    {
        // Six cases are explicit; draws 6 to 8 give a plain word.
        switch (below(9)) {
        case 0:
            return word() + "," + word() + ", " + word();
        case 1:
            return "\"" + word() + (below(2) ? "\"" : "");
        case 2:
            return "@Variant("
                   + pick({"\\0\\0\\0\\n\\0\\0\\0\\x2\\0x", "\\0\\0\\0\\x2\\0\\0\\0\\x7",
                           "\\x1\\0\\xff", "\\0\\0\\0\\x6?\\xf8\\0\\0\\0\\0\\0\\0", ""})
                   + (below(2) ? ")" : "");
        case 3:
            return pick({"@Invalid()", "@ByteArray(x\\0y)", "@Rect(1 2 3 4)", "@Size(1", "@@at"});
        case 4:
            // The value is between 200 and 3199 bytes long.
            return QByteArray(200 + below(3000), 'v');
        case 5:
            return "";
        default:
            return word();
        }
    }

    QByteArray line()
    {
        switch (below(12)) {
        case 0:
            return "[" + pick({"General", "%General", "", "a", "b", "x y", "s%2Ft", "A"}) + "]";
        case 1:
            // One section in three is left without its closing bracket.
            return "[" + word() + (below(3) ? "]" : "");
        case 2:
            return pick({";comment", "#hash", "", "no equals sign", "  "});
        default:
            return key() + pick({"=", " = ", "="}) + value();
        }
    }

    std::mt19937 m_engine;
};

// What a QSettings object lists for a file, read without going through the mirror.
QStringList settingsKeys(const QString &file)
{
    QSettings settings(file, QSettings::IniFormat);
    settings.setIniCodec("utf-8");
    return settings.allKeys();
}

// Parsed from a file of its own, as QSettings reports failures only on a fresh parse.
bool parsesCleanly(const QByteArray &content)
{
    QTemporaryDir scratch;
    const QString file = scratch.filePath("parse.ini");
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size())
        return false;
    out.close();
    QSettings settings(file, QSettings::IniFormat);
    settings.setIniCodec("utf-8");
    // Calling allKeys() forces the parse, so status() reports its errors.
    settings.allKeys();
    return settings.status() == QSettings::NoError;
}

QStringList dataKeys(const VIniSettings &s)
{
    QStringList keys;
    for (const VDataItem &item : s.data())
        keys.append(item.first);
    return keys;
}

} // namespace

class VIniSettingsProperty : public IniFixture
{
protected:
    void checkFile(const QString &name, const QByteArray &content)
    {
        SCOPED_TRACE(content.left(2000).toStdString());
        const QString file = path(name + ".ini");
        write(file, content);
        // The text is judged before VIniSettings touches the file, because the final check depends
        // on this first state.
        const bool clean = parsesCleanly(content);

        VIniSettings s(file);
        ASSERT_EQ(s.allKeys(), dataKeys(s));

        const QString copy = path(name + "-copy.ini");
        s.saveLocal(copy);
        const VIniSettings back(copy);
        ASSERT_EQ(back.allKeys(), s.allKeys());
        for (const QString &key : s.allKeys())
            ASSERT_EQ(text(back.value(key)), text(s.value(key))) << key.toStdString();

        // Drop and change some keys, then merge the list back into the file.
        const QStringList keys = s.allKeys();
        QStringList dropped;
        VData changed;
        // Positions 0, 3, 6 and so on are dropped; of the rest, those with i % 5 == 1 are changed,
        // for example 1, 11 and 16.
        for (int i = 0; i < keys.size(); ++i) {
            if (i % 3 == 0)
                dropped.append(keys.at(i));
            else if (i % 5 == 1)
                changed.append(VDataItem(keys.at(i), QStringLiteral("changed")));
        }
        // The keys come from one allKeys() list, so each dropped key is present and remove() is
        // expected to find all of them.
        ASSERT_TRUE(s.remove(dropped));
        s.setValue(changed, false);
        ASSERT_EQ(s.allKeys(), dataKeys(s));
        // writePairs only sets keys and never deletes them, so the dropped keys stay in the file;
        // that is why every original key is expected afterwards.
        s.saveLocal();
        // Every key the mirror can address stays, and a save never leaves a file that QSettings
        // can no longer read; keys without a name may go for that.
        const QStringList after = settingsKeys(file);
        for (const QString &key : keys)
            ASSERT_TRUE(after.contains(key)) << key.toStdString();
        // A file that failed to parse before is not required to parse after the save.
        if (clean) {
            ASSERT_TRUE(parsesCleanly(readAll(file)));
        }
    }
};

TEST_F(VIniSettingsProperty, RandomIniTextRoundTrips)
{
    for (unsigned seed = 1; seed <= 150; ++seed) {
        RandomIni generator(seed);
        checkFile(QString::number(seed), generator.text(1 + int(seed % 40)));
        // The loop stops at the first seed with a fatal failure, so its trace is the one reported.
        if (HasFatalFailure())
            return;
    }
}

TEST_F(VIniSettingsProperty, TenThousandKeys)
{
    RandomIni generator(4242);
    QByteArray content = generator.text(50);
    // Ten thousand keys are spread over 97 groups, and every seventh value (i % 7 == 0) gets a
    // comma part.
    for (int i = 0; i < 10000; ++i)
        content += "[g" + QByteArray::number(i % 97) + "]\nkey" + QByteArray::number(i) + "=v"
                   + QByteArray::number(i) + (i % 7 ? "" : ", w") + "\n";
    checkFile("big", content);
}
