#pragma once

#include "dimscale_export.h"

// Region and exponent of one bracketed group of a unit expression.
struct DIMSCALE_EXPORT BracketCondition
{
    double sign = 1;  // -1 when the group follows "/"
    double index = 1; // exponent written after the closing bracket
    int left = 0;     // first position of the group's region ("/" or "(")
    int right = 0;    // last position of the region (exponent or ")")
};
