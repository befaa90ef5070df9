#pragma once

#include "discfall_export.h"
#include "dpoint.h"

// A particle seen as a circle in the plane that carries the volume and mass of
// the sphere of the same diameter. Values are stored as given, never checked.
// Every setter of a primary value recomputes the derived values.
class DISCFALL_EXPORT sphere_2D
{
public:
    void acquire(dpoint c, double r);
    void acquire(dpoint c, double r, int n);
    void acquire(dpoint c, double r, double rho);
    void acquire(dpoint c, double r, double rho, int n);
    void move(double x, double y);
    void move(dpoint c);
    void move_x(double x);
    void move_y(double y);
    void set_density(double rho);
    void set_raduis(double r);

    void set_all();
    void set_diameter();
    void set_volume();
    void set_mass();
    void set_E_gravity();

    // Resets the primary and derived values; pi, g and failed stay.
    void clear();

    dpoint Center() const { return center; }
    double Raduis() const { return radius; }
    double Diameter() const { return diameter; }
    double Volume() const { return volume; }
    double Density() const { return density; }
    double Mass() const { return mass; }
    double GravityE() const { return gravityE; }
    int Class_number() const { return class_number; }

    double pi = 3.1415926;
    double g = 9.8;
    dpoint center;
    double radius = 0.0;
    double diameter = 0.0;
    double volume = 0.0;
    double density = 1000.0;
    double mass = 0.0;
    double gravityE = 0.0;
    int class_number = -1;
    bool failed = false;
};
