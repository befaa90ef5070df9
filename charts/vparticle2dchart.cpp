/*
 * Turns a size distribution into a picture of circles that look like a powder under a microscope.
 * fullFillSquareSEM clears the previous result and clips the size range to micrometres. It then
 * has drawDiameters draw diameters through VSizeSampler until their disc area reaches 75 % of the
 * rectangle, and has VDiskPacker place them. renderPicture paints the placed circles into an
 * off-screen QImage at micrometresPerPixel, and paintEvent copies that image and draws the caption
 * and scale bar over it. The ratio and rectangle setters check the new picture size with
 * pictureSizeFor before changing anything, and a message in note stands in for particles when a
 * step yields none.
 */
#include "vparticle2dchart.h"

#include "vchartimagewriter.h"
#include "vdiskpacker.h"
#include "vsizesampler.h"

#include "granudist.h"
#include "vpeakdistribution.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace {

// Bounds that fullFillSquareSEM clips the requested range to, whatever the caller passes.
constexpr double smallestMicrometres = 5.0;
constexpr double largestMicrometres = 500.0;
// Sizes arrive in metres: 2e-5 m times this gives 20 micrometres.
constexpr double micrometresPerMetre = 1000000.0;
// Drawn area aimed at, as a share of the rectangle; random addition stays below it.
constexpr double areaTarget = 0.75;
// Stops the drawing loop when tiny particles would need very many discs: at 5 micrometres each
// disc covers about 19.6 um², so the default 500 x 500 rectangle needs about 9 550 of them and
// only larger rectangles reach the cap.
constexpr int particleCap = 40000;
constexpr int attemptsPerParticle = 40;
// Larger pictures would need more memory than any screen or file is worth.
constexpr int largestPictureSide = 10000;

double discArea(double diameter)
{
    // pi d² / 4; a diameter of 10 gives about 78.5.
    return 0.25 * M_PI * diameter * diameter;
}

} // namespace

// Seeded from random_device, so each widget draws differently until setSeed is called.
VParticle2DChart::VParticle2DChart(QWidget *page)
    : QWidget(page)
    , generator(std::random_device{}())
{
    // Builds the blank default picture (500 x 500 pixels at 1 um per pixel), so paintEvent has an
    // image before any data arrives.
    renderPicture();
}

VParticle2DChart::~VParticle2DChart() = default;

void VParticle2DChart::setTitle(QString text)
{
    title = text;
    // The title is drawn in paintEvent, not into the picture, so a repaint is enough and no
    // re-render is needed.
    update();
}

QString VParticle2DChart::name() const
{
    return title;
}

void VParticle2DChart::setRatio(double value)
{
    // The negated test also turns away NaN; a size check that fails, such as 500 um at 0.04 um per
    // pixel (12 500 pixels), leaves the old ratio. Particles are kept and only redrawn at the new
    // scale.
    if (!(value > 0.0) || pictureSizeFor(shape, value).isEmpty())
        return;
    micrometresPerPixel = value;
    renderPicture();
}

void VParticle2DChart::setRealRecShapeUM(double width, double height)
{
    const QSizeF size(width, height);
    // Same checks as setRatio, against the current ratio.
    if (!(width > 0.0 && height > 0.0) || pictureSizeFor(size, micrometresPerPixel).isEmpty())
        return;
    shape = size;
    // The old positions belong to the old rectangle, so they are dropped rather than redrawn.
    placed.clear();
    note.clear();
    renderPicture();
}

// Nothing is redrawn; the values only appear in copyData.
void VParticle2DChart::setPhysicalFactor(double densityValue, double tension)
{
    density = densityValue;
    surfaceTension = tension;
}

void VParticle2DChart::fullFillSquareSEM(VPeakDistribution peaks, QPointF sizes)
{
    // Cleared first so that every early exit below leaves an empty picture with just its message.
    placed.clear();
    note.clear();
    // E.g. sizes (1e-6, 1e-3) become (5, 500), and (2e-5, 1e-4) become (20, 100).
    rangeUM = {std::max(sizes.x() * micrometresPerMetre, smallestMicrometres),
               std::min(sizes.y() * micrometresPerMetre, largestMicrometres)};

    if (peaks.isEmpty()) {
        note = tr("No size distribution");
    } else if (!(rangeUM.first < rangeUM.second)) {
        note = tr("Empty size range");
    } else {
        const QVector<double> diameters = drawDiameters(peaks);
        if (diameters.isEmpty()) {
            note = tr("No particles in this size range");
        } else {
            // The rectangle is given in micrometres, the same unit as the diameters.
            const VDiskPacker packer(shape.width(), shape.height(), attemptsPerParticle);
            placed = packer.pack(diameters, generator);
            if (placed.isEmpty())
                note = tr("No particle fits in the picture");
        }
    }
    // Reached on every branch, so the picture always shows the state just set, even when it is
    // empty.
    renderPicture();
}

QVector<double> VParticle2DChart::drawDiameters(const VPeakDistribution &peaks)
{
    Granudist distribution;
    distribution.acquire(peaks);
    distribution.run();
    QVector<QPointF> numeric = distribution.generateNumericFrequency();
    // The frequency's x values are in metres; converted here to match rangeUM.
    for (QPointF &point : numeric)
        point.setX(point.x() * micrometresPerMetre);

    QVector<double> diameters;
    // The sampler keeps only the points inside the clipped range; isValid fails when none of them
    // has weight.
    const VSizeSampler sampler(numeric, rangeUM.first, rangeUM.second);
    if (!sampler.isValid())
        return diameters;
    // For the default 500 x 500 rectangle: 0.75 * 250 000 = 187 500 um².
    const double target = areaTarget * shape.width() * shape.height();
    double area = 0.0;
    // The last disc may take the sum past the target, since the test runs before each draw.
    while (area < target && diameters.size() < particleCap) {
        const double diameter = sampler.draw(generator);
        diameters.append(diameter);
        area += discArea(diameter);
    }
    return diameters;
}

void VParticle2DChart::showRule(bool shown, int length)
{
    ruleShown = shown;
    // The length is not checked here; drawRule draws nothing for lengths of zero or below.
    ruleMicrometres = length;
    update();
}

QString VParticle2DChart::copyData() const
{
    // Six significant digits, in the shortest of fixed or exponent form.
    const auto number = [](double value) { return QString::number(value, 'g', 6); };
    QStringList lines;
    lines << title;
    if (!note.isEmpty())
        lines << QStringLiteral("message\t") + note;
    lines << QStringLiteral("size range (um)\t") + number(rangeUM.first) + QLatin1Char('\t')
                 + number(rangeUM.second)
          << QStringLiteral("rectangle (um)\t") + number(shape.width()) + QLatin1Char('\t')
                 + number(shape.height())
          << QStringLiteral("density\t") + number(density)
          << QStringLiteral("surface tension\t") + number(surfaceTension)
          << QStringLiteral("particles\t") + QString::number(placed.size())
          << QStringLiteral("area fraction\t") + number(areaFraction())
          << QStringLiteral("x (um)\ty (um)\tdiameter (um)");
    // One tab-separated line per particle, in the order the packer returned them.
    for (const VParticle &particle : placed) {
        lines << number(particle.x) + QLatin1Char('\t') + number(particle.y) + QLatin1Char('\t')
                     + number(particle.diameter);
    }
    return lines.join(QLatin1Char('\n'));
}

bool VParticle2DChart::saveImage(QString folder, QString name, QString format, int quality)
{
    return VChartImageWriter::save(this, folder, name, format, quality);
}

void VParticle2DChart::setSeed(quint32 seed)
{
    // Only later calls to fullFillSquareSEM use the new seed; the current particles stay.
    generator.seed(seed);
}

QVector<VParticle> VParticle2DChart::particles() const
{
    return placed;
}

QString VParticle2DChart::message() const
{
    return note;
}

double VParticle2DChart::ratio() const
{
    return micrometresPerPixel;
}

QSizeF VParticle2DChart::realRecShapeUM() const
{
    return shape;
}

QPair<double, double> VParticle2DChart::sizeRangeUM() const
{
    return rangeUM;
}

double VParticle2DChart::areaFraction() const
{
    double area = 0.0;
    for (const VParticle &particle : placed)
        area += discArea(particle.diameter);
    // E.g. 1 000 discs of 10 um in 500 x 500 um give 78 540 / 250 000 = 0.314.
    return area / (shape.width() * shape.height());
}

bool VParticle2DChart::isRuleShown() const
{
    return ruleShown;
}

int VParticle2DChart::ruleLength() const
{
    return ruleMicrometres;
}

QSize VParticle2DChart::pictureSize() const
{
    return picture.size();
}

QSize VParticle2DChart::pictureSizeFor(QSizeF size, double value)
{
    // Rounded up so a part pixel still shows: 500 um at 3 um per pixel gives 166.67, so 167. The
    // negated test below also rejects NaN and infinite sides.
    const double width = std::ceil(size.width() / value);
    const double height = std::ceil(size.height() / value);
    if (!(width >= 1.0 && height >= 1.0 && width <= largestPictureSide
          && height <= largestPictureSide))
        return {};
    return {int(width), int(height)};
}

void VParticle2DChart::renderPicture()
{
    // A new image each time, so its size follows the current rectangle and ratio.
    picture = QImage(pictureSizeFor(shape, micrometresPerPixel), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QColor flat(105, 105, 112);
    const QPen rim(QColor(55, 55, 62), 0.6);
    for (const VParticle &particle : qAsConst(placed)) {
        // Micrometres to pixels: x = 250 um at 2 um per pixel lands at 125.
        const QPointF centre(particle.x / micrometresPerPixel, particle.y / micrometresPerPixel);
        const double radius = 0.5 * particle.diameter / micrometresPerPixel;
        // E.g. a 2 um particle at 1 um per pixel has radius 1 and is drawn flat grey without a
        // rim.
        if (radius < 1.5) {
            // Too small for shading to show.
            painter.setPen(Qt::NoPen);
            painter.setBrush(flat);
        } else {
            // Light from the upper left.
            QRadialGradient shade(centre, radius, centre - QPointF(0.35 * radius, 0.35 * radius));
            shade.setColorAt(0.0, QColor(246, 246, 246));
            shade.setColorAt(0.45, QColor(172, 172, 178));
            shade.setColorAt(1.0, QColor(68, 68, 76));
            // Pen and brush are set in both branches because neighbouring particles can take
            // either one.
            painter.setPen(rim);
            painter.setBrush(shade);
        }
        painter.drawEllipse(centre, radius, radius);
    }
    // The painter must finish on the image before the repaint copies it.
    painter.end();
    update();
}

void VParticle2DChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The widget can be larger than the picture; the rest stays white.
    painter.fillRect(rect(), Qt::white);
    painter.drawImage(0, 0, picture);
    painter.setPen(QColor(150, 150, 150));
    // Shrunk by one pixel so the frame lies inside the picture's last row and column.
    painter.drawRect(QRect(QPoint(0, 0), picture.size()).adjusted(0, 0, -1, -1));
    drawCaption(painter);
    if (ruleShown)
        drawRule(painter);
}

void VParticle2DChart::drawCaption(QPainter &painter) const
{
    const QRect area(QPoint(0, 0), picture.size());
    if (!title.isEmpty()) {
        const QRect box = painter.fontMetrics().boundingRect(title).adjusted(-4, -2, 4, 2);
        // Moves the padded text box so its top-left corner sits at (8, 6).
        const QRect placedBox = box.translated(8 - box.left(), 6 - box.top());
        painter.fillRect(placedBox, QColor(255, 255, 255, 200));
        painter.setPen(Qt::black);
        painter.drawText(placedBox, Qt::AlignCenter, title);
    }
    if (!note.isEmpty()) {
        painter.setPen(QColor(90, 90, 90));
        // Centred over the picture rather than the widget, with wrapping for narrow pictures.
        painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, note);
    }
}

void VParticle2DChart::drawRule(QPainter &painter) const
{
    if (ruleMicrometres <= 0)
        return;
    // E.g. 100 um at 2 um per pixel gives a 50-pixel bar.
    const double length = ruleMicrometres / micrometresPerPixel;
    const QString label = QString::number(ruleMicrometres) + QStringLiteral(" um");
    const int margin = 12;
    const int textHeight = painter.fontMetrics().height();
    const double textWidth = painter.fontMetrics().horizontalAdvance(label);
    const double left = margin;
    const double baseline = picture.height() - margin;
    // The backdrop spans the longer of the bar and its label, plus 6 pixels each side.
    const QRectF box(left - 6, baseline - textHeight - 14, std::max(length, textWidth) + 12,
                     textHeight + 20);
    painter.fillRect(box, QColor(255, 255, 255, 210));
    painter.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(left, baseline), QPointF(left + length, baseline));
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawLine(QPointF(left, baseline - 5), QPointF(left, baseline + 3));
    painter.drawLine(QPointF(left + length, baseline - 5), QPointF(left + length, baseline + 3));
    painter.setPen(Qt::black);
    // TextDontClip lets a label wider than a short bar spill out of its rectangle instead of being
    // cut.
    painter.drawText(QRectF(left, baseline - textHeight - 8, length, textHeight),
                     Qt::AlignHCenter | Qt::AlignBottom | Qt::TextDontClip, label);
}
