#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace server {
class EmbeddedServer;
}

namespace testsupport {

// Leaves the database of folder (made there when missing) as a workstation
// killed right after a save leaves it: the file without that save, the save
// in the log beside it (Velmora.sqlite-wal, with its index -shm).
void leaveSaveInLog(const QString &folder);
// Whether the save that leaveSaveInLog left in the log is in the database.
bool holdsLoggedSave(server::EmbeddedServer &server);

// The end of a workstation run as a child process: tells its parent on
// standard output that it is ready, then waits to be killed.
[[noreturn]] void sayReadyAndWaitToBeKilled();

// What the file at path holds; empty where it cannot be read.
QByteArray contentOf(const QString &path);

// Every entry of folder with its size and last write, to show that a start
// wrote nothing there; a folder that does not exist shows as such.
QStringList folderState(const QString &folder);

} // namespace testsupport
