#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <QVector>

class QDoubleSpinBox;

namespace QtCharts {
class QBarSet;
}

// Two rows under a bar chart: computed values in row 0, measured percentages
// typed into spin boxes in row 1. The spin boxes are mirrored into a bar set of
// the chart, and every edit reports how far row 1 lies from row 0.
class VBarTable : public QTableWidget
{
    Q_OBJECT

public:
    explicit VBarTable(QWidget *parent);
    VBarTable(QWidget *parent, int columns, int rows, int columnWidth, int rowHeight,
              QStringList horizontalLabels, QStringList verticalLabels);
    VBarTable(QWidget *parent, QString name, int columns, int rows, int columnWidth, int rowHeight,
              QStringList horizontalLabels, QStringList verticalLabels);
    ~VBarTable() override;

    void initTable(int columns, int rows, int columnWidth, int rowHeight,
                   QStringList horizontalLabels, QStringList verticalLabels);
    void reinitTable(int columns, int rows, QStringList horizontalLabels);

    // The set belongs to the chart; a set deleted with its chart counts as none.
    void setBarSet(QtCharts::QBarSet *set);
    void showColumns(int n);
    void setHorizontalLabels(QStringList labels);
    void setVerticalLabels(QStringList labels);
    void setRowData(int row, QVector<double> values, double scale, int precision);
    void setRowData(int row, QVector<double> values, double scale);

    QStringList rowTexts(int row) const;
    QVector<double> rowValues(int row) const;
    QVector<double> spinBoxValues() const;
    QString name() const;

signals:
    void refreshData(QVector<QDoubleSpinBox *> *spinBoxGroup);
    void refreshData();
    void differenceRow0And1(double v);
    void differenceRow0And1(QString v);

public slots:
    void treatData();
    void treatBarSet();

private:
    void buildCells();
    void replaceHorizontalLabels(const QStringList &labels);
    void replaceVerticalLabels(const QStringList &labels);

    int columns = 0;
    int rows = 0;
    int shownColumns = 0;
    QVector<QDoubleSpinBox *> spinBoxGroup;
    QPointer<QtCharts::QBarSet> barSet;
    QString tableName;
};
