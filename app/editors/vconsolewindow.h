#pragma once

#include "editors_export.h"

#include <QMainWindow>
#include <QPoint>
#include <QString>

namespace Ui {
class VConsoleWindow;
}

// Text window for the lines of a calculation: time-stamped or bare lines, a
// progress line format with a "Quit" button, and a close policy that asks
// before a running calculation is broken off.
class EDITORS_EXPORT VConsoleWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit VConsoleWindow(QWidget *parent);
    ~VConsoleWindow() override;

signals:
    void abort();

public slots:
    void ini();
    void progress(int a, int sum);
    void forceQuit();
    void appendText(QString text);
    void appendText(QString text, bool isNoTime);
    void clear();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

    // Protected so that a console for a particular calculation can close
    // itself once without the question.
    bool running = false;
    bool closeOnce = false;

public:
    // When false every close is accepted at once.
    bool confirmClose = true;

private:
    Ui::VConsoleWindow *ui;
    QPoint mousePosition;
};
