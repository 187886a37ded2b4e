#pragma once

#include <QShortcut>
#include <QWidget>
#include <initializer_list>

// A shown stand-in for the table with keys that act from every window, as the table's do,
// counting how often they act.
struct TableKeys {
    explicit TableKeys(std::initializer_list<int> keys) {
        for (const int key : keys) {
            auto* shortcut = new QShortcut(QKeySequence(key), &table);
            shortcut->setContext(Qt::ApplicationShortcut);
            QObject::connect(shortcut, &QShortcut::activated, [this] { ++pressed; });
        }
        table.show();
    }

    QWidget table;
    int pressed = 0;
};
