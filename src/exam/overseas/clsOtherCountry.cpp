/*
 * Holds one Other Country examination as name-to-text pairs and moves it between memory and the
 * database. The name lists built here decide everything. SavedProperties gives the 133 columns
 * read from the saved result and the argument order of the save procedure. Extras go through a
 * second pair of procedures keyed by the ID number. The display names come from the result row and
 * the patient lookup. Search_Data reads the result, then its extras, then the names under the
 * hospital number it just read. Save_Data sends both statements inside one transaction.
 */
#include "exam/overseas/clsOtherCountry.h"

#include "controls/MsgBox.h"
#include "db/Connection.h"
#include "db/Quote.h"
#include "db/Statement.h"
#include "exam/ResultRow.h"
#include "globals/Globals.h"
#include "runtime/Error.h"

namespace exam {

namespace {

// Counting starts at 1, so numbered("PE", 3) gives PE1, PE2, PE3.
QStringList numbered(const QString &stem, int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << stem + QString::number(i);
    return names;
}

QStringList buildSaved()
{
    QStringList names{
        "HospNum", "IDNum", "ControlNum", "AccountNum", "Employer", "Telephone", "CivilStatus", "Age", "PassportNum",
        "Height", "Weight", "BP", "Pulse", "Respiration", "BodyBuilt", "VisualAcuity", "FarVisionOD1",
        "FarVisionOD2", "FarVisionOS1", "FarVisionOS2", "NearVisionOD1", "NearVisionOD2", "NearVisionOS1",
        "NearVisionOS2", "ColorVision1", "ColorVision2", "Hearing1", "Hearing2"};
    names << numbered(QStringLiteral("PE"), 23) << numbered(QStringLiteral("PEFindings"), 23);
    // The teeth are named one jaw quarter at a time, UpperR1 to UpperR8 and then UpperL1 onward,
    // 32 names in all. This order is part of the save procedure's argument order.
    for (const char *jaw : {"UpperR", "UpperL", "LowerR", "LowerL"})
        names << numbered(QLatin1String(jaw), 8);
    // Together with the 28 names above and the 46 PE names, these 27 bring the total to 133.
    names << QStringList{"XrayChest", "ChestNormal", "ChestFindings", "ECGNormal", "ECGFindings", "UrineNormal",
                         "UnrineFindings", "CBCNormal", "CBCFindings", "BloodType", "Fecalysis",
                         "FecalysisFindings", "HIV", "HIVFindings1", "HIVFindings2", "Syphilis",
                         "SyphilisFindings", "Hepatitis", "HepatitisFindings", "Malaria", "PsychologicalTest",
                         "OtherExams", "Remarks", "Recommendations", "Examiner", "DeptHead", "ResultDate"};
    return names;
}

const QStringList DisplayNames{"DeptHeadName", "ExaminerName", "MiddleName", "FirstName", "LastName"};
const QStringList Extras{"AudioUncorrected", "AudioCorrected", "Speech", "PERemarks"};

} // namespace

const QStringList &clsOtherCountry::SavedProperties()
{
    static const QStringList names = buildSaved();
    return names;
}

const QStringList &clsOtherCountry::ExtraProperties()
{
    return Extras;
}

const QStringList &clsOtherCountry::Properties()
{
    static const QStringList names = DisplayNames + SavedProperties() + Extras;
    return names;
}

QString clsOtherCountry::value(const QString &property) const
{
    Q_ASSERT_X(Properties().contains(property), "clsOtherCountry", qPrintable(property));
    return m_values.value(property);
}

void clsOtherCountry::setValue(const QString &property, const QString &text)
{
    Q_ASSERT_X(Properties().contains(property), "clsOtherCountry", qPrintable(property));
    m_values.insert(property, text);
}

bool clsOtherCountry::Search_Data(const QString &strIDnum)
{
    const ResultRow row = ResultRow::view(Globals::connection(), QStringLiteral("6"), strIDnum);
    // The two doctor names are read from the result row but are not in SavedProperties, so
    // SaveStatementText never sends them.
    const QStringList read = SavedProperties() + QStringList{"ExaminerName", "DeptHeadName"};
    if (!row.found()) {
        // The extras are emptied here as well, because no extras query is made when there is no
        // result.
        for (const QString &name : read + Extras)
            setValue(name, QString());
        return false;
    }
    for (const QString &name : read)
        setValue(name, row.text(name));
    const ResultRow extras(Globals::connection().open(
        db::statement(QStringLiteral("QUINSET..spQns_ViewOtherCountryExtras %1"), strIDnum)));
    // A result with no extras row empties the extras instead of keeping earlier values.
    for (const QString &name : Extras)
        setValue(name, extras.found() ? extras.text(name) : QString());
    // This runs last and uses the hospital number just read, so the three names follow the loaded
    // result.
    SearchPatientInfo(row.text(QStringLiteral("HospNum")));
    return true;
}

void clsOtherCountry::SearchPatientInfo(const QString &strHospNum)
{
    const ResultRow row(
        Globals::connection().open(db::statement(QStringLiteral("Quinset..spQns_SearchPatientsInfo %1"), strHospNum)));
    // With no patient row, all three names are set to empty.
    for (const char *name : {"LastName", "MiddleName", "FirstName"})
        setValue(QLatin1String(name), row.found() ? row.text(QLatin1String(name)) : QString());
}

QString clsOtherCountry::SaveStatementText() const
{
    QStringList quoted;
    for (const QString &name : SavedProperties())
        quoted << db::quoted(value(name));
    return QStringLiteral("QuinSet..spQns_SavePEOtherCountry ") + quoted.join(QLatin1Char(','));
}

QString clsOtherCountry::SaveExtrasText() const
{
    // The extras statement begins with IDNum as the record currently holds it, followed by the
    // four extras in Extras order, each quoted.
    QStringList values{value(QStringLiteral("IDNum"))};
    for (const QString &name : Extras)
        values << value(name);
    QStringList quoted;
    for (const QString &v : values)
        quoted << db::quoted(v);
    return QStringLiteral("QUINSET..spQns_SaveOtherCountryExtras ") + quoted.join(QLatin1Char(','));
}

bool clsOtherCountry::Save_Data() const
{
    try {
        db::Connection &connection = Globals::connection();
        // An exception from either execute skips commit. The transaction then ends uncommitted
        // when it goes out of scope, and the catch reports the error and answers false.
        db::Transaction transaction(connection);
        connection.execute(SaveStatementText());
        connection.execute(SaveExtrasText());
        transaction.commit();
        return true;
    } catch (const platform::Error &e) {
        platform::MsgBox(QStringLiteral("ERROR : ") + e.description(), platform::vbCritical | platform::vbInformation,
                         QStringLiteral("Message"));
        return false;
    }
}

clsOtherCountry &OtherCountryRecord()
{
    static clsOtherCountry record;
    return record;
}

} // namespace exam
