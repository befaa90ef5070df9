#pragma once

#include "vcharts_export.h"
#include "vparticle.h"

#include <QImage>
#include <QPair>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QVector>
#include <QWidget>

#include <random>

class VPeakDistribution;

// A picture of particles of a size distribution filling a rectangle, drawn as
// shaded spheres on white, as an electron microscope would show a powder.
class VCHARTS_EXPORT VParticle2DChart : public QWidget
{
    Q_OBJECT

public:
    explicit VParticle2DChart(QWidget *page);
    ~VParticle2DChart() override;

    void setTitle(QString title);
    QString name() const;

    // Micrometres per pixel. This and the rectangle ignore values that are not
    // positive or that would make a side of the picture over 10 000 pixels.
    void setRatio(double micrometresPerPixel);
    // The pictured rectangle; a new size empties the picture.
    void setRealRecShapeUM(double width, double height);
    // Kept for the data copy; the picture does not depend on them.
    void setPhysicalFactor(double density, double surfaceTension);

    // Fills the rectangle with circles whose diameters follow the number
    // distribution of the peaks between sizes.x() and sizes.y() (metres), clipped
    // to 5 to 500 micrometres. Without peaks, without a range or without weight
    // in it the rectangle stays empty and shows a short message.
    void fullFillSquareSEM(VPeakDistribution peaks, QPointF sizes);
    // A scale bar of the given length in micrometres.
    void showRule(bool shown, int length);

    // A short summary, then one line per particle: x, y and diameter in micrometres.
    QString copyData() const;
    bool saveImage(QString folder, QString name, QString format, int quality);

    void setSeed(quint32 seed);
    QVector<VParticle> particles() const;
    QString message() const;
    double ratio() const;
    QSizeF realRecShapeUM() const;
    QPair<double, double> sizeRangeUM() const;
    double areaFraction() const;
    bool isRuleShown() const;
    int ruleLength() const;
    QSize pictureSize() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVector<double> drawDiameters(const VPeakDistribution &peaks);
    void renderPicture();
    void drawRule(QPainter &painter) const;
    void drawCaption(QPainter &painter) const;
    static QSize pictureSizeFor(QSizeF shape, double micrometresPerPixel);

    QString title;
    double micrometresPerPixel = 1.0;
    QSizeF shape = QSizeF(500.0, 500.0);
    double density = 0.0;
    double surfaceTension = 0.0;
    QPair<double, double> rangeUM = {0.0, 0.0};
    QVector<VParticle> placed;
    QString note;
    bool ruleShown = false;
    int ruleMicrometres = 0;
    std::mt19937 generator;
    QImage picture;
};
