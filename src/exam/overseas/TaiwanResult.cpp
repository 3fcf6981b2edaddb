/*
 * Opens a saved Taiwan result for correction. The callback given to loadResultInto fills both the
 * sheet and its result entry from the one result row, and ViewTaiwanResult then shows the sheet.
 */
#include "exam/overseas/TaiwanResult.h"

#include "controls/Form.h"
#include "exam/LoadResult.h"
#include "exam/overseas/frmExamTaiwan.h"
#include "exam/overseas/frmPETaiwan.h"
#include "runtime/Runtime.h"

#include <QLineEdit>

namespace exam::taiwan {

bool loadSavedResult(db::Connection &connection, const ResultListing &listing)
{
    return loadResultInto<frmPETaiwan, frmExamTaiwan>(
        connection, QStringLiteral("5"), vb::Trim(listing.key), [&listing](const ResultRow &row) {
            platform::Forms::load<frmPETaiwan>().fillFrom(row);
            auto &entry = platform::Forms::load<frmExamTaiwan>();
            entry.fillFrom(row);
            // The doctors come from the listing cells, not from the row. They are written after
            // fillFrom, so the listing's values are what these boxes end up showing.
            entry.txtExaminer->setText(listing.examinerName);
            entry.txtECode->setText(listing.examinerCode);
            entry.txtDeptHead->setText(listing.deptHeadName);
        });
}

void ViewTaiwanResult(db::Connection &connection, const ResultListing &listing)
{
    // No key names no result: nothing to show or to save over.
    if (vb::Trim(listing.key).isEmpty())
        return;
    loadSavedResult(connection, listing);
    platform::Forms::load<frmPETaiwan>().showModal();
}

} // namespace exam::taiwan
