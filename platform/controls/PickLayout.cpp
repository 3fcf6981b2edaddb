/*
 * Arranges a pick window's given widgets in a vertical layout set on the window: the heading, a
 * row with the search label and box, the list, and a button row pushed right by a leading stretch.
 */
#include "controls/PickLayout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace platform {

void layOutPickWindow(QWidget *window, QWidget *heading, QLabel *searchLabel, QLineEdit *search, QWidget *list,
                      QPushButton *select, QPushButton *cancel)
{
    // The buddy lets the label's mnemonic move the focus into the search box.
    searchLabel->setBuddy(search);
    // Enter belongs to the window's own keys; no button takes it over.
    select->setAutoDefault(false);
    cancel->setAutoDefault(false);

    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(search, 1);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(select);
    buttonRow->addWidget(cancel);
    auto *layout = new QVBoxLayout(window);
    layout->addWidget(heading);
    layout->addLayout(searchRow);
    // Only the list has a stretch factor, so a taller window grows the list alone.
    layout->addWidget(list, 1);
    layout->addLayout(buttonRow);
}

} // namespace platform
