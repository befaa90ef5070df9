#pragma once

#include "editors_export.h"

#include <QPoint>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

class QSpinBox;

namespace Ui {
class UEditRangesDialog;
}

// Editor of a set of touching size ranges in micrometres with the ID card that
// names the set. Stands alone as a fading, draggable window or lives embedded
// in the workspace; sends its ranges on as code rows and keeps them in ranges
// files.
class EDITORS_EXPORT UEditRangesDialog : public QWidget
{
    Q_OBJECT

public:
    explicit UEditRangesDialog(QWidget *parent = nullptr);
    ~UEditRangesDialog() override;

signals:
    void sendData(QVector<QStringList> data);
    void closed();
    void emitWarning(QString a);
    void information(QString a);

public slots:
    void ini();
    void refreshRanges();
    void setRangeCount(int c);
    void setRange(int min, int max);
    void setRangeMin(int min);
    void setRangeMax(int max);
    QVector<int> shownList() const;
    bool isValid() const;
    void warning(QString a);
    void IDfix(QString a);
    void newTime();
    void clear();
    void toAcquire();
    void toEmit();
    void acquire();
    void applyWidgetMode();
    void getRangesSI(QVector<QPointF> rangesSI);

    void setDirpath(QString path);
    void generate();
    void save();
    void read(QString filepath);
    void load();

    void tips(QString a);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The two bound spin boxes of one table column.
    struct RangeColumn
    {
        QSpinBox *up;
        QSpinBox *down;
    };

    bool generateText();
    QString fileText() const;
    bool writeFile(const QString &path) const;
    bool isLoadableName(const QString &name) const;
    void readSliders(const QVariant &min, const QVariant &max);
    int toMicrometres(double metres) const;

    int count = 0;
    int maxCount = 0;
    int minCount = 0;
    int rangeMin = 0;
    int rangeMax = 0;
    QVector<QStringList> data;
    QVector<QStringList> previousData;
    QString unit;
    QString dirpath;
    QString suffix;
    QString taskName;
    QVector<RangeColumn> columns;
    int fadeDuration = 0;
    bool draggable = false;
    Ui::UEditRangesDialog *ui;
    QPoint mousePosition;
    bool closing = false;
};
