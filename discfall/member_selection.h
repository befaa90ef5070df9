#pragma once

#include "sphere_2d.h"

#include <QVector>

// The members at the given indexes, in that order.
QVector<sphere_2D> membersAt(const QVector<sphere_2D> &set, const QVector<int> &indexes);
