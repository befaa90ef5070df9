/*
 * Stores the four bounds exactly as passed, without ordering or checking them.
 */
#include "zone_square.h"

void zone_square::acquire(double X1, double X2, double Y1, double Y2)
{
    left = X1;
    right = X2;
    floor = Y1;
    top = Y2;
}
