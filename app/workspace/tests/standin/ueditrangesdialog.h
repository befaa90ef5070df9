#pragma once

#include <QWidget>

// Takes the place of the ranges editor in the form test until the editors
// library provides the real class; its name is what the form test checks.
class UEditRangesDialog : public QWidget
{
    Q_OBJECT

public:
    explicit UEditRangesDialog(QWidget *parent = nullptr) : QWidget(parent) {}
};
