#pragma once

#include "dpoint.h"

// Where a circle of radius r, carried on the orbit of start about center, rests
// on the line y = Y: left of the centre for direction +1, right for -1, below
// start for any other direction. A circle rolling off a circle that rests on
// the line has its orbit's lowest point exactly r below the line; rounding
// must not make that reach look short, so the test allows a relative 1e-9.
// start when the orbit does not reach the line.
dpoint floorRestPoint(dpoint center, dpoint start, double r, double Y, int direction);
