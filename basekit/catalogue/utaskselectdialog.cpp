/*
 * Offers the mode list of a bound AUTH_SET in a combo box, showing each pair's second string while
 * items keeps the whole pairs, so a combo index maps straight back to its pair. The buttons all
 * report through operate(): accept splits the chosen pair's first string on ':' and writes its
 * group and mode fields into the record, default picks the first entry and accepts it, and cancel
 * only closes. show() blocks in a private event loop that closeEvent() quits, so it returns once
 * the dialog closes. Each showing preselects the entry naming the record's current product,
 * exclusive group and inner mode.
 */
#include "utaskselectdialog.h"

#include "auth_set.h"
#include "ui_utaskselectdialog.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QShowEvent>

#include <algorithm>

UTaskSelectDialog::UTaskSelectDialog()
    : QDialog(nullptr)
    , ui(new Ui_UTaskSelectDialog)
{
    // Registering the list type by name lets setItems(), a slot, take it through queued
    // signal-slot connections.
    qRegisterMetaType<VStringPairList>("VStringPairList");
    ui->setupUi(this);
    // The button ids are the codes operate() receives: 0 accepts, 1 cancels, 2 picks the default.
    buttonGroup.addButton(ui->pushButton_accept, 0);
    buttonGroup.addButton(ui->pushButton_cancel, 1);
    buttonGroup.addButton(ui->pushButton_Default, 2);
    connect(&buttonGroup, SIGNAL(buttonClicked(int)), this, SLOT(operate(int)));
}

UTaskSelectDialog::~UTaskSelectDialog()
{
    delete ui;
}

void UTaskSelectDialog::set(AUTH_SET *record)
{
    authSet = record;
    setItems(boundModeList());
}

VStringPairList UTaskSelectDialog::boundModeList() const
{
    return authSet ? authSet->currentModeList() : VStringPairList();
}

VStringPair UTaskSelectDialog::currentItem()
{
    const int i = ui->comboBox->currentIndex();
    // With no selection the combo index is -1, for example on an empty list, and an empty pair
    // comes back.
    return i >= 0 && i < items.size() ? items.at(i) : VStringPair();
}

int UTaskSelectDialog::currentItemIndex()
{
    return ui->comboBox->currentIndex();
}

VStringPairList UTaskSelectDialog::availableModeItems()
{
    return boundModeList();
}

// Each code, in order, matches the first item whose first string equals it, and failing that the
// first whose second string does. Unmatched codes are dropped, and a code listed twice adds its
// item twice. For example, items {("p:g:m", "P:G:M")} and codes {"P:G:M", "x"} give that one pair.
VStringPairList UTaskSelectDialog::availableModeItemsWithModeCodeList(VStringPairList items,
                                                                      QStringList codes)
{
    VStringPairList matched;
    for (const QString &code : codes) {
        auto found = std::find_if(items.cbegin(), items.cend(),
                                  [&code](const VStringPair &pair) { return pair.first == code; });
        if (found == items.cend())
            found = std::find_if(items.cbegin(), items.cend(),
                                 [&code](const VStringPair &pair) { return pair.second == code; });
        if (found != items.cend())
            matched.append(*found);
    }
    return matched;
}

VStringPairList UTaskSelectDialog::availableModeItemsWithModeCodeList(QStringList codes)
{
    return availableModeItemsWithModeCodeList(boundModeList(), codes);
}

QStringList UTaskSelectDialog::getFirstItems(VStringPairList list)
{
    QStringList firsts;
    for (const VStringPair &pair : list)
        firsts.append(pair.first);
    return firsts;
}

QStringList UTaskSelectDialog::getSecondItems(VStringPairList list)
{
    QStringList seconds;
    for (const VStringPair &pair : list)
        seconds.append(pair.second);
    return seconds;
}

void UTaskSelectDialog::operate(int a)
{
    result = a;
    if (a == 0) {
        // For example, "prod:grp:mode" gives group "grp" and mode "mode". Any other field count,
        // such as the empty pair of an empty selection, leaves the record as it was.
        const QStringList parts = currentItem().first.split(QLatin1Char(':'), Qt::KeepEmptyParts);
        if (parts.size() == 3 && authSet) {
            authSet->current_exclusive_group = parts.at(1);
            authSet->current_inner_mode = parts.at(2);
            authSet->exclusive_group_set_mode(parts.at(1), parts.at(2));
        }
    } else if (a == 2) {
        // Default selects index 0 and runs the accept path, which stores result 0 over the 2 set
        // above and closes the dialog.
        ui->comboBox->setCurrentIndex(0);
        operate(0);
    }
    close();
}

void UTaskSelectDialog::resetToExclusiveGroup(QString eGroup_or_tr)
{
    const VStringPairList all = boundModeList();
    VStringPairList kept;
    for (const VStringPair &pair : all) {
        const QStringList raw = pair.first.split(QLatin1Char(':'), Qt::KeepEmptyParts);
        const QStringList shown = pair.second.split(QLatin1Char(':'), Qt::KeepEmptyParts);
        // value(1) is empty when a string has no ':', so the size check stops an empty argument
        // from matching such strings.
        if (raw.value(1) == eGroup_or_tr && raw.size() > 1)
            kept.append(pair);
        else if (shown.value(1) == eGroup_or_tr && shown.size() > 1)
            kept.append(pair);
    }
    setItems(kept);
}

void UTaskSelectDialog::resetToProjectMode()
{
    setItems(boundModeList());
}

void UTaskSelectDialog::setItems(VStringPairList list)
{
    // Clearing before items is replaced keeps combo indices aligned with items.
    ui->comboBox->clear();
    items = list;
    ui->comboBox->addItems(getSecondItems(items));
}

void UTaskSelectDialog::show()
{
    QWidget::show();
    // A close that came while showEvent's message box ran has quit no loop yet.
    if (isVisible())
        eventLoop.exec();
}

void UTaskSelectDialog::closeEvent(QCloseEvent *event)
{
    event->accept();
    // This ends the loop that show() is blocked in.
    eventLoop.quit();
}

void UTaskSelectDialog::showEvent(QShowEvent *event)
{
    event->accept();
    if (!authSet) {
        QMessageBox::information(nullptr, tr("Wrong Sets"), tr("Please connect Basekit first."),
                                 QMessageBox::Ok, QMessageBox::NoButton);
        // Without a record nothing is preselected.
        return;
    }
    const QString target = authSet->product.name() + QLatin1Char(':')
                           + authSet->current_exclusive_group + QLatin1Char(':')
                           + authSet->current_inner_mode;
    // For example, the target "prod:grp:mode" is looked for among first strings, then second
    // strings. If it is not found, index -1 leaves the combo with no current entry.
    int i = getFirstItems(items).indexOf(target);
    if (i < 0)
        i = getSecondItems(items).indexOf(target);
    ui->comboBox->setCurrentIndex(i);
    // Stays -1 until a button is pressed during this showing.
    result = -1;
}
