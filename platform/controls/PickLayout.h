#pragma once

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace platform {

// The look-up windows' one arrangement: a heading, the search box under it,
// the list filling the rest, and Select / Cancel at the bottom right.
void layOutPickWindow(QWidget *window, QWidget *heading, QLabel *searchLabel, QLineEdit *search, QWidget *list,
                      QPushButton *select, QPushButton *cancel);

} // namespace platform
