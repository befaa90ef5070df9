#include "vdistinctlabels.h"

#include <QHash>
#include <QSet>

QStringList VDistinctLabels::of(const QStringList &labels)
{
    QStringList distinct;
    distinct.reserve(labels.size());
    QSet<QString> given;
    given.reserve(labels.size());
    // Per label as passed in, the fewest blanks its next repeat can take: fewer
    // were all given already, and what is given stays given.
    QHash<QString, int> nextBlanks;
    for (const QString &label : labels) {
        int blanks = nextBlanks.value(label, label.isEmpty() ? 1 : 0);
        QString candidate = label + QString(blanks, QLatin1Char(' '));
        while (given.contains(candidate)) {
            candidate.append(QLatin1Char(' '));
            ++blanks;
        }
        nextBlanks.insert(label, blanks + 1);
        given.insert(candidate);
        distinct.append(candidate);
    }
    return distinct;
}
