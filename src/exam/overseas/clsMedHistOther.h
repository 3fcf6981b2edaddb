#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace exam {

// The record of one person's Other Country medical history: the hospital
// number, the names and 36 answers, each a text kept as given. One list of
// names drives the properties, the columns read and the save order.
class clsMedHistOther
{
public:
    // The 40 properties in the order the save procedure takes them.
    static const QStringList &Properties();

    // Store and fetch by property name; an unknown name is a programming fault.
    QString value(const QString &property) const;
    void setValue(const QString &property, const QString &text);

    // Reads the stored history of the hospital number (untrimmed); false, with
    // every property emptied, when there is none. Database errors reach the caller.
    bool Search_Data(const QString &strHospNum);
    // Writes the 40 values; a failure is reported ("ERROR : ...") and answers false.
    bool Save_Data() const;
    // The statement Save_Data sends.
    QString SaveStatementText() const;

private:
    QHash<QString, QString> m_values;
};

// The program's one Other Country medical-history record, created on first use.
clsMedHistOther &OtherMedHistRecord();

} // namespace exam
