/*
 * Holds a circle's primary values (centre, radius, density, class number) and keeps its derived
 * values (diameter, sphere volume, mass, gravity term) consistent. Each setter writes its value
 * and then calls set_all.
 */
#include "sphere_2d.h"

void sphere_2D::acquire(dpoint c, double r)
{
    center = c;
    radius = r;
    // The overloads that take density or class number write those first and then delegate here, so
    // set_all sees every new value.
    set_all();
}

void sphere_2D::acquire(dpoint c, double r, int n)
{
    class_number = n;
    acquire(c, r);
}

void sphere_2D::acquire(dpoint c, double r, double rho)
{
    density = rho;
    acquire(c, r);
}

void sphere_2D::acquire(dpoint c, double r, double rho, int n)
{
    density = rho;
    class_number = n;
    acquire(c, r);
}

void sphere_2D::move(double x, double y)
{
    center.move(x, y);
    set_all();
}

void sphere_2D::move(dpoint c)
{
    center.move(c);
    set_all();
}

void sphere_2D::move_x(double x)
{
    center.move_x(x);
    set_all();
}

void sphere_2D::move_y(double y)
{
    center.move_y(y);
    set_all();
}

void sphere_2D::set_density(double rho)
{
    density = rho;
    set_all();
}

void sphere_2D::set_raduis(double r)
{
    radius = r;
    set_all();
}

void sphere_2D::set_all()
{
    set_diameter();
    set_volume();
    set_mass();
    set_E_gravity();
}

void sphere_2D::set_diameter()
{
    diameter = 2.0 * radius;
}

void sphere_2D::set_volume()
{
    // This uses the object's own pi member. With r = 1 and the default pi, volume = 3.1415926/6 ·
    // 8 ≈ 4.18879.
    const double d = 2.0 * radius;
    volume = (pi * 1.0 / 6.0) * (d * d * d);
}

void sphere_2D::set_mass()
{
    // The volume is recomputed first, so the mass is right even if set_mass is called alone.
    set_volume();
    mass = volume * density;
}

void sphere_2D::set_E_gravity()
{
    // Density, not mass: the energy per unit volume at the centre's height.
    gravityE = density * g * center.y;
}

void sphere_2D::clear()
{
    center.clear();
    radius = 0.0;
    diameter = 0.0;
    volume = 0.0;
    mass = 0.0;
    gravityE = 0.0;
    density = 1000.0;
    class_number = -1;
}
