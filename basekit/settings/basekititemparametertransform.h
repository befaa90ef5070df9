/*
 * Declares stateless converters between typed parameter values and their text lists, including a
 * scaler that works on those text lists.
 */
#pragma once

#include "basekit_export.h"
#include "vparameter.h"

#include <QMap>
#include <QPoint>
#include <QPointF>
#include <QStringList>
#include <QVariant>
#include <QVector>

// Text forms of parameter values: numbers as QString::number(v, 'g', 6),
// points and rows with their parts joined by "|".
class BASEKIT_EXPORT BasekitItemParameterTransform
{
public:
    QStringList from_array(QVector<double> values) const;
    QStringList from_array(QVector<int> values) const;
    QVector<double> to_array(QStringList texts) const;

    QStringList from_2Dpoints(QVector<QPointF> points) const;
    QStringList from_2Dpoints(QVector<QPoint> points) const;
    QVector<QPointF> to_2Dpoints(QStringList texts) const;

    QStringList from_XDpoints(QVector<QStringList> rows) const;
    QVector<QStringList> to_XDpoints(QStringList texts) const;

    QVector<QVector<QStringList>> to_multiGroup(QMap<QString, QVariant> groups) const;
    QMap<QString, QVariant> from_multiGroup(QVector<QVector<QStringList>> groups) const;

    // Factors act per axis: the first alone for single values and number lists, the first two for
    // points, and one per field for rows.
    QVariant multiplication2D(VParameter *parameter, QVariant value, QVector<double> factors) const;
};
