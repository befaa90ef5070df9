#pragma once

#include "dimscale.h"

#include <string>

// Term lists as short text ("kg^1 m^2 s^-2", the empty word as "''"), so that a failing
// comparison shows both lists; 9 significant digits tell any two floats apart.
inline std::string termText(const Dimscale::Terms &terms)
{
    QStringList parts;
    for (const auto &term : terms) {
        const QString word = term.first.isEmpty() ? QStringLiteral("''") : term.first;
        parts << word + QLatin1Char('^') + QString::number(double(term.second), 'g', 9);
    }
    return parts.join(QLatin1Char(' ')).toStdString();
}

inline Dimscale::Terms terms(std::initializer_list<Dimscale::Term> list)
{
    return Dimscale::Terms(list);
}
