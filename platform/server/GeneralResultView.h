#pragma once

#include "db/Recordset.h"

#include <QStringList>

namespace server {

class EmbeddedServer;

// spQns_ViewResult of result kind "0": a general result is read back in the
// columns of the form that saved it last (the general sheet,
// spQns_ViewGeneralResult, or the older examination form,
// spQns_ViewOlderGeneralResult), since the two keep different columns under
// some of the same names.
db::Recordset viewGeneralResult(EmbeddedServer &server, const QStringList &arguments);

} // namespace server
