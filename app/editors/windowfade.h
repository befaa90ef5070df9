#pragma once

#include "editors_export.h"

class QWidget;

// The blocking fade of the program's windows: animates the window opacity and
// waits for it in a local event loop, so other events go on meanwhile.
class EDITORS_EXPORT WindowFade
{
public:
    // False when the window was destroyed during the wait; the caller must
    // not touch it any more.
    static bool run(QWidget *window, double from, double to, int milliseconds);
};
