#pragma once

#include "codesearch/CodeRecords.h"
#include "db/Connection.h"

#include <QString>

namespace codesearch {

// The suite's code-search component: pick lists of reference records and
// look-up of a record by its code.
//
// SearchListing(text, kind): an empty text shows the kind's pick list and
// answers whether the user chose a record; a code answers whether it exists.
// Either way a true answer leaves the record in the kind's record member,
// readable until the next look-up of that kind.
//
// Kinds: 0 address, 1 doctor, 3 company, 7 nationality, 9 service, and the
// items of the revenue centres 12 AU, 14 CT, 17 HS, 18 LB, 20 NU, 23 PT,
// 25 PA, 27 US, 29 XR, 21 the centre in OtherSectionID.
class clsCodeSearch
{
public:
    enum Kind {
        Address = 0,
        Doctor = 1,
        Company = 3,
        Nationality = 7,
        Service = 9,
        AudioExam = 12,
        CTExam = 14,
        HSExam = 17,
        LabExam = 18,
        NuclearExam = 20,
        OtherRevenue = 21,
        PTExam = 23,
        RTSExam = 25,
        UltraSound = 27,
        XRayExam = 29,
    };

    void setMTS_Server(const QString &server) { m_mtsServer = server; }
    void setSearchMode(bool mode) { m_searchMode = mode; }
    void Initialize_Classes();
    void setConnection(db::Connection *connection) { m_connection = connection; }
    void setCompanyName(const QString &name) { m_companyName = name; }
    QString CompanyName() const { return m_companyName; }
    // The revenue centre whose items kind 21 lists.
    void setOtherSectionID(const QString &revenueId) { m_otherSectionID = revenueId; }
    QString OtherSectionID() const { return m_otherSectionID; }

    // Throws std::invalid_argument for a kind not listed above, db::Error
    // when the database fails.
    bool SearchListing(const QString &text, int kind);

    records::AddressRecord AddressRecord;
    records::DoctorRecord DoctorRecord;
    records::CompanyRecord CompanyRecord;
    records::NationalityRecord NationalityRecord;
    records::ServiceRecord ServiceRecord;
    records::AudioExamRecord AudioExamRecord;
    records::CTExamRecord CTExamRecord;
    records::HSExamRecord HSExamRecord;
    records::LABExamRecord LABExamRecord;
    records::NuclearExamRecord NuclearExamRecord;
    records::OtherRevenueRecord OtherRevenueRecord;
    records::PTExamRecord PTExamRecord;
    records::RTSExamRecord RTSExamRecord;
    records::UltraSoundRecord UltraSoundRecord;
    records::XRayExamRecord XRayExamRecord;

private:
    struct Listing;
    struct ExamFields;

    Listing listing(int kind) const;
    ExamFields examFields(int kind);
    void clearRecord(int kind);
    void fillRecord(int kind, const db::Recordset &row);
    db::Connection &connection() const;

    QString m_mtsServer;
    bool m_searchMode = false;
    db::Connection *m_connection = nullptr;
    QString m_companyName;
    QString m_otherSectionID;
};

} // namespace codesearch
