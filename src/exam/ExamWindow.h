#pragma once

class QWidget;

namespace exam {

// The examination windows' frame: a fixed single border, no minimise or maximise button.
void fixedDialog(QWidget *window);
// Centres the window on the screen; called as it shows.
void centreOnScreen(QWidget *window);

} // namespace exam
