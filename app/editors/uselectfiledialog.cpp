#include "uselectfiledialog.h"
#include "ui_uselectfiledialog.h"

#include "inivaluetext.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRadioButton>
#include <QSettings>
#include <QTextDocument>

namespace {

// A preview shows the head of a file only, so a huge file cannot stall the window.
constexpr qint64 previewLimit = 1024 * 1024;
// Within that head, laying out a line with nowhere to wrap takes time that
// grows with the square of its length, and every line has a cost of its own:
// a preview shows so many lines of so many characters at most.
constexpr int previewLineLength = 2048;
constexpr int previewLineCount = 20000;
const char *const cutMark = "[...]";

constexpr int buttonLeft = 30;
constexpr int buttonTop = 10;
constexpr int buttonPitch = 40;
constexpr int buttonWidth = 360;
constexpr int buttonHeight = 30;

// Tool tips that look like markup are rendered as rich text; a project file
// must not bring pictures or links into the window.
QString plainToolTip(const QString &text)
{
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text) : text;
}

// The text document starts a new block at each of these ('\r' is gone: the
// file is read as text).
bool endsLine(QChar ch)
{
    return ch == QLatin1Char('\n') || ch == QChar::ParagraphSeparator || ch == QChar(0xfdd0)
           || ch == QChar(0xfdd1);
}

// The text without the lines beyond the count and the characters beyond the
// length; a cut line ends in a blank and the mark, a cut text in a line of the
// mark alone.
QString previewText(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    int lines = 1;
    int length = 0;
    for (const QChar ch : text) {
        if (lines > previewLineCount)
            return shown + QLatin1String(cutMark);
        if (endsLine(ch)) {
            shown += ch;
            ++lines;
            length = 0;
            continue;
        }
        if (length < previewLineLength) {
            shown += ch;
        } else if (length == previewLineLength) {
            // Half a surrogate pair is no character.
            if (ch.isLowSurrogate())
                shown.chop(1);
            shown += QLatin1Char(' ') + QLatin1String(cutMark);
        }
        ++length;
    }
    return shown;
}

} // namespace

USelectFileDialog::USelectFileDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::USelectFileDialog)
{
    ui->setupUi(this);
    setFixedSize(800, 600);
    for (int i = 0; i < maxCount; ++i) {
        auto *button = new QRadioButton(ui->scrollAreaWidgetContents);
        button->setChecked(false);
        buttons.append(button);
        button->hide();
        button->setStyleSheet(QStringLiteral("color: white;"));
        group.addButton(button, i);
        button->setGeometry(buttonLeft, buttonTop + buttonPitch * i, buttonWidth, buttonHeight);
    }
    connect(&group, SIGNAL(buttonClicked(int)), this, SLOT(showContent(int)));
    connect(ui->toolButton_ok, SIGNAL(clicked()), this, SLOT(confirm()));
    connect(ui->toolButton_cancel, SIGNAL(clicked()), this, SLOT(close()));
}

USelectFileDialog::~USelectFileDialog()
{
    delete ui;
}

void USelectFileDialog::acquire(QString dirpath, QString fileSuffix)
{
    this->dirpath = dirpath;
    this->fileSuffix = fileSuffix;
    reload();
}

void USelectFileDialog::reload()
{
    const QDir folder(dirpath);
    if (!folder.exists())
        return;
    paths.clear();
    ids.clear();
    abstracts.clear();
    const QString marker = QLatin1Char('.') + fileSuffix;
    const QFileInfoList entries =
        folder.entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Unsorted);
    for (const QFileInfo &entry : entries) {
        if (!entry.fileName().contains(marker))
            continue;
        paths.append(entry.absoluteFilePath());
        QSettings project(entry.absoluteFilePath(), QSettings::IniFormat);
        project.setIniCodec("utf-8");
        ids.append(IniValueText::decode(project.value(QStringLiteral("ID/ID"))));
        abstracts.append(IniValueText::decode(project.value(QStringLiteral("ID/Abstract"))));
    }
    showButtons();
}

void USelectFileDialog::showButtons()
{
    int shown = 0;
    for (int i = 0; i < maxCount; ++i) {
        QRadioButton *button = buttons.at(i);
        if (i < paths.size()) {
            button->show();
            button->setText(ids.at(i));
            button->setToolTip(plainToolTip(abstracts.at(i)));
            ++shown;
        } else {
            button->hide();
            button->setText(QString());
            button->setToolTip(QString());
        }
    }
    // Every shown button must lie inside the scrollable content.
    ui->scrollAreaWidgetContents->setMinimumHeight(buttonTop + buttonPitch * shown);
}

void USelectFileDialog::showContent(int index)
{
    if (index < 0 || index >= paths.size())
        return;
    const QString path = paths.at(index);
    QByteArray content;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text))
        content = file.read(previewLimit);
    const int end = content.indexOf('\0');
    if (end >= 0)
        content.truncate(end);
    ui->plainTextEdit_preview->setPlainText(previewText(QString::fromUtf8(content)));
    ui->lineEdit_filepath->setText(path);
}

void USelectFileDialog::confirm()
{
    close();
    const int id = group.checkedId();
    if (id < 0 || id >= paths.size())
        return;
    emit reload(paths.at(id));
    emit accepted();
}

void USelectFileDialog::closeEvent(QCloseEvent *event)
{
    emit closed();
    event->accept();
}
