/*
 * Sets up the global components that windows under test expect, and drives the code pick list the
 * way a clerk would.
 */
#include "support/Desk.h"

#include "codesearch/PickList.h"
#include "codesearch/clsCodeSearch.h"
#include "controls/ScriptHost.h"
#include "globals/Globals.h"
#include "support/Windows.h"

namespace testsupport {

void startComponents(Fixture &fx)
{
    // Any code search left from before is replaced, so the new one uses this fixture's recorder;
    // the script host is made only once and then reused.
    delete Globals::CodeSearch;
    Globals::CodeSearch = new codesearch::clsCodeSearch;
    Globals::CodeSearch->setConnection(&fx.recorder());
    if (!Globals::ScriptHost)
        Globals::ScriptHost = new platform::ScriptHost;
}

void pickCode(const QString &code, QAbstractButton *button)
{
    // The watch for the pick list is set before the click below opens it.
    inModal<codesearch::PickList>([code](codesearch::PickList &list) {
        QTest::keyClicks(list.txtSearch, code);
        QTest::keyClick(list.txtSearch, Qt::Key_Return);
    });
    button->click();
}

} // namespace testsupport
