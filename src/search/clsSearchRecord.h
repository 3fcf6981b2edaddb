#pragma once

#include "db/Recordset.h"

#include <QString>

// One patient's examination request as a record: a text per stored column,
// an amount, and the methods that list, load and save it through the
// server's procedures. Every failure of a method reaches the caller as the
// application error 9999 with the method's source text.
class clsSearchRecord
{
public:
#define SEARCH_RECORD_TEXT(Name)                                                                                \
    QString Name() const { return m_##Name; }                                                                   \
    void set##Name(const QString &value) { m_##Name = value; }

    SEARCH_RECORD_TEXT(ControlNum)
    SEARCH_RECORD_TEXT(Transdate)
    SEARCH_RECORD_TEXT(OPDDate)
    SEARCH_RECORD_TEXT(Birthdate)
    SEARCH_RECORD_TEXT(ItemDesc)
    SEARCH_RECORD_TEXT(ItemCode)
    SEARCH_RECORD_TEXT(RefNum)
    SEARCH_RECORD_TEXT(RecStatus)
    SEARCH_RECORD_TEXT(ReqStatus)
    SEARCH_RECORD_TEXT(RequestDoctor)
    SEARCH_RECORD_TEXT(TransNum)
    SEARCH_RECORD_TEXT(OPDNum)
    SEARCH_RECORD_TEXT(RequestNum)
    SEARCH_RECORD_TEXT(CompanyCode)
    SEARCH_RECORD_TEXT(SSS)
    SEARCH_RECORD_TEXT(WorkStatus)
    SEARCH_RECORD_TEXT(Mother)
    SEARCH_RECORD_TEXT(Father)
    SEARCH_RECORD_TEXT(Spouse)
    SEARCH_RECORD_TEXT(TelNumber)
    SEARCH_RECORD_TEXT(Nationality)
    SEARCH_RECORD_TEXT(Town)
    SEARCH_RECORD_TEXT(Barangay)
    SEARCH_RECORD_TEXT(Street)
    SEARCH_RECORD_TEXT(Age)
    SEARCH_RECORD_TEXT(CivilStatus)
    SEARCH_RECORD_TEXT(Sex)
    SEARCH_RECORD_TEXT(MiddleName)
    SEARCH_RECORD_TEXT(FirstName)
    SEARCH_RECORD_TEXT(LastName)
    SEARCH_RECORD_TEXT(IDNum)
    SEARCH_RECORD_TEXT(HospNum)
#undef SEARCH_RECORD_TEXT

    // Stored as a whole number from -32768 to 32767, rounded half to even;
    // a number outside raises the overflow error and keeps the old value.
    double Amount() const { return m_Amount; }
    void setAmount(double value);

    // The requests of the patients with LastName, left in the record set.
    void RequestList();
    // Loads the newest record of HospNum; without one every property stays.
    void SearchRecord();
    void AddNew();
    void Update() {}

    // The statement AddNew runs.
    QString saveStatement() const;
    const db::Recordset &rows() const { return m_rows; }

private:
    // The previous rows are released first, so that the methods can be called again.
    void open(const QString &statement);
    void copyFirstRow();

    QString m_ControlNum, m_Transdate, m_OPDDate, m_Birthdate, m_ItemDesc, m_ItemCode, m_RefNum, m_RecStatus,
        m_ReqStatus, m_RequestDoctor, m_TransNum, m_OPDNum, m_RequestNum, m_CompanyCode, m_SSS, m_WorkStatus,
        m_Mother, m_Father, m_Spouse, m_TelNumber, m_Nationality, m_Town, m_Barangay, m_Street, m_Age,
        m_CivilStatus, m_Sex, m_MiddleName, m_FirstName, m_LastName, m_IDNum, m_HospNum;
    qint16 m_Amount = 0;
    db::Recordset m_rows;
};
