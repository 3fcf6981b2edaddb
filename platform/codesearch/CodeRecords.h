#pragma once

#include <QString>

// The records that the code search fills, one per pick-list kind. Texts come
// back as stored; a rate is a number (write it into a cell with vb::CStr).
namespace codesearch::records {

struct AddressRecord { QString ResultCode; QString Town; QString Province; };
struct DoctorRecord { QString ResultCode; QString LastName; QString FirstName; QString MiddleName; };
struct CompanyRecord { QString ResultCode; QString CompanyName; QString AccountNumber; QString Class; };
struct NationalityRecord { QString ResultCode; QString Nationality; };
struct ServiceRecord { QString ResultCode; QString Service; };

struct AudioExamRecord { QString ResultCode; QString AudioExam; double RateF = 0; };
struct CTExamRecord { QString ResultCode; QString CTExam; double RateF = 0; };
struct HSExamRecord { QString ResultCode; QString HSExam; double RateF = 0; };
struct LABExamRecord { QString ResultCode; QString LabExam; double RateF = 0; };
struct NuclearExamRecord { QString ResultCode; QString NuclearExam; double RateF = 0; };
struct OtherRevenueRecord { QString ResultCode; QString OtherRevenue; double RateF = 0; };
struct PTExamRecord { QString ResultCode; QString PTExam; double RateF = 0; };
struct RTSExamRecord { QString ResultCode; QString RTSExam; double RateF = 0; };
struct UltraSoundRecord { QString ResultCode; QString UltraExam; double RateF = 0; };
struct XRayExamRecord { QString ResultCode; QString XrayExam; double RateF = 0; };

} // namespace codesearch::records
