#pragma once

#include <QPair>
#include <QString>
#include <QVector>

// A raw name beside its translated form (or a group beside its second group).
using VStringPair = QPair<QString, QString>;
using VStringPairList = QVector<VStringPair>;
