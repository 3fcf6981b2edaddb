#pragma once

#include <QScrollArea>

class QBoxLayout;
class QVBoxLayout;

namespace platform {

// The fields of a window that may be taller than the screen. It holds them
// at their full size while the screen has room for them, and scrolls them
// once it has not, so that what the window keeps beside it in its main
// layout (its buttons, a total) stays on the screen.
class FieldsScrollArea : public QScrollArea
{
public:
    // Adds the area to main, the window's own layout; lay the fields out in fieldsLayout().
    FieldsScrollArea(QWidget *window, QBoxLayout *main);

    QVBoxLayout *fieldsLayout() const { return m_fields; }
    QSize sizeHint() const override;

    // Before the window shows: sizes it to fields laid out after its frame
    // was built, within its screen's free area, and moves it back inside
    // that area where it lies off it.
    void fitWindow();

protected:
    // Fields added or shown after the frame was built change the size it asks for.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What the rest of the main layout takes beside the fields.
    QSize room() const;

    QBoxLayout *m_main;
    QVBoxLayout *m_fields;
};

} // namespace platform
