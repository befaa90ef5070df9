#pragma once

#include "basekit_export.h"
#include "vstringpair.h"

#include <QButtonGroup>
#include <QDialog>
#include <QEventLoop>
#include <QStringList>

class AUTH_SET;
class Ui_UTaskSelectDialog;

// A modal dialog in which the user confirms one standard mode of an AUTH_SET; the accepted
// mode becomes the current mode of its exclusive group.
class BASEKIT_EXPORT UTaskSelectDialog : public QDialog
{
    Q_OBJECT

public:
    UTaskSelectDialog();
    ~UTaskSelectDialog() override;

    // A null record leaves the dialog unbound with nothing on offer.
    void set(AUTH_SET *record);
    VStringPair currentItem();
    int currentItemIndex();
    VStringPairList availableModeItems();
    VStringPairList availableModeItemsWithModeCodeList(VStringPairList items, QStringList codes);
    VStringPairList availableModeItemsWithModeCodeList(QStringList codes);
    QStringList getFirstItems(VStringPairList list);
    QStringList getSecondItems(VStringPairList list);

public slots:
    void operate(int a);
    void resetToExclusiveGroup(QString eGroup_or_tr);
    void resetToProjectMode();
    void setItems(VStringPairList list);
    // Shows the dialog and returns when it closes.
    void show();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    VStringPairList boundModeList() const;

    QEventLoop eventLoop;
    QButtonGroup buttonGroup;
    int result = -1;
    Ui_UTaskSelectDialog *ui;
    AUTH_SET *authSet = nullptr;
    VStringPairList items;
};
