#include "controls/TextStart.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>

namespace platform {

namespace {

// Only a text given whole (setText leaves the box unmodified): what is typed
// or pasted, focused or not, goes on where the cursor stands.
void toStart(QLineEdit *box)
{
    if (!box->hasFocus() && !box->isModified())
        box->setCursorPosition(0);
}

// Every text box is polished once, before it first shows: from then on a
// text the program gives it is shown from its start.
class TextStart : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish) {
            if (auto *box = qobject_cast<QLineEdit *>(watched)) {
                toStart(box);
                connect(box, &QLineEdit::textChanged, box, [box] { toStart(box); });
                // Given the text it holds, a box says nothing of its text but
                // still puts the cursor after it.
                connect(box, &QLineEdit::cursorPositionChanged, box, [box](int, int now) {
                    if (now > 0 && now == box->text().size() && !box->hasSelectedText())
                        toStart(box);
                });
            }
        }
        return false;
    }
};

} // namespace

void showFilledTextsFromTheirStart(QApplication &app)
{
    app.installEventFilter(new TextStart(&app));
}

} // namespace platform
