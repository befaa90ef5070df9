#pragma once

#include "editors_export.h"

#include <QButtonGroup>
#include <QDialog>
#include <QString>
#include <QStringList>
#include <QVector>

class QRadioButton;

namespace Ui {
class USelectFileDialog;
}

// Lists the project files of a folder as radio buttons, previews the one the
// user clicks and hands the chosen file's path on with `reload(QString)`.
class EDITORS_EXPORT USelectFileDialog : public QDialog
{
    Q_OBJECT

public:
    explicit USelectFileDialog(QWidget *parent);
    ~USelectFileDialog() override;

signals:
    void reload(QString filepath);
    void closed();

public slots:
    void acquire(QString dirpath, QString fileSuffix);
    void reload();
    void showContent(int index);
    void confirm();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void showButtons();

    QVector<QRadioButton *> buttons;
    QButtonGroup group;
    int maxCount = 100;
    QStringList paths;
    QStringList ids;
    QStringList abstracts;
    Ui::USelectFileDialog *ui;
    QString dirpath;
    QString fileSuffix;
};
