// Fills a database folder with synthetic patients and visits:
//     populate_database [--patients N] [--seed S] <folder>
#include "db/Error.h"
#include "generator/PatientGenerator.h"

#include <QCoreApplication>
#include <QCommandLineParser>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Adds synthetic patients and their visits to a database folder."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("patients"), QStringLiteral("How many patients to add (1000000)."), QStringLiteral("N"),
                      QStringLiteral("1000000")});
    parser.addOption({QStringLiteral("seed"), QStringLiteral("Seed of the random draws."), QStringLiteral("S"),
                      QStringLiteral("20240506")});
    parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("The database folder (created where needed)."));
    parser.process(app);
    // showHelp prints the usage and ends the program with exit code 2 whenever there is not
    // exactly one folder argument, so populate is never reached without a folder.
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);

    tools::GeneratorOptions options;
    options.folder = parser.positionalArguments().constFirst();
    bool ok = false;
    // When --patients is absent, value() returns the option's default text "1000000"; toLongLong
    // sets ok to false for text such as "1e6" or "abc".
    options.patients = parser.value(QStringLiteral("patients")).toLongLong(&ok);
    // Zero is accepted and adds no patients; negative or non-numeric counts exit with code 2, the
    // same code as bad usage.
    if (!ok || options.patients < 0) {
        std::fprintf(stderr, "The number of patients must be a whole number of at least 0.\n");
        return 2;
    }
    options.seed = parser.value(QStringLiteral("seed")).toULongLong(&ok);
    if (!ok) {
        std::fprintf(stderr, "The seed must be a whole number.\n");
        return 2;
    }
    try {
        const tools::GeneratorResult result = tools::populate(options);
        // The casts to long long make the arguments match %lld whatever width qint64 has on the
        // platform.
        std::printf("Added %lld patients (%s to %s) and %lld visits to %s in %.1f s.\n",
                    static_cast<long long>(result.patients), qPrintable(result.firstHospNum),
                    qPrintable(result.lastHospNum), static_cast<long long>(result.visits),
                    qPrintable(options.folder), result.seconds);
    } catch (const db::Error &e) {
        // Only db::Error is caught and turned into exit code 1; any other exception leaves main
        // uncaught.
        std::fprintf(stderr, "%s\n", qPrintable(e.description()));
        return 1;
    }
    return 0;
}
