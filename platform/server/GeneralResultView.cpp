/*
 * Returns a general result through one of two view procedures, chosen by the Form stored for the
 * second argument's IDNum.
 */
#include "server/GeneralResultView.h"

#include "db/Error.h"
#include "db/Statement.h"
#include "server/EmbeddedServer.h"

namespace server {

db::Recordset viewGeneralResult(EmbeddedServer &server, const QStringList &arguments)
{
    if (arguments.size() != 2) {
        throw db::Error(QStringLiteral("Procedure 'QUINSET..spQns_ViewResult' expects 2 argument(s) but was given %1.")
                            .arg(arguments.size()));
    }
    const db::Recordset form = server.query(
        QStringLiteral("SELECT Form FROM QUINSET..tbQuinsetGeneralResultForm WHERE IDNum = ?"), {arguments.at(1)});
    // A missing row or any Form other than "O" selects the general sheet; only "O" selects the
    // older examination form.
    const bool older = !form.eof() && form.field(0).toString() == QLatin1String("O");
    const QString procedure = older ? QStringLiteral("QUINSET..spQns_ViewOlderGeneralResult %1,%2")
                                    : QStringLiteral("QUINSET..spQns_ViewGeneralResult %1,%2");
    // Both arguments pass on in the order received, filling %1 and %2.
    return server.execute(db::statement(procedure, arguments.at(0), arguments.at(1)));
}

} // namespace server
