/*
 * Drives one number input row. A validator limits typing to decimal numbers, typing marks the row
 * valid and swaps the status picture, and the key name is kept apart from the label text. setValue
 * and fix write a formatted number, while value reads the text back and falls back to zero.
 */
#include "vlineedit.h"
#include "ui_vlineedit.h"

#include <QRegExp>
#include <QRegExpValidator>

#include <cmath>

namespace {

// Optional sign, digits, optional fraction and an optional exponent of up to three digits; the
// validator lets partial input such as "1e" stand while typing.
const char *const numberPattern = "[+-]?[\\d]+([\\.][\\d]*)?([Ee][+-]?[0-9]{0,3})?";

} // namespace

VLineEdit::VLineEdit(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::VLineEdit)
{
    ui->setupUi(this);
    showStatus();
    setReg(QLatin1String(numberPattern));
    connect(ui->lineEdit_value, SIGNAL(textEdited(QString)), this, SLOT(fixChange(QString)));
}

VLineEdit::~VLineEdit()
{
    delete ui;
}

void VLineEdit::set(QString name, double value, QString unit)
{
    setName(name);
    ui->label_unit->setText(unit);
    setValue(value);
}

void VLineEdit::setName(QString name)
{
    keyName = name;
    // keyName keeps the underscores because the local copy is changed only after it is stored;
    // "max_speed" shows as "max speed".
    ui->label_name->setText(name.replace(QLatin1Char('_'), QLatin1Char(' ')));
}

void VLineEdit::setValue(double value)
{
    // Six significant digits: 3.14159265 shows as "3.14159".
    ui->lineEdit_value->setText(QString::number(value, 'g', 6));
    valid = true;
    showStatus();
}

void VLineEdit::setUnit(QString unit)
{
    ui->label_unit->setText(unit);
}

QString VLineEdit::name() const
{
    return keyName;
}

QString VLineEdit::nameUI() const
{
    return ui->label_name->text();
}

double VLineEdit::value() const
{
    bool ok = false;
    const double number = ui->lineEdit_value->text().toDouble(&ok);
    // Text that is not a number, or reads as infinity or NaN, gives 0.
    return ok && std::isfinite(number) ? number : 0.0;
}

QString VLineEdit::unit() const
{
    return ui->label_unit->text();
}

void VLineEdit::clearAll()
{
    valid = false;
    showStatus();
    ui->label_name->clear();
    ui->label_unit->clear();
    keyName.clear();
    ui->lineEdit_value->clear();
}

void VLineEdit::clear()
{
    valid = false;
    showStatus();
    ui->lineEdit_value->clear();
}

void VLineEdit::clearReg()
{
    setReg(QStringLiteral(".*"));
}

void VLineEdit::setFixed(bool b)
{
    ui->lineEdit_value->setReadOnly(b);
}

void VLineEdit::setReg(QString regForm)
{
    // The edit field owns every validator it was given until it is destroyed.
    ui->lineEdit_value->setValidator(new QRegExpValidator(
        QRegExp(regForm, Qt::CaseSensitive, QRegExp::RegExp), ui->lineEdit_value));
}

void VLineEdit::fix(QString content)
{
    bool ok = false;
    const float number = content.toFloat(&ok);
    setValue(ok && std::isfinite(number) ? number : 0.0);
}

void VLineEdit::fixChange(QString content)
{
    // Emptying the field leaves the valid flag as it was.
    if (content.isEmpty())
        return;
    valid = true;
    showStatus();
}

bool VLineEdit::isValid() const
{
    return valid;
}

void VLineEdit::showStatus()
{
    // Neither picture is in the resources; the label then draws nothing.
    const QString &picture = valid ? okIconPath : noneIconPath;
    ui->label->setStyleSheet(QStringLiteral("border-image: url(") + picture + QStringLiteral(");"));
}
