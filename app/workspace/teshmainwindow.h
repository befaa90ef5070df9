#pragma once

#include <QMainWindow>

namespace Ui {
class TeshMainWindow;
}

// The program's main window: fixed at 1080 x 720, its central widget holds the
// workspace at full size.
class TeshMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit TeshMainWindow(QWidget *parent = nullptr);
    ~TeshMainWindow() override;

private:
    Ui::TeshMainWindow *ui;
};
