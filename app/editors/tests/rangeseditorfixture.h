#pragma once

#include "ueditrangesdialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>

#include <memory>
#include <ostream>

// Readable failure messages for texts.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

// An editor made in a fresh temporary working folder, with handles on the
// widgets the tests read and write.
class RangesEditorTest : public ::testing::Test
{
public:
    // Cases of a table call TearDown and SetUp in turn to start afresh.
    void SetUp() override
    {
        folder = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(folder->isValid());
        previousFolder = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(folder->path()));
        editor = std::make_unique<UEditRangesDialog>();
        sent = std::make_unique<QSignalSpy>(editor.get(), &UEditRangesDialog::sendData);
    }

    void TearDown() override
    {
        sent.reset();
        editor.reset();
        QDir::setCurrent(previousFolder);
        folder.reset();
    }

    template <typename T>
    T *widget(const char *name) const
    {
        T *found = editor->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QTableWidget *table() const { return widget<QTableWidget>("tableWidget"); }
    QSpinBox *up(int column) const { return qobject_cast<QSpinBox *>(table()->cellWidget(0, column)); }
    QSpinBox *down(int column) const { return qobject_cast<QSpinBox *>(table()->cellWidget(1, column)); }
    QString rangeText(int column) const { return table()->item(2, column)->text(); }
    QSpinBox *countBox() const { return widget<QSpinBox>("spinBox"); }
    QSlider *downSlider() const { return widget<QSlider>("horizontalSlider_down"); }
    QSlider *upSlider() const { return widget<QSlider>("horizontalSlider_up"); }
    QLineEdit *idField() const { return widget<QLineEdit>("lineEdit_ID"); }
    QLineEdit *nameField() const { return widget<QLineEdit>("lineEdit_name"); }
    QLineEdit *abstractField() const { return widget<QLineEdit>("lineEdit_abstract"); }
    QLineEdit *timeField() const { return widget<QLineEdit>("lineEdit_time"); }
    QPlainTextEdit *textView() const { return widget<QPlainTextEdit>("plainTextEdit"); }
    QComboBox *fileList() const { return widget<QComboBox>("comboBox"); }
    QString rangesFolder() const { return folder->filePath(QStringLiteral("Data/ranges")); }

    // Shows the ranges with these upper bounds; the sliders give the first
    // lower and the last upper bound.
    void setUpperBounds(const QVector<int> &bounds)
    {
        editor->setRangeCount(bounds.size());
        for (int k = 0; k < bounds.size(); ++k)
            up(k)->setValue(bounds.at(k));
        editor->refreshRanges();
    }

    // The toasts are the editor's only labels without an object name.
    QStringList toasts() const
    {
        QStringList texts;
        for (const QLabel *label : editor->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (label->objectName().isEmpty())
                texts << label->text();
        }
        return texts;
    }

    QVector<QStringList> lastRows() const
    {
        return sent->isEmpty() ? QVector<QStringList>()
                               : sent->last().at(0).value<QVector<QStringList>>();
    }

    std::unique_ptr<QTemporaryDir> folder;
    QString previousFolder;
    std::unique_ptr<UEditRangesDialog> editor;
    std::unique_ptr<QSignalSpy> sent;
};
