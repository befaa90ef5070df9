#pragma once

#include "bracketcondition.h"
#include "dimscale_export.h"
#include "unitrate.h"

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

// Unit expressions such as "kg*m^2/s^2", "g/cm3" or "(N/m)^2": their terms, their dimension
// in SI base units and their factor to SI.
//
// A term is a word with an exponent ("m^2", "m2", "s-1", "cm³"); "/" negates the exponent of
// the one term or group after it, "*" only separates, and spaces carry no meaning. The bare
// number 1 stands for the empty word, whose factor is 1 ("1/s" is s^-1); numeric multipliers
// such as "1000/s", "60*s" or the "2" of "2e3*m" are not supported. toSI gives a quiet NaN for
// them, for a word outside the unit tables, and for a factor that single precision holds only
// as infinity, zero or a denormal ("km^13", "nm^6"). Every call terminates on any text;
// malformed brackets stay words.
class DIMSCALE_EXPORT Dimscale
{
public:
    using Term = QPair<QString, float>;
    using Terms = QVector<Term>;

    Dimscale();
    explicit Dimscale(QString expression);

    void ini();
    bool set(QString expression);
    bool isValid() const;
    Terms analysis() const;
    Terms toDimensionAnalysis() const;
    bool isSI() const;
    float toSI() const;

    // Character classes of the Latin-1 form of a character.
    bool isBelongNumber(char c) const;
    bool isBelongIndex(char c) const;
    bool isBelongWord(char c) const;

    bool isIncludedBracket(QString t) const;
    bool isIncludedNumber(QString t) const;
    bool isBracketWrong(QString t) const;
    bool isEqualBracketAt(QString t, int i) const;
    bool isNextEnd(QString t, int i) const;
    bool isNextTerm(QString t, int i) const;
    bool isSeperateNow(QString t, int i) const;
    bool isValid(QString t) const;
    bool isBracketIndexForm(QString t) const;

    int findRBracket(QString t, int i) const;
    BracketCondition LRCondition(QString t, int l, int r) const;
    QString findBracketOutToIn(QString t) const;

    QString removeOutBracket(QString t) const;
    QString fixIndexForm(QString t) const;
    QString dissolveBracket(QString t) const;
    QString dissolveBracketDeep(QString t) const;
    QString combine(QStringList parts) const;
    QString combine(Terms pairs) const;

    QStringList seperate(QString t) const;
    QStringList seperateDeep(QString t) const;
    Term transform(QString term) const;
    Terms analysisOnce(QString t) const;
    Terms analysis(QString t) const;
    Terms analysisMerge(Terms v) const;

    Terms toRemoveIndex0(Terms v) const;
    Terms toSort(Terms v) const;
    Terms toEFirst(Terms v) const;
    Terms toStdForm(Terms v) const;

    bool isPrefixRate(char c) const;
    bool isSIExtendUnit(QString w) const;
    bool isSISingle(QString w) const;
    QPair<QString, float> SIExtendUnitRate(QString w) const;
    UnitRate toSIExtend(QString w) const;
    UnitRate toSIElement(QString w) const;

    Terms toDimensionAnalysis(QString e) const;
    Terms toDimensionAnalysisSIE(QString e) const;
    bool isSI(QString e) const;
    float toSI(QString e) const;
    float toUnit(QString from, QString to) const;
    Terms toRemoveIndexE(Terms v) const;
    bool isEqual(Terms a, Terms b) const;

private:
    // A number standing as a term of its own, other than the bare "1" of "1/s".
    bool hasNumericMultiplier(const QString &e) const;
    Term foldedTerm(const QString &part) const;
    QPair<int, int> dissolveFirstGroup(const QString &f, const QVector<int> &match, int open,
                                       QString *out) const;
    Terms expandDerived(const QString &name, int depthLeft) const;
    int derivedIndex(const QString &name) const;
    bool isBaseForm(const Terms &dimension) const;

    QString unit;
    QVector<QPair<QString, float>> prefixes;
    QStringList baseUnits;
    QVector<QPair<QString, QString>> derivedUnits;
    Terms analysed;
};
