#pragma once

#include <QString>

class QWidget;

// Writes a picture of a widget into a folder without ever replacing a file.
class VChartImageWriter
{
public:
    // Refuses names and formats that could leave the folder; creates the folder
    // when missing; a taken name gets "_1", "_2", ... before the suffix. The
    // widget is drawn over white, since transparent corners turn black in formats
    // without alpha. Returns whether a file was written.
    static bool save(QWidget *widget, QString folder, QString name, QString format, int quality);

private:
    static bool isPlainFileName(const QString &text);
};
