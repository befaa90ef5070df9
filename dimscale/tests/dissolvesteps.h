#pragma once

#include "dimscale.h"

// dissolveBracketDeep() as its definition reads: dissolveBracket() repeated until the text
// given holds no bracket or a pass changes nothing.
inline QString dissolveStepByStep(const Dimscale &d, const QString &text)
{
    QString current = text;
    for (;;) {
        const QString next = d.dissolveBracket(current);
        if (!d.isIncludedBracket(current) || next == current)
            return next;
        current = next;
    }
}
