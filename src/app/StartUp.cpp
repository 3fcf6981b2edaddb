/*
 * Starts and ends the program: run() sets the icon, builds and shows the main window through
 * StartUp(), runs the event loop only when a window came back, and releases the global objects
 * afterwards, after an exception as well.
 */
#include "app/StartUp.h"

#include "app/Artwork.h"
#include "globals/Globals.h"
#include "codesearch/clsCodeSearch.h"
#include "controls/Application.h"
#include "controls/Form.h"
#include "controls/Maximize.h"
#include "controls/ScriptHost.h"
#include "login/clsCurrentUser.h"

#include <QApplication>
#include <QPointer>
#include <memory>

namespace app {

frmVelmora *StartUp(frmVelmora::LoginFactory createLogin)
{
    // Held here until shown, so that a start-up that fails or ends at the
    // login leaves no hidden window behind.
    auto window = std::make_unique<frmVelmora>(std::move(createLogin));
    // With WA_DeleteOnClose, closing the window deletes it, so after release() it owns its own
    // lifetime.
    window->setAttribute(Qt::WA_DeleteOnClose);
    // A false Form_Load destroys the window through the unique_ptr.
    if (!window->Form_Load())
        return nullptr;
    platform::maximize(window.get());
    window->show();
    return window.release();
}

void ReleaseAll()
{
    platform::Forms::unloadAll();
    Globals::CurrentReport.reset();
    delete Globals::CodeSearch;
    Globals::CodeSearch = nullptr;
    delete Globals::CurrentUser;
    Globals::CurrentUser = nullptr;
    delete Globals::ScriptHost;
    Globals::ScriptHost = nullptr;
}

int run()
{
    QApplication::setWindowIcon(applicationIcon());
    int result = 0;
    try {
        // A null result, from a failed load or an ended login, skips the event loop and returns 0.
        QPointer<frmVelmora> window = StartUp();
        if (window)
            result = QApplication::exec();
    } catch (const std::exception &error) {
        // An exception from start-up or the event loop is reported and gives exit code 1.
        platform::reportUnexpectedError(QString::fromUtf8(error.what()));
        result = 1;
    }
    ReleaseAll();
    return result;
}

} // namespace app
