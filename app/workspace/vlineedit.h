#pragma once

#include <QString>
#include <QWidget>

namespace Ui {
class VLineEdit;
}

// One input row for a named number: status picture, shown name, value and unit.
// The key name stays apart from the shown name; the row is valid once a value
// has been set or typed.
class VLineEdit : public QWidget
{
    Q_OBJECT

public:
    explicit VLineEdit(QWidget *parent = nullptr);
    ~VLineEdit() override;

public slots:
    void set(QString name, double value, QString unit);
    void setName(QString name);
    void setValue(double value);
    void setUnit(QString unit);
    QString name() const;
    QString nameUI() const;
    double value() const;
    QString unit() const;
    void clearAll();
    void clear();
    void clearReg();
    void setFixed(bool b);
    void setReg(QString regForm);
    void fix(QString content);
    void fixChange(QString content);
    bool isValid() const;

private:
    void showStatus();

    Ui::VLineEdit *ui;
    QString keyName;
    bool valid = false;
    QString noneIconPath = QStringLiteral(":/Resource/Icon/status/None.png");
    QString okIconPath = QStringLiteral(":/Resource/Icon/status/OK.png");
};
