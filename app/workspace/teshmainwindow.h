#pragma once

#include <QMainWindow>
#include <QString>

class AUTH_SET;
class Runhub;
class UPSDResultDialog;

namespace Ui {
class TeshMainWindow;
}

// The program's main window: fixed at 1080 x 720, its central widget holds the
// workspace at full size. It hands the framework to the workspace and turns
// the command line's peak-list and boundary-list texts into its inputs.
class TeshMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit TeshMainWindow(QWidget *parent = nullptr);
    ~TeshMainWindow() override;

    UPSDResultDialog *resultDialog() const;
    void bindRunhub(Runhub *runhub);
    // Call after bindRunhub, which empties the workspace's peak list.
    void setPeaks(QString text);
    void setRanges(QString text);

private:
    Ui::TeshMainWindow *ui;
    bool ready = false;
    Runhub *runhub = nullptr;
    AUTH_SET *context = nullptr;
};
