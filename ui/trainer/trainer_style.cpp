#include "ui/trainer/trainer_style.h"

#include <QHeaderView>
#include <QLabel>
#include <QPalette>
#include <QTableView>
#include <QWidget>

namespace trainer_style {

QFont font(int pixelSize, bool bold) {
    QFont font("DejaVu Sans");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void makeTrainerWindow(QWidget* window, const char* objectName, const QString& title, Focus focus) {
    window->setObjectName(objectName);
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
    if (focus == Focus::left)
        window->setAttribute(Qt::WA_ShowWithoutActivating);
    window->setWindowTitle(title);
    applyPanelLook(window);
}

void applyPanelLook(QWidget* window) {
    QPalette palette = window->palette();
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, kPanel);
    palette.setColor(QPalette::AlternateBase, kStripe);
    palette.setColor(QPalette::Highlight, kGold);
    palette.setColor(QPalette::HighlightedText, kPanel);
    palette.setColor(QPalette::ToolTipBase, kWhite);
    palette.setColor(QPalette::ToolTipText, kPanel);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, kWhite);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
    window->setFont(font(13));
    window->setStyleSheet(QString(R"(
        QDialog { border: 2px solid %4; }
        QTableView { background: %1; alternate-background-color: %2; color: %3;
                     border: 1px solid %4; gridline-color: %2;
                     selection-background-color: %4; selection-color: %1; }
        QHeaderView::section { background: %1; color: %5; border: none;
                               border-bottom: 1px solid %4; padding: 3px 5px; font-weight: bold; }
        QTableCornerButton::section { background: %1; border: none; }
        QPushButton { background: %2; color: %3; border: 1px solid %4; border-radius: 5px;
                      padding: 4px 14px; font-weight: bold; }
        QPushButton:hover { background: #283478; }
        QPushButton:pressed, QPushButton:checked { background: %4; color: %1; }
        QPushButton:default { border: 2px solid %5; }
        QPushButton:focus { border: 2px solid %5; }
        QScrollBar:vertical { background: %2; width: %6px; margin: 0; }
        QScrollBar::handle:vertical { background: %4; border-radius: 4px; margin: 2px;
                                      min-height: 24px; }
        QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }
        QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }
    )")
                              .arg(kPanel.name(), kStripe.name(), kWhite.name(), kGold.name(),
                                   kYellow.name(), QString::number(kScrollBarWidth)));
}

void setUpTable(QTableView* table, int rowHeight) {
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setAlternatingRowColors(true);
    table->setShowGrid(false);
    table->setWordWrap(false);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(rowHeight);
    table->horizontalHeader()->setFont(font(12, true));
    table->horizontalHeader()->setHighlightSections(false);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

int setColumnWidths(QTableView* table, std::initializer_list<int> widths) {
    int total = 2 * table->frameWidth();
    int column = 0;
    for (int width : widths) {
        table->setColumnWidth(column++, width);
        total += width;
    }
    return total;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QFont& font, const QColor& colour,
                  const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

QWidget* makeGoldRule(QWidget* parent) {
    auto* rule = new QWidget(parent);
    rule->setFixedHeight(2);
    rule->setAutoFillBackground(true);
    QPalette palette = rule->palette();
    palette.setColor(QPalette::Window, kGold);
    rule->setPalette(palette);
    return rule;
}

void applyMenuLook(QWidget* menu) {
    menu->setFont(font(13));
    menu->setStyleSheet(
        QString(R"(
        QMenu { background: %1; color: %2; border: 1px solid %3; padding: 4px 0; }
        QMenu::item { padding: 4px 28px 4px 24px; }
        QMenu::item:checked, QMenu::item:unchecked { padding-left: 22px; }
        QMenu::item:selected { background: %3; color: %1; }
        QMenu::separator { height: 1px; background: %4; margin: 4px 8px; }
        QMenu::indicator { width: 11px; height: 11px; left: 7px; }
        QMenu::indicator:checked { background: %5; border: 1px solid %3; border-radius: 2px; }
        QMenu::indicator:unchecked { border: 1px solid %3; border-radius: 2px; }
    )")
            .arg(kPanel.name(), kWhite.name(), kGold.name(), kStripe.name(), kYellow.name()));
}

}  // namespace trainer_style
