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

protected:
    // Fields added or shown after the frame was built change the size it asks for.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QSize m_room;
};

} // namespace exam
