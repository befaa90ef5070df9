/*
 * Edits a chain of up to 100 ranges in whole micrometres, together with an ID card of ID, name,
 * abstract and time. Two sliders fix the overall lower and upper bound, and the count spin box
 * chooses how many table columns show. Each column holds an editable upper bound and a derived
 * lower bound; refreshRanges makes these agree and runs before anything reads them. acquire turns
 * the table into rows sent by sendData. fileText builds the text of a ranges file, which save
 * writes as <ID>.ranges under Data/ranges of the working folder, and read fills the form back from
 * such a file.
 */
#include "ueditrangesdialog.h"

#include "ui_ueditrangesdialog.h"

#include "editorstyles.h"
#include "inivaluetext.h"
#include "toast.h"
#include "windowfade.h"
#include "vinisettings.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QMetaType>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSaveFile>
#include <QSpinBox>

#include <cmath>

namespace {

const char *const timeFormat = "yyyy-MM-dd hh:mm:ss";

// A pasted line break would end the line of the ID card in the ranges file.
void dropLineBreaks(QLineEdit *edit)
{
    static const QRegularExpression lineBreak(QStringLiteral("[\r\n]"));
    QString text = edit->text();
    if (!text.contains(lineBreak))
        return;
    // Puts the cursor back where it was among the kept characters: in "ab\ncd" with the cursor at
    // 5, one break lies before it, so it lands at 4, the end of "abcd".
    const int cursor = edit->cursorPosition();
    const int removedBeforeCursor = text.left(cursor).count(lineBreak);
    text.remove(lineBreak);
    edit->setText(text);
    edit->setCursorPosition(cursor - removedBeforeCursor);
}

bool isDigitsOnly(const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return digits.match(text).hasMatch();
}

// One to six digits, the IDs that IDfix can pad to a file name; "1234567" and an empty value are
// refused.
bool isFileId(const QString &text)
{
    static const QRegularExpression id(QStringLiteral("^[0-9]{1,6}$"));
    return id.match(text).hasMatch();
}

// A range value is "lower,upper"; left unquoted in the file, the reader hands
// it over as a list.
int upperBoundOf(const QVariant &value)
{
    // For "10,20" the upper bound is 20; a value with no comma, or a missing key, gives 0.
    const QStringList parts = value.type() == QVariant::StringList
                                  ? value.toStringList()
                                  : value.toString().split(QLatin1Char(','));
    return parts.size() > 1 ? parts.at(1).toInt() : 0;
}

// Refuses non-numbers as well as nan and inf, so a saved bound of "inf" cannot reach the sliders.
bool toFiniteNumber(const QVariant &value, double &number)
{
    bool ok = false;
    number = value.toString().toDouble(&ok);
    return ok && std::isfinite(number);
}

QString tableStyle()
{
    return QStringLiteral("QWidget{background-color: rgb(68, 68, 68);color:gray}")
           + EditorStyles::scrollBar().remove(QLatin1Char('\n'));
}

} // namespace

UEditRangesDialog::UEditRangesDialog(QWidget *parent)
    : QWidget(parent), ui(new Ui::UEditRangesDialog)
{
    qRegisterMetaType<QVector<QStringList>>("QStringLists");
    ui->setupUi(this);
    ini();
    setFixedSize(size());
    ui->toolButton_L3->hide();

    connect(ui->toolButton_L5, &QToolButton::clicked, this, &UEditRangesDialog::save);
    connect(ui->toolButton_save, &QToolButton::clicked, this, &UEditRangesDialog::save);
    connect(ui->toolButton_load, &QToolButton::clicked, this, &UEditRangesDialog::load);
    connect(ui->toolButton_clear, &QToolButton::clicked, this, &UEditRangesDialog::clear);
    connect(ui->toolButton_generate, &QToolButton::clicked, this, &UEditRangesDialog::generate);
    connect(ui->toolButton_L4, &QToolButton::clicked, this, &UEditRangesDialog::toAcquire);

    // textEdited fires only for user edits, so the setText inside dropLineBreaks does not call it
    // again.
    for (QLineEdit *edit : {ui->lineEdit_ID, ui->lineEdit_name, ui->lineEdit_abstract})
        connect(edit, &QLineEdit::textEdited, this, [edit] { dropLineBreaks(edit); });
}

UEditRangesDialog::~UEditRangesDialog()
{
    delete ui;
}

// The order matters: each slider is connected before its first setValue so its value label is
// written at once, and the count spin box is connected only after the table exists.
void UEditRangesDialog::ini()
{
    count = 100;
    maxCount = 100;
    minCount = 1;
    rangeMin = 0;
    rangeMax = 500;
    unit = QStringLiteral("um");
    suffix = QStringLiteral("ranges");
    taskName = QStringLiteral("Ranges");
    draggable = true;
    fadeDuration = 100;

    dirpath = QDir::currentPath() + QStringLiteral("/Data/ranges");
    QDir().mkpath(dirpath);
    setDirpath(dirpath);

    ui->lineEdit_ID->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{6,6}")), ui->lineEdit_ID));

    ui->spinBox->setRange(minCount, maxCount);
    ui->spinBox->setSingleStep(1);

    ui->horizontalSlider_up->setRange(rangeMin, rangeMax);
    ui->horizontalSlider_up->setSingleStep(1);
    connect(ui->horizontalSlider_up, &QSlider::valueChanged, this, &UEditRangesDialog::setRangeMax);
    ui->horizontalSlider_up->setValue(rangeMax);

    ui->horizontalSlider_down->setRange(rangeMin, rangeMax);
    ui->horizontalSlider_down->setSingleStep(1);
    connect(ui->horizontalSlider_down, &QSlider::valueChanged, this,
            &UEditRangesDialog::setRangeMin);
    // A slider already at 0 would emit nothing for setValue(0); stepping through 1 makes
    // valueChanged fire, so setRangeMin fills the lower label.
    ui->horizontalSlider_down->setValue(1);
    ui->horizontalSlider_down->setValue(rangeMin);

    columns.clear();
    QTableWidget *table = ui->tableWidget;
    // One column for each possible range, 100 in all. Rows 0 and 1 hold the upper and lower spin
    // boxes, and row 2 holds an item that shows the range as text.
    table->setColumnCount(maxCount);
    table->setStyleSheet(QString());
    for (int c = 0; c < maxCount; ++c) {
        for (int row = 0; row < table->rowCount(); ++row)
            table->setItem(row, c, new QTableWidgetItem(0));
        RangeColumn column{new QSpinBox(table), new QSpinBox(table)};
        for (QSpinBox *bound : {column.up, column.down}) {
            bound->setStyleSheet(QString());
            bound->setSingleStep(1);
            bound->setRange(rangeMin, rangeMax);
            bound->setValue(0);
            bound->setKeyboardTracking(true);
            connect(bound, &QSpinBox::editingFinished, this, &UEditRangesDialog::refreshRanges);
        }
        table->setCellWidget(0, c, column.up);
        table->setCellWidget(1, c, column.down);
        columns.append(column);
        table->setHorizontalHeaderItem(c, new QTableWidgetItem(QString::number(c + 1)));
    }
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    connect(ui->spinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &UEditRangesDialog::setRangeCount);
    setRangeCount(10);

    newTime();
    ui->lineEdit_time->setEnabled(false);
    ui->plainTextEdit->setReadOnly(true);
}

void UEditRangesDialog::refreshRanges()
{
    // When this changes the spin box, its valueChanged runs setRangeCount and so a nested
    // refreshRanges with the same count, which does not recurse further.
    ui->spinBox->setValue(count);
    for (int c = 0; c < maxCount; ++c)
        ui->tableWidget->setColumnHidden(c, c >= count);

    // shownList stops at the first hidden column, so shown is 0..count-1 and never empty, because
    // count is at least 1.
    const QVector<int> shown = shownList();
    const int n = shown.size();
    for (const RangeColumn &column : qAsConst(columns)) {
        column.up->setEnabled(true);
        column.down->setEnabled(false);
    }

    // The first column starts at the lower slider and the last one ends at the upper slider, and
    // both of these bounds are locked.
    QSpinBox *firstDown = columns.at(shown.first()).down;
    {
        const QSignalBlocker blocker(firstDown);
        firstDown->setValue(ui->horizontalSlider_down->value());
    }
    firstDown->setEnabled(false);
    QSpinBox *lastUp = columns.at(shown.last()).up;
    {
        const QSignalBlocker blocker(lastUp);
        lastUp->setValue(ui->horizontalSlider_up->value());
    }
    lastUp->setEnabled(false);

    // Chains the ranges: a column's upper bound is first raised to its own lower bound and then
    // copied as the next lower bound. With sliders at 0 and 500 and upper bounds of 100, 50 and
    // anything, the columns become 0-100, 100-100 and 100-500; the empty middle range makes
    // isValid refuse the set.
    for (int j = 1; j < n; ++j) {
        QSpinBox *previousUp = columns.at(shown.at(j - 1)).up;
        const QSpinBox *previousDown = columns.at(shown.at(j - 1)).down;
        if (previousUp->value() < previousDown->value()) {
            const QSignalBlocker blocker(previousUp);
            previousUp->setValue(previousDown->value());
        }
        QSpinBox *down = columns.at(shown.at(j)).down;
        const QSignalBlocker blocker(down);
        down->setValue(previousUp->value());
    }

    for (int k = 0; k < n; ++k) {
        const RangeColumn &column = columns.at(shown.at(k));
        ui->tableWidget->item(2, shown.at(k))
            ->setText(QString::number(column.down->value()) + QLatin1Char('-')
                      + QString::number(column.up->value()) + QLatin1Char(' ') + unit);
    }
}

// A count outside minCount..maxCount, such as 0 or 101, is dropped and the table stays as it was.
void UEditRangesDialog::setRangeCount(int c)
{
    if (c < minCount || c > maxCount)
        return;
    count = c;
    refreshRanges();
}

void UEditRangesDialog::setRange(int min, int max)
{
    if (min > max)
        return;
    setRangeMin(min);
    setRangeMax(max);
}

void UEditRangesDialog::setRangeMin(int min)
{
    // The slider's valueChanged is connected to this slot, so a changed value comes back here
    // once; the table follows only at the next refreshRanges.
    ui->horizontalSlider_down->setValue(min);
    ui->label_value_d->setText(QString::number(min) + QLatin1Char(' ') + unit);
}

void UEditRangesDialog::setRangeMax(int max)
{
    ui->horizontalSlider_up->setValue(max);
    ui->label_value_u->setText(QString::number(max) + QLatin1Char(' ') + unit);
}

QVector<int> UEditRangesDialog::shownList() const
{
    QVector<int> shown;
    for (int c = 0; c < maxCount && !ui->tableWidget->isColumnHidden(c); ++c)
        shown.append(c);
    return shown;
}

// Needs all three text fields and no shown range with equal bounds. Column k is the k-th shown
// column, because shown is 0..count-1.
bool UEditRangesDialog::isValid() const
{
    if (ui->lineEdit_ID->text().isEmpty() || ui->lineEdit_name->text().isEmpty()
        || ui->lineEdit_abstract->text().isEmpty())
        return false;
    const int n = shownList().size();
    for (int k = 0; k < n; ++k) {
        if (columns.at(k).up->value() == columns.at(k).down->value())
            return false;
    }
    return true;
}

void UEditRangesDialog::warning(QString a)
{
    QMessageBox::warning(this, tr("Warning"), a, QMessageBox::Ok);
}

void UEditRangesDialog::IDfix(QString a)
{
    // Pads on the left to six digits: "42" becomes "000042"; longer text is kept whole.
    ui->lineEdit_ID->setText(a.rightJustified(6, QLatin1Char('0')));
}

void UEditRangesDialog::newTime()
{
    ui->lineEdit_time->setText(
        QDateTime::currentDateTime().toString(QString::fromLatin1(timeFormat)));
}

// setValue raises no editingFinished, so the chain and row 2 are redone only by the next
// refreshRanges.
void UEditRangesDialog::clear()
{
    const int n = shownList().size();
    for (int k = 0; k < n; ++k)
        columns.at(k).up->setValue(0);
    ui->lineEdit_name->clear();
    newTime();
    ui->lineEdit_abstract->clear();
    ui->lineEdit_ID->clear();
    ui->plainTextEdit->clear();
}

void UEditRangesDialog::toAcquire()
{
    // Validate the bounds that will be sent, not those of an older refresh.
    refreshRanges();
    if (isValid()) {
        acquire();
        tips(tr("Parameters accepted."));
    } else {
        warning(tr("Wrong input."));
    }
}

void UEditRangesDialog::toEmit()
{
    toAcquire();
}

// The old rows are kept in previousData. For three ranges the rows are count, min, max and Range_0
// to Range_2, each given as name, value, unit and task name, with a range value written as
// "lower,upper".
void UEditRangesDialog::acquire()
{
    refreshRanges();
    previousData = data;
    data.clear();
    data.append({QStringLiteral("Ranges_Count"), QString::number(ui->spinBox->value()),
                 QString(), taskName});
    data.append({QStringLiteral("Ranges_Min"), QString::number(ui->horizontalSlider_down->value()),
                 QString(), taskName});
    data.append({QStringLiteral("Ranges_Max"), QString::number(ui->horizontalSlider_up->value()),
                 QString(), taskName});
    const QVector<int> shown = shownList();
    for (int k = 0; k < shown.size(); ++k) {
        const RangeColumn &column = columns.at(shown.at(k));
        data.append({QStringLiteral("Range_") + QString::number(k),
                     QString::number(column.down->value()) + QLatin1Char(',')
                         + QString::number(column.up->value()),
                     QStringLiteral("um"), taskName});
    }
    emit sendData(data);
}

void UEditRangesDialog::applyWidgetMode()
{
    ui->toolButton_L3->hide();
    ui->toolButton_L5->hide();
    ui->label_background->setPixmap(QPixmap());
    draggable = false;
}

// Each point is a range in metres, with x the lower and y the upper bound. The spin box clamps a
// count over 100, so at most 100 points are used. Only the upper bounds and sliders are set here.
// With (0, 1e-4) and (1e-4, 3e-4) the count is 2, the upper bounds 100 and 300, and the sliders 0
// and 300.
void UEditRangesDialog::getRangesSI(QVector<QPointF> rangesSI)
{
    if (rangesSI.isEmpty())
        return;
    ui->spinBox->setValue(rangesSI.size());
    const int shown = qMin(rangesSI.size(), maxCount);
    for (int i = 0; i < shown; ++i)
        columns.at(i).up->setValue(toMicrometres(rangesSI.at(i).y()));
    ui->horizontalSlider_down->setValue(toMicrometres(rangesSI.first().x()));
    ui->horizontalSlider_up->setValue(toMicrometres(rangesSI.at(shown - 1).y()));
}

// Rounded, not cut: a bound sent in metres must come back as the same whole
// micrometre. Clamped before the conversion so no value overflows an int.
int UEditRangesDialog::toMicrometres(double metres) const
{
    // 0.00025 m gives 250; 1 m gives 1000000, clamped to 500; -inf clamps to 0.
    const double micrometres = metres * 1000000.0;
    if (std::isnan(micrometres))
        return rangeMin;
    return qRound(qBound(double(rangeMin), micrometres, double(rangeMax)));
}

void UEditRangesDialog::setDirpath(QString path)
{
    if (!QFileInfo(path).isDir())
        return;
    dirpath = path;
    const QString ending = QLatin1Char('.') + suffix;
    const QStringList entries =
        QDir(dirpath).entryList(QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot,
                                QDir::Unsorted);
    // Blocked so that refilling the list fires no index changes. Index -1 then leaves nothing
    // selected, so load reports that no file is selected until one is picked.
    const QSignalBlocker blocker(ui->comboBox);
    ui->comboBox->clear();
    for (const QString &entry : entries) {
        if (entry.endsWith(ending, Qt::CaseSensitive))
            ui->comboBox->addItem(entry);
    }
    ui->comboBox->setCurrentIndex(-1);
}

void UEditRangesDialog::generate()
{
    generateText();
}

// The ID names the file, so besides a valid set it must be digits only.
bool UEditRangesDialog::generateText()
{
    refreshRanges();
    // isValid already needs a non-empty ID; this also refuses non-digits such as "12a".
    if (!isValid() || !isDigitsOnly(ui->lineEdit_ID->text())) {
        warning(tr("Wrong input!"));
        return false;
    }
    IDfix(ui->lineEdit_ID->text());
    ui->plainTextEdit->setPlainText(fileText());
    tips(tr("File content generated."));
    return true;
}

// Builds INI-style text. For two ranges, 0-100 and 100-500, [Attribute] ends with Range_0="0,100"
// and Range_1="100,500", and [Unit] lists Range_0=um and Range_1=um.
QString UEditRangesDialog::fileText() const
{
    QStringList lines;
    lines << QStringLiteral("[ID]") << QStringLiteral("ID=") + ui->lineEdit_ID->text()
          << QStringLiteral("Name=") + IniValueText::encode(ui->lineEdit_name->text())
          << QStringLiteral("Time=") + ui->lineEdit_time->text()
          << QStringLiteral("Abstract=") + IniValueText::encode(ui->lineEdit_abstract->text())
          << QString() << QStringLiteral("[Attribute]")
          << QStringLiteral("Ranges_Count=") + QString::number(ui->spinBox->value())
          << QStringLiteral("Ranges_Min=") + QString::number(ui->horizontalSlider_down->value())
          << QStringLiteral("Ranges_Max=") + QString::number(ui->horizontalSlider_up->value());
    const int n = shownList().size();
    for (int k = 0; k < n; ++k) {
        lines << QStringLiteral("Range_%1=\"%2,%3\"")
                     .arg(k)
                     .arg(columns.at(k).down->value())
                     .arg(columns.at(k).up->value());
    }
    lines << QString() << QStringLiteral("[Unit]");
    for (int k = 0; k < n; ++k)
        lines << QStringLiteral("Range_%1=um").arg(k);
    return lines.join(QLatin1Char('\n'));
}

void UEditRangesDialog::save()
{
    if (!generateText())
        return;
    const QString path = dirpath + QLatin1Char('/') + ui->lineEdit_ID->text() + QLatin1Char('.')
                         + suffix;
    // An existing file is replaced only after Yes in this question and again in the box below.
    if (QFileInfo::exists(path)
        && QMessageBox::question(nullptr, tr("File existing"),
                                 tr("Target file is existing now, recover it or not?"),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
               != QMessageBox::Yes)
        return;
    generate();
    QDir().mkpath(dirpath);
    if (QFileInfo::exists(path)
        && QMessageBox::information(nullptr, QString(),
                                    tr("Target file exists, do you want to recover it?")
                                        + QLatin1Char('\n') + path,
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
               != QMessageBox::Yes)
        return;
    if (!writeFile(path)) {
        warning(tr("File not saved.") + QLatin1Char('\n') + path);
        return;
    }
    tips(tr("File saved."));
    // Relists the folder so the new file appears in the combo box.
    setDirpath(dirpath);
}

// Written whole or not at all; anything at the path but a regular file (a
// folder, FIFO, device or link) is left alone.
bool UEditRangesDialog::writeFile(const QString &path) const
{
    const QFileInfo target(path);
    if (target.isSymLink() || (target.exists() && !target.isFile()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // commit() misses an error of its own last flush and would put a cut
    // file in place; flushed here, a failure leaves the temporary file to
    // the destructor, which removes it.
    const QByteArray text = fileText().toUtf8();
    // A short write counts as failure: with 300 bytes of text and 299 written, nothing is
    // committed.
    if (file.write(text) != text.size() || !file.flush())
        return false;
    return file.commit();
}

void UEditRangesDialog::read(QString filepath)
{
    if (!QFileInfo(filepath).isFile()) {
        warning(tr("Target file is not existing."));
        return;
    }
    // The form is emptied first; the time is then set to now rather than read from the file.
    clear();
    const VIniSettings settings(filepath);
    ui->lineEdit_name->setText(IniValueText::decode(settings.value(QStringLiteral("ID/Name"))));
    const QString id = settings.value(QStringLiteral("ID/ID")).toString();
    // An ID that is not one to six digits is dropped, which later makes generate warn and keeps
    // acquire from running.
    ui->lineEdit_ID->setText(isFileId(id) ? id : QString());
    ui->lineEdit_abstract->setText(
        IniValueText::decode(settings.value(QStringLiteral("ID/Abstract"))));
    newTime();
    readSliders(settings.value(QStringLiteral("Attribute/Ranges_Min")),
                settings.value(QStringLiteral("Attribute/Ranges_Max")));
    // Clamped to 1..100: a missing key reads as 0 and gives 1, and 250 gives 100.
    count = qBound(minCount, settings.value(QStringLiteral("Attribute/Ranges_Count")).toInt(),
                   maxCount);
    // The first refresh shows count columns. The upper bounds are then loaded, and the second
    // refresh rebuilds the lower bounds from them.
    refreshRanges();
    for (int k = 0; k < count; ++k) {
        const QVariant range = settings.value(QStringLiteral("Attribute/Range_") + QString::number(k));
        columns.at(k).up->setValue(upperBoundOf(range));
    }
    refreshRanges();
    // Fills the preview and warns if the loaded set is invalid; only a valid set is sent on
    // through acquire.
    generate();
    if (isValid())
        acquire();
}

// The first lower and the last upper bound come back as saved.
void UEditRangesDialog::readSliders(const QVariant &min, const QVariant &max)
{
    double low = 0.0;
    double high = 0.0;
    // Both bounds must be finite with low <= high; otherwise the sliders keep their values.
    if (!toFiniteNumber(min, low) || !toFiniteNumber(max, high) || low > high)
        return;
    // Clamped to the slider range and then rounded: 499.6 gives 500, 700 gives 500 and -3 gives 0.
    setRange(qRound(qBound(double(rangeMin), low, double(rangeMax))),
             qRound(qBound(double(rangeMin), high, double(rangeMax))));
}

void UEditRangesDialog::load()
{
    const QString name = ui->comboBox->currentText();
    if (!isLoadableName(name)) {
        tips(tr("No valid file selected"));
        return;
    }
    read(dirpath + QLatin1Char('/') + name);
}

// Only a plain file right inside the ranges folder, named without any path.
bool UEditRangesDialog::isLoadableName(const QString &name) const
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return false;
    const QFileInfo file(dirpath + QLatin1Char('/') + name);
    if (file.isSymLink() || !file.isFile())
        return false;
    const QString folder = QDir(dirpath).canonicalPath();
    // The file's canonical folder must equal the canonical ranges folder, so a name that resolves
    // elsewhere is refused. An empty canonical folder, as for a missing one, refuses every name.
    return !folder.isEmpty() && QFileInfo(file.canonicalFilePath()).path() == folder;
}

void UEditRangesDialog::tips(QString a)
{
    Toast::show(this, a);
}

void UEditRangesDialog::mousePressEvent(QMouseEvent *event)
{
    // Recorded even when dragging is off, so later events always have a base.
    mousePosition = event->globalPos();
}

void UEditRangesDialog::mouseReleaseEvent(QMouseEvent *event)
{
    // Moves by the travel since the last move event, without updating mousePosition.
    if (draggable)
        move(pos() + event->globalPos() - mousePosition);
}

void UEditRangesDialog::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint position = event->globalPos();
    // From a base of 10,10 to 40,30 the form moves by 30,20, and 40,30 becomes the new base.
    const QPoint travel = position - mousePosition;
    mousePosition = position;
    if (draggable)
        move(pos() + travel);
}

void UEditRangesDialog::closeEvent(QCloseEvent *event)
{
    // A second close during the fade-out leaves the closing to the first.
    if (closing) {
        event->ignore();
        return;
    }
    closing = true;
    // When the fade reports false the method returns here, with closing still set and closed not
    // emitted.
    if (!WindowFade::run(this, 1.0, 0.0, fadeDuration))
        return;
    closing = false;
    emit closed();
    event->accept();
}

void UEditRangesDialog::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!WindowFade::run(this, 0.0, 1.0, fadeDuration))
        return;
    ui->tableWidget->setStyleSheet(tableStyle());
}

void UEditRangesDialog::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Only the form's own texts are retranslated; value labels set in code, the table and the file
    // list keep their content.
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

