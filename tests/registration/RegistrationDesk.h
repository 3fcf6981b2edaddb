#pragma once

#include "codesearch/clsCodeSearch.h"
#include "controls/Form.h"
#include "controls/ScriptHost.h"
#include "globals/Globals.h"
#include "registration/frmRegistration.h"
#include "support/Desk.h"
#include "support/Fixture.h"

#include <QTest>

namespace registrationtest {

// What start-up gives the registration windows: the script host and the
// code search on the fixture's recording connection. The windows go first
// when it ends.
struct Desk
{
    explicit Desk(testsupport::Fixture &fx) { testsupport::startComponents(fx); }
    ~Desk()
    {
        platform::Forms::unloadAll();
        testsupport::settle();
        delete Globals::CodeSearch;
        Globals::CodeSearch = nullptr;
        delete Globals::ScriptHost;
        Globals::ScriptHost = nullptr;
    }
    Desk(const Desk &) = delete;
    Desk &operator=(const Desk &) = delete;
};

// The registration window given its mode, as an opener does before loading it.
inline frmRegistration &prepareRegistration(const QString &formType, const QString &hospNum,
                                            const QString &admissionNumber = QStringLiteral("(TO BE GENERATED)"))
{
    auto &f = platform::Forms::instance<frmRegistration>();
    f.setFormType(formType);
    f.setHospNum(hospNum);
    f.setAdmissionNumber(admissionNumber);
    return f;
}

// The registration window loaded in a mode and shown (not modally), active.
inline frmRegistration &openRegistration(const QString &formType, const QString &hospNum,
                                         const QString &admissionNumber = QStringLiteral("(TO BE GENERATED)"))
{
    auto &f = prepareRegistration(formType, hospNum, admissionNumber);
    f.load();
    f.show();
    if (!QTest::qWaitForWindowActive(&f))
        qWarning("the registration window did not become active");
    return f;
}

// A visit of a sample patient admitted days ago (0 today), with its fields.
inline void addVisit(testsupport::Fixture &fx, const QString &idNum, const QString &hospNum, int daysAgo,
                     const QString &status = QString())
{
    fx.query(QStringLiteral("INSERT INTO Patient_Data.tbOutpatient (IDNum, HospNum, AdmDate, AccountNum, Remarks, "
                            "ServiceID1, ServiceID2, DoctorID1, DoctorID2, HospPlan, ConsultationType, Weight, "
                            "Temperature, BloodPressure, BloodType, VisitType, PackageID, OPDStatus, GuarantorName, "
                            "GuarantorTelNum, GuarantorEmployer, InformantName, InformantRelation, InformantTelNum) "
                            "VALUES (?, ?, datetime('now', 'localtime', ?), 'C2', 'FOLLOW-UP', '04', '99', '1001', "
                            "'1007', 'C', 'W', '55', '36.8', '110/70', 'O+', 'O', '03', ?, 'ROSA', 'EMPLOYER BOX', "
                            "'TEL BOX', 'PEDRO', 'FATHER', '0917')"),
             {idNum, hospNum, QStringLiteral("-%1 days").arg(daysAgo), status});
}

} // namespace registrationtest
