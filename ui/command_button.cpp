#include "ui/command_button.h"

#include "ui/fonts.h"

QPushButton* makeCommandButton(QWidget* parent, const char* name, const char* caption,
                               QRect geometry) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setFont(sansFont(8));
    return button;
}
