/*
 * Lines reach the console from outside through the two appendText overloads and progress, which
 * marks a calculation as running and shows the "Quit" button. Quitting goes through close(), so
 * closeEvent alone decides whether the window shuts and whether abort() is emitted. ini() resets
 * the running and close flags and can be called again. Dragging anywhere on the window moves it by
 * the pointer's travel.
 */
#include "vconsolewindow.h"
#include "ui_vconsolewindow.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QMessageBox>
#include <QMouseEvent>

namespace {

QString timeStamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

} // namespace

VConsoleWindow::VConsoleWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::VConsoleWindow)
{
    // The form is a plain widget form on purpose: from a main-window form uic
    // would make each child the central widget in turn, deleting the one before.
    ui->setupUi(this);
    setFixedSize(800, 600);
    ini();
}

VConsoleWindow::~VConsoleWindow()
{
    delete ui;
}

void VConsoleWindow::ini()
{
    // Unique, so that a console started again still asks and aborts once.
    connect(ui->pushButton_quit, SIGNAL(clicked()), this, SLOT(forceQuit()), Qt::UniqueConnection);
    ui->pushButton_quit->hide();
    running = false;
    closeOnce = false;
    confirmClose = true;
}

void VConsoleWindow::progress(int a, int sum)
{
    // Three of eight steps give 0.375 in float, widened to double, then 37.5; with six significant
    // digits the line reads "(3,8) 37.5 %".
    const double percent = static_cast<double>(static_cast<float>(a) / sum) * 100.0;
    // Bare, because the line already begins with its own time stamp; the one-argument overload
    // would put a second stamp in front of it.
    appendText(QStringLiteral("%1 (%2,%3) %4 %")
                   .arg(timeStamp())
                   .arg(a)
                   .arg(sum)
                   .arg(QString::number(percent, 'g', 6)),
               true);
    // From the first progress line on, closeEvent asks the question instead of refusing the close.
    running = true;
    if (ui->pushButton_quit->isHidden())
        ui->pushButton_quit->show();
}

void VConsoleWindow::forceQuit()
{
    close();
}

void VConsoleWindow::appendText(QString text)
{
    ui->plainTextEdit_result_console->appendPlainText(timeStamp() + QLatin1Char(' ') + text);
}

void VConsoleWindow::appendText(QString text, bool isNoTime)
{
    if (isNoTime)
        ui->plainTextEdit_result_console->appendPlainText(text);
    else
        appendText(text);
}

void VConsoleWindow::clear()
{
    ui->plainTextEdit_result_console->clear();
}

void VConsoleWindow::mousePressEvent(QMouseEvent *event)
{
    mousePosition = event->globalPos();
}

void VConsoleWindow::mouseReleaseEvent(QMouseEvent *event)
{
    // Applies whatever pointer travel is left since the last move event.
    move(pos() + event->globalPos() - mousePosition);
}

void VConsoleWindow::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint position = event->globalPos();
    // Moves by the travel since the last event, then takes the new position as the anchor, so the
    // steps add up to the whole drag.
    move(pos() + position - mousePosition);
    mousePosition = position;
}

void VConsoleWindow::closeEvent(QCloseEvent *event)
{
    if (!confirmClose) {
        event->accept();
        return;
    }
    // Lets one close through without the question and resets, so the next close is checked again.
    if (closeOnce) {
        closeOnce = false;
        event->accept();
        return;
    }
    // Before any progress line, every close is refused.
    if (!running) {
        event->ignore();
        return;
    }
    const auto answer = QMessageBox::warning(
        this, tr("Warning!"), tr("Quit will cause break down, do you still want to do it?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
    // Running is checked again because the message box runs its own event loop, in which ini() may
    // have cleared it.
    if (answer == QMessageBox::Yes && running) {
        event->accept();
        emit abort();
    } else {
        event->ignore();
    }
}

void VConsoleWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
