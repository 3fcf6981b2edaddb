#pragma once

#include "controls/Form.h"
#include "exam/ResultRow.h"
#include "runtime/Error.h"

#include <functional>

namespace exam {

// Reads the saved result of kind and key into the windows through write, and
// answers whether one was found. The windows start from their design, never
// from an earlier patient, and an error (a failed statement, a missing
// column) reaches the caller with none of them left loaded, so that no
// half-filled window is shown or saved.
template<class... Windows>
bool loadResultInto(db::Connection &connection, const QString &kind, const QString &key,
                    const std::function<void(const ResultRow &)> &write)
{
    (platform::Forms::unload<Windows>(), ...);
    try {
        const ResultRow row = ResultRow::view(connection, kind, key);
        if (!row.found())
            return false;
        write(row);
        return true;
    } catch (const platform::Error &) {
        (platform::Forms::unload<Windows>(), ...);
        throw;
    }
}

} // namespace exam
