#pragma once

#include "auth_inf.h"

#include <ostream>

// A sets form whose second name and second group are derived from its name and group.
QStringList setsForm(const QString &group, const QString &name, const QString &unit = "m",
                     const QString &objectName = "float", const QString &multi = "false");

// Modes A and B (translated Alpha and Beta): A holds x and y, B holds y.
AUTH_INF twoModeItem();

// The item whose generated source text is calculation_item.inc.
AUTH_INF calculationItem();

// The item whose generated source text is escaped_item.inc.
AUTH_INF escapedItem();

void PrintTo(const QString &text, std::ostream *os);
