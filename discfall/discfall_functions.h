#pragma once

#include "discfall_export.h"
#include "dpoint.h"

// Free helpers of the deposition library. They stay global (no namespace), so
// callers must not pull std::distance into the global scope.
DISCFALL_EXPORT double dmax(double a, double b);
DISCFALL_EXPORT double dmin(double a, double b);
DISCFALL_EXPORT double distance(double x1, double y1, double x2, double y2);
DISCFALL_EXPORT double distance(dpoint a, dpoint b);
