#pragma once

#include "editors_export.h"

#include <QString>

class QWidget;

// The short notice of every window: a grey label at the lower right of the
// host that fades out over five seconds and is then deleted.
class EDITORS_EXPORT Toast
{
public:
    static void show(QWidget *host, const QString &text);
};
