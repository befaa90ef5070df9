#pragma once

// One circle of the particle picture, in micrometres; the origin is the top-left
// corner of the pictured rectangle and y grows downwards, as on the screen.
struct VParticle
{
    double x = 0.0;
    double y = 0.0;
    double diameter = 0.0;
};
