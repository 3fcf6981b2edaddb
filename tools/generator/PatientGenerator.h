#pragma once

#include <QString>
#include <QtGlobal>

namespace tools {

// Fills the master patient index and the out-patient visits of a database
// folder with synthetic patients, for trying the program and its searches at
// the size of a real hospital.
struct GeneratorOptions
{
    QString folder;
    qint64 patients = 1000000;
    quint64 seed = 20240506;
    // Share of patients who come a second time.
    double returningShare = 0.2;
};

struct GeneratorResult
{
    qint64 patients = 0;
    qint64 visits = 0;
    QString firstHospNum;
    QString lastHospNum;
    double seconds = 0;
};

// Creates the databases where needed, then adds the patients after those
// already there (numbers continue from the number counters) in one
// transaction. Throws db::Error when the folder cannot be written.
GeneratorResult populate(const GeneratorOptions &options);

} // namespace tools
