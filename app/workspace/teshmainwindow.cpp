#include "teshmainwindow.h"

#include "ui_teshmainwindow.h"

TeshMainWindow::TeshMainWindow(QWidget *parent)
    : QMainWindow(parent), ui(new Ui::TeshMainWindow)
{
    ui->setupUi(this);
    setFixedSize(size());
    setWindowTitle(QStringLiteral("Sizoria") + QLatin1Char(' ') + QStringLiteral("1.2.1")
                   + QLatin1Char(' ') + QStringLiteral("384R"));
}

TeshMainWindow::~TeshMainWindow()
{
    delete ui;
}
