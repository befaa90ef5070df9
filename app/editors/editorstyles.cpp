/*
 * Builds the style sheets the editor windows share, each as a new string from a static function.
 * The push-button sheet is the tool-button sheet with its selector renamed, so both kinds of
 * button look the same when normal, hovered and pressed. The scroll-bar and card sheets are fixed
 * texts.
 */
#include "editorstyles.h"

QString EditorStyles::toolButton()
{
    // Each state keeps the 2px border and the 4px corners and changes only its colours, so a
    // button keeps its size when hovered or pressed.
    return QStringLiteral(
        "QToolButton{\nbackground-color:rgb(73, 119, 155);\ncolor:white;\nfont: 16px;\n"
        "border:2px solid white;\nborder-top-left-radius:4px;\nborder-top-right-radius:4px;\n"
        "border-bottom-left-radius:4px;\nborder-bottom-right-radius:4px\n}\n\n"
        "QToolButton:hover{\nbackground-color:rgb(255, 255, 255);\ncolor:black;\nfont: 16px;\n"
        "border:2px solid gray;\nborder-top-left-radius:4px;\nborder-top-right-radius:4px;\n"
        "border-bottom-left-radius:4px;\nborder-bottom-right-radius:4px\n}\n"
        "QToolButton:pressed{\nbackground-color:rgb(102, 204, 255);\ncolor:white;\nfont: 16px;\n"
        "border:2px solid white;\nborder-top-left-radius:4px;\nborder-top-right-radius:4px;\n"
        "border-bottom-left-radius:4px;\nborder-bottom-right-radius:4px\n}\n");
}

QString EditorStyles::pushButton()
{
    // The selector heads each of the three rules and appears nowhere else in the sheet, so every
    // rule is renamed and nothing else changes.
    return toolButton().replace(QStringLiteral("QToolButton"), QStringLiteral("QPushButton"));
}

QString EditorStyles::scrollBar()
{
    return QStringLiteral(
        "QScrollBar{background:transparent; width: 20px;}\n"
        "QScrollBar::handle{background:transparent; border:1px solid transparent; "
        "border-radius:5px;}\n"
        "QScrollBar::handle:hover{background:lightgray;}\n"
        "QScrollBar::sub-line{background:transparent;}\n"
        "QScrollBar::add-line{background:transparent;}\n"
        "QScrollBar::add-page:vertical{background:transparent;}\n"
        "QScrollBar::sub-page:vertical{background:transparent;}");
}

QString EditorStyles::card()
{
    // These are bare declarations with no selector; the layout test expects the card label's sheet
    // to be this text followed by three line feeds.
    return QStringLiteral(
        "background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:0, "
        "stop:0 rgba(0, 0, 0, 128), stop:1 rgba(255, 255, 255, 255));\nborder-radius:10px;");
}
