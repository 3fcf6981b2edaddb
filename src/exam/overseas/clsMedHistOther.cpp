/*
 * Keeps one person's Other Country medical history as name-to-text pairs and moves it between the
 * database and memory. Search_Data reads the history table's row for a hospital number into every
 * property. Save_Data sends every property, quoted, as the arguments of the save procedure.
 * Properties() fixes both the column names read and the argument order, so adding a name also
 * changes the statement. OtherMedHistRecord hands out one shared record.
 */
#include "exam/overseas/clsMedHistOther.h"

#include "controls/MsgBox.h"
#include "db/Connection.h"
#include "db/Quote.h"
#include "db/Statement.h"
#include "exam/ResultRow.h"
#include "globals/Globals.h"
#include "runtime/Error.h"

namespace exam {

const QStringList &clsMedHistOther::Properties()
{
    static const QStringList names{
        "HospNum",   "LastName",   "FirstName", "MiddleName",  "Nose",     "Ear",        "Asthma",
        "Tuberculosis", "Lung",    "HighBlood", "Heart",       "Rheumatic", "Diabetes",  "Endoctrine",
        "Cancer",    "Mental",     "Hear",      "Hernia",      "Rheumatism", "Typhoid",  "Trachoma",
        "Stomach",   "Liver",      "Kidney",    "STD",         "Generic",  "Operations", "Tropical",
        "Chronic",   "Fainting",   "Frequent",  "Dizziness",   "Dengue",   "Malaria",    "MalariaType",
        "DengueFever", "VirusName", "VirusType", "Pregnant",   "PrevPregnancy"};
    return names;
}

QString clsMedHistOther::value(const QString &property) const
{
    // The assert only acts in debug builds. In a release build an unknown name simply reads as an
    // empty text.
    Q_ASSERT_X(Properties().contains(property), "clsMedHistOther", qPrintable(property));
    return m_values.value(property);
}

void clsMedHistOther::setValue(const QString &property, const QString &text)
{
    Q_ASSERT_X(Properties().contains(property), "clsMedHistOther", qPrintable(property));
    m_values.insert(property, text);
}

bool clsMedHistOther::Search_Data(const QString &strHospNum)
{
    const ResultRow row(Globals::connection().open(
        db::statement(QStringLiteral("Select * from Quinset..tbQuinsetOtherMedHistory Where Hospnum = %1"), strHospNum)));
    for (const QString &name : Properties())
        setValue(name, row.found() ? row.text(name) : QString());
    return row.found();
}

QString clsMedHistOther::SaveStatementText() const
{
    QStringList quoted;
    for (const QString &name : Properties())
        quoted << db::quoted(value(name));
    // The values are joined with commas after the procedure name, one quoted argument per
    // property, in Properties() order.
    return QStringLiteral("QuinSet..spQns_SaveMedHistOtherCountry ") + quoted.join(QLatin1Char(','));
}

bool clsMedHistOther::Save_Data() const
{
    try {
        Globals::connection().execute(SaveStatementText());
        return true;
    } catch (const platform::Error &e) {
        platform::MsgBox(QStringLiteral("ERROR : ") + e.description(), platform::vbCritical | platform::vbInformation,
                         QStringLiteral("Message"));
        return false;
    }
}

clsMedHistOther &OtherMedHistRecord()
{
    static clsMedHistOther record;
    return record;
}

} // namespace exam
