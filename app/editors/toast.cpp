/*
 * Shows text in a grey label at the lower right of the host. The text fades to transparent over
 * five seconds, and the label then deletes itself, taking its opacity effect with it.
 */
#include "toast.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPropertyAnimation>

void Toast::show(QWidget *host, const QString &text)
{
    auto *label = new QLabel(host);
    auto *effect = new QGraphicsOpacityEffect(label);
    label->setGraphicsEffect(effect);
    // Five pixels in from the right edge and 35 up from the bottom; on a host narrower than 605
    // the x position goes negative.
    label->setGeometry(host->width() - 605, host->height() - 35, 600, 30);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setStyleSheet(
        QStringLiteral("background-color:rgb(120,120,120);color:white;border-radius:4px"));
    label->setAlignment(Qt::AlignCenter);
    label->show();
    label->raise();

    // The label takes its effect and the animation with it.
    auto *fade = new QPropertyAnimation(effect, "opacity", label);
    fade->setDuration(5000);
    fade->setStartValue(1.0);
    fade->setEndValue(0.0);
    // With the label as context, the lambda is dropped if the label is destroyed first, for
    // instance with its host.
    QObject::connect(fade, &QPropertyAnimation::finished, label, [label] {
        label->hide();
        label->deleteLater();
    });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}
