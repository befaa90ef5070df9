#pragma once

#include "editors_export.h"

#include <QString>

// Style sheets shared by the editor windows: command buttons, scroll bars and
// the translucent card panel.
class EDITORS_EXPORT EditorStyles
{
public:
    static QString toolButton();
    static QString pushButton();
    static QString scrollBar();
    // Without the trailing blank lines some panels add.
    static QString card();
};
