#pragma once

#include "dpoint.h"
#include "sphere_2d.h"

// Relative slack that lets tangent circles count as clear of each other.
constexpr double kClearanceSlack = 1e-9;

// True when a circle of radius r at p keeps clear of the member.
bool isClearOf(const sphere_2D &member, dpoint p, double r);

// Point i of the n + 1 evenly spaced points from a to b.
dpoint pointOnRow(dpoint a, dpoint b, int n, int i);

bool isFinite(dpoint p);
