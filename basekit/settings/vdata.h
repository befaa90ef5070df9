#pragma once

#include <QMetaType>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>

// An ordered key/value list. Keys compare exactly; lookups, updates and
// removals act on the first pair with a matching key.
using VDataItem = QPair<QString, QVariant>;
using VData = QVector<VDataItem>;

Q_DECLARE_METATYPE(VDataItem)
Q_DECLARE_METATYPE(VData)
