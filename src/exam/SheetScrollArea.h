#pragma once

#include <QScrollArea>

namespace exam {

// Holds a sheet's fields at their full size while the screen has room for
// them, and scrolls them once it has not, so that the buttons outside it
// stay on the screen. room() is the height the rest of the window takes.
class SheetScrollArea : public QScrollArea
{
public:
    explicit SheetScrollArea(QWidget *parent = nullptr);

    void setRoom(int width, int height);
    QSize sizeHint() const override;

private:
    QSize m_room;
};

} // namespace exam
