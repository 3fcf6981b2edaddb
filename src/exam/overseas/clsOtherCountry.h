#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace exam {

// The record of one Other Country pre-employment examination: a text for
// every stored value, read from a saved result and written back in one call.
// One list of names drives the properties, the columns read and the save order.
class clsOtherCountry
{
public:
    // The 133 examination values in the order the save procedure takes them.
    static const QStringList &SavedProperties();
    // What the sheet shows beyond them, saved beside them by a statement of its own.
    static const QStringList &ExtraProperties();
    // Every property: the display names, the saved values, then the extras.
    static const QStringList &Properties();

    // Store and fetch by property name; an unknown name is a programming fault.
    QString value(const QString &property) const;
    void setValue(const QString &property, const QString &text);

    // Reads the saved result by its ID number; false (the examination values
    // emptied, the patient's names kept) when there is none.
    bool Search_Data(const QString &strIDnum);
    // Replaces the patient's three names with those kept under the hospital number.
    void SearchPatientInfo(const QString &strHospNum);
    // Writes the 133 values and the extras, whole or not at all; a failure
    // is reported ("ERROR : ...") and answers false.
    bool Save_Data() const;
    // The statement of the 133 values.
    QString SaveStatementText() const;
    // The statement of the extras, after it.
    QString SaveExtrasText() const;

private:
    QHash<QString, QString> m_values;
};

// The program's one Other Country record, created on first use.
clsOtherCountry &OtherCountryRecord();

} // namespace exam
