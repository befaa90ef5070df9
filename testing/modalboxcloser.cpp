/*
 * Every 10 ms the timer polls the active modal widget and answers each visible QMessageBox once.
 * The box is marked with a property, so a box still open on the next tick is not recorded twice.
 * Past the deadline, any modal dialog is rejected and polling stops.
 */
#include "modalboxcloser.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDialog>

ModalBoxCloser::ModalBoxCloser(int count, QMessageBox::StandardButton answer, int deadlineMs)
    : wanted(count), answer(answer),
      deadline(QDateTime::currentMSecsSinceEpoch() + deadlineMs)
{
    connect(&timer, &QTimer::timeout, this, &ModalBoxCloser::poll);
    timer.start(10);
}

void ModalBoxCloser::poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (QDateTime::currentMSecsSinceEpoch() > deadline) {
        // Set only when fewer boxes than wanted came before the deadline.
        expired = seen.size() < wanted;
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        timer.stop();
        return;
    }
    auto *box = qobject_cast<QMessageBox *>(modal);
    if (!box || !box->isVisible() || box->property("answeredByTest").toBool())
        return;
    box->setProperty("answeredByTest", true);
    seen.append({box->windowTitle(), box->text()});
    QAbstractButton *button = box->button(answer);
    if (!button)
        button = box->escapeButton();
    if (button)
        button->click();
    else
        box->reject();
    if (seen.size() >= wanted)
        timer.stop();
}
