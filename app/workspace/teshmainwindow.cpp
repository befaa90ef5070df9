/*
 * The main window sizes itself once from its designer layout and forwards command-line inputs to
 * the workspace widget it holds. bindRunhub records the framework and passes it on to that widget.
 */
#include "teshmainwindow.h"

#include "ui_teshmainwindow.h"

#include "boundarylisttext.h"
#include "peaklisttext.h"
#include "runhub.h"
#include "upsdresultdialog.h"

#include <QPlainTextEdit>

TeshMainWindow::TeshMainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::TeshMainWindow)
{
    ui->setupUi(this);
    // Freezes the size the layout produced, so the user cannot resize the window.
    setFixedSize(size());
    setWindowTitle(QStringLiteral("Sizoria") + QLatin1Char(' ') + QStringLiteral("1.2.1")
                   + QLatin1Char(' ') + QStringLiteral("384R"));
}

TeshMainWindow::~TeshMainWindow()
{
    delete ui;
}

UPSDResultDialog *TeshMainWindow::resultDialog() const
{
    return ui->widget;
}

void TeshMainWindow::bindRunhub(Runhub *runhub)
{
    this->runhub = runhub;
    context = runhub->authSet;
    ready = true;
    resultDialog()->bindRunhub(runhub);
}

void TeshMainWindow::setPeaks(QString text)
{
    const QStringList items = PeakListText::items(text);
    // appendPlainText would drop a leading empty item's line.
    resultDialog()->peakParametersEdit()->setPlainText(items.join(QLatin1Char('\n')));
    // The box shows every item, while the distribution keeps only the items with four fields.
    resultDialog()->peaks = PeakListText::distribution(items);
}

void TeshMainWindow::setRanges(QString text)
{
    resultDialog()->ranges = BoundaryListText::ranges(text);
}
