#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace db { class Connection; }

namespace app {

// The hospital-information row as start-up reads it, with the server's date.
struct HospitalInfo
{
    QString name;        // Company
    QString address;     // Address1
    QDateTime serverDate;
    QString mtsServer;   // MTSServerName
    // What could not be read; empty when all is well.
    QStringList problems;

    // Reads the first row; a failed statement, a missing row or a null value
    // is noted in problems and leaves the value empty (the workstation's date
    // for the server's date).
    static HospitalInfo read(db::Connection &connection);
    // The problems as one message for the user.
    QString problemMessage() const;
};

} // namespace app
