/*
 * Setters for dpoint: both move overloads and clear go through acquire, while move_x and move_y
 * change one coordinate.
 */
#include "dpoint.h"

dpoint::dpoint(double x, double y)
    : x(x)
    , y(y)
{}

void dpoint::acquire(double newX, double newY)
{
    x = newX;
    y = newY;
}

void dpoint::move(double newX, double newY)
{
    acquire(newX, newY);
}

void dpoint::move(dpoint p)
{
    acquire(p.x, p.y);
}

void dpoint::move_x(double newX)
{
    x = newX;
}

void dpoint::move_y(double newY)
{
    y = newY;
}

void dpoint::clear()
{
    // Resets to the origin, the same state as a default-built point.
    acquire(0.0, 0.0);
}
