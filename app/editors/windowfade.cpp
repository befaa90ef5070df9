#include "windowfade.h"

#include <QEventLoop>
#include <QPointer>
#include <QPropertyAnimation>
#include <QWidget>

bool WindowFade::run(QWidget *window, double from, double to, int milliseconds)
{
    const QPointer<QWidget> alive(window);
    QPropertyAnimation animation(window, "windowOpacity");
    animation.setDuration(milliseconds);
    animation.setStartValue(from);
    animation.setEndValue(to);
    QEventLoop loop;
    // Any stop ends the wait, not only the finish: a destroyed window or a
    // newer fade of the same window stops the animation without finishing it.
    // Queued, so that the quit reaches the loop once it runs.
    QObject::connect(
        &animation, &QAbstractAnimation::stateChanged, &loop,
        [&loop](QAbstractAnimation::State state) {
            if (state == QAbstractAnimation::Stopped)
                loop.quit();
        },
        Qt::QueuedConnection);
    animation.start();
    if (animation.state() == QAbstractAnimation::Running)
        loop.exec();
    return !alive.isNull();
}
