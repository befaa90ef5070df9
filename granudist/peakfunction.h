#ifndef PEAKFUNCTION_H
#define PEAKFUNCTION_H

// Density and cumulative value of one peak, with the constants of the peak worked out
// once. Every value is bit for bit the one of the formula evaluated term by term.
class PeakFunction
{
public:
    struct Values
    {
        float density;
        float cumulative;
        // A Rosin-Rammler peak whose decays have underflowed here and at every larger size.
        bool decayed;
    };

    PeakFunction(int mode, float a, double b, float pi, float precision);

    float density(float x) const;
    float cumulative(float x) const;
    Values both(float x) const;

    // True when r^(b - 1) stays finite up to `largest`; the values of a decayed peak then
    // hold unchanged at every larger size up to there.
    bool staysFiniteUpTo(float largest) const;

private:
    enum class Kind { Normal, LogNormal, PowerLaw, RosinRammler };

    float normalDensity(float x) const;
    float normalCumulative(float x) const;
    void findNormalTerms(float h, int &first, int &last) const;
    float logNormalDensity(double x, double lnX) const;
    float logNormalCumulative(double lnX) const;
    float rosinRammlerDensity(double r, double rPowB) const;
    float rosinRammlerCumulative(double rPowB) const;

    Kind kind;
    float a;
    double b;
    double sqrtTwoPi;
    // normal
    double twoBSquared;
    double normalFactor;
    bool normalTermsBounded;
    // log-normal
    double lnA;
    double bSqrtTwo;
    double logNormalOffset;
    // power law
    double powerFactor;
    // Rosin-Rammler
    double rosinRammlerOffset;
    double rosinRammlerFactor;
};

#endif
