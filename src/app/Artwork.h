#pragma once

#include <QIcon>
#include <QWidget>

namespace app {

// The application's icon: a white cross on the clinic's green.
QIcon applicationIcon();

// The main window's background: light grey with the clinic's emblem and name
// drawn from the top-left corner.
class BackgroundPicture : public QWidget
{
public:
    explicit BackgroundPicture(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace app
