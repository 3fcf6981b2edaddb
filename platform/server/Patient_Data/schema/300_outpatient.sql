-- Out-patient visits. IDNum is the OPD number followed by "B".
-- PatientType: 'O' out-patient, 'I' in-patient; VisitType: 'N' first visit,
-- 'O' returning patient, as the registration sends it. OPDStatus 'R' marks a
-- revoked visit.
CREATE TABLE IF NOT EXISTS tbOutpatient (
    IDNum VARCHAR(11) PRIMARY KEY NOT NULL
        CONSTRAINT "tbOutpatient.IDNum longer than 11" CHECK (length(IDNum) <= 11),
    HospNum VARCHAR(8) NOT NULL REFERENCES tbMaster (HospNum)
        CONSTRAINT "tbOutpatient.HospNum longer than 8" CHECK (length(HospNum) <= 8),
    AdmDate DATETIME NOT NULL
        CONSTRAINT "tbOutpatient.AdmDate not an ISO date and time" CHECK (datetime(AdmDate) IS substr(AdmDate, 1, 19)),
    AccountNum VARCHAR(15) NOT NULL DEFAULT ''
        CONSTRAINT "tbOutpatient.AccountNum longer than 15" CHECK (length(AccountNum) <= 15),
    Remarks VARCHAR(100) NOT NULL DEFAULT ''
        CONSTRAINT "tbOutpatient.Remarks longer than 100" CHECK (length(Remarks) <= 100),
    ServiceID1 VARCHAR(15) NOT NULL DEFAULT ''
        CONSTRAINT "tbOutpatient.ServiceID1 longer than 15" CHECK (length(ServiceID1) <= 15),
    ServiceID2 VARCHAR(15) NOT NULL DEFAULT ''
        CONSTRAINT "tbOutpatient.ServiceID2 longer than 15" CHECK (length(ServiceID2) <= 15),
    ServiceID3 VARCHAR(15) NOT NULL DEFAULT ''
        CONSTRAINT "tbOutpatient.ServiceID3 longer than 15" CHECK (length(ServiceID3) <= 15),
    ServiceID4 VARCHAR(15) NOT NULL DEFAULT ''
        CONSTRAINT "tbOutpatient.ServiceID4 longer than 15" CHECK (length(ServiceID4) <= 15),
    ServiceID5 VARCHAR(15) NOT NULL DEFAULT ''
        CONSTRAINT "tbOutpatient.ServiceID5 longer than 15" CHECK (length(ServiceID5) <= 15),
    DoctorID1 VARCHAR(15) NOT NULL DEFAULT ''
        CONSTRAINT "tbOutpatient.DoctorID1 longer than 15" CHECK (length(DoctorID1) <= 15),
    DoctorID2 VARCHAR(15) NOT NULL DEFAULT ''
        CONSTRAINT "tbOutpatient.DoctorID2 longer than 15" CHECK (length(DoctorID2) <= 15),
    HospPlan VARCHAR(1) NOT NULL DEFAULT 'P'
        CONSTRAINT "tbOutpatient.HospPlan longer than 1" CHECK (length(HospPlan) <= 1),
    ConsultationType VARCHAR(1) NOT NULL DEFAULT ''
        CONSTRAINT "tbOutpatient.ConsultationType longer than 1" CHECK (length(ConsultationType) <= 1),
    Weight VARCHAR(10) NOT NULL DEFAULT ''
        CONSTRAINT "tbOutpatient.Weight longer than 10" CHECK (length(Weight) <= 10),
    Temperature VARCHAR(10) NOT NULL DEFAULT ''
        CONSTRAINT "tbOutpatient.Temperature longer than 10" CHECK (length(Temperature) <= 10),
    BloodPressure VARCHAR(15) NOT NULL DEFAULT ''
        CONSTRAINT "tbOutpatient.BloodPressure longer than 15" CHECK (length(BloodPressure) <= 15),
    BloodType VARCHAR(5) NOT NULL DEFAULT ''
        CONSTRAINT "tbOutpatient.BloodType longer than 5" CHECK (length(BloodType) <= 5),
    PatientType CHAR(1) NOT NULL DEFAULT 'O'
        CONSTRAINT "tbOutpatient.PatientType not O or I" CHECK (PatientType IN ('O', 'I')),
    VisitType VARCHAR(1) NOT NULL DEFAULT ''
        CONSTRAINT "tbOutpatient.VisitType longer than 1" CHECK (length(VisitType) <= 1),
    UserID VARCHAR(20) NOT NULL DEFAULT ''
        CONSTRAINT "tbOutpatient.UserID longer than 20" CHECK (length(UserID) <= 20),
    PackageID VARCHAR(10) NOT NULL DEFAULT ''
        CONSTRAINT "tbOutpatient.PackageID longer than 10" CHECK (length(PackageID) <= 10),
    OPDStatus VARCHAR(1) NOT NULL DEFAULT ''
        CONSTRAINT "tbOutpatient.OPDStatus longer than 1" CHECK (length(OPDStatus) <= 1),
    InformantName VARCHAR(100) NOT NULL DEFAULT ''
        CONSTRAINT "tbOutpatient.InformantName longer than 100" CHECK (length(InformantName) <= 100),
    InformantAddress VARCHAR(150) NOT NULL DEFAULT ''
        CONSTRAINT "tbOutpatient.InformantAddress longer than 150" CHECK (length(InformantAddress) <= 150),
    InformantRelation VARCHAR(50) NOT NULL DEFAULT ''
        CONSTRAINT "tbOutpatient.InformantRelation longer than 50" CHECK (length(InformantRelation) <= 50),
    InformantTelNum VARCHAR(50) NOT NULL DEFAULT ''
        CONSTRAINT "tbOutpatient.InformantTelNum longer than 50" CHECK (length(InformantTelNum) <= 50),
    GuarantorName VARCHAR(100) NOT NULL DEFAULT ''
        CONSTRAINT "tbOutpatient.GuarantorName longer than 100" CHECK (length(GuarantorName) <= 100),
    GuarantorAddress VARCHAR(150) NOT NULL DEFAULT ''
        CONSTRAINT "tbOutpatient.GuarantorAddress longer than 150" CHECK (length(GuarantorAddress) <= 150),
    GuarantorTelNum VARCHAR(50) NOT NULL DEFAULT ''
        CONSTRAINT "tbOutpatient.GuarantorTelNum longer than 50" CHECK (length(GuarantorTelNum) <= 50),
    GuarantorEmployer VARCHAR(100) NOT NULL DEFAULT ''
        CONSTRAINT "tbOutpatient.GuarantorEmployer longer than 100" CHECK (length(GuarantorEmployer) <= 100),
    GuarantorEmployerAddress VARCHAR(150) NOT NULL DEFAULT ''
        CONSTRAINT "tbOutpatient.GuarantorEmployerAddress longer than 150" CHECK (length(GuarantorEmployerAddress) <= 150),
    DateUpdated DATETIME
        CONSTRAINT "tbOutpatient.DateUpdated not an ISO date" CHECK (DateUpdated IS NULL OR date(DateUpdated) IS substr(DateUpdated, 1, 10))
);
CREATE INDEX IF NOT EXISTS ixOutpatientHospNum ON tbOutpatient (HospNum, AdmDate);
CREATE INDEX IF NOT EXISTS ixOutpatientAdmDate ON tbOutpatient (AdmDate);
CREATE INDEX IF NOT EXISTS ixOutpatientAccount ON tbOutpatient (AccountNum, AdmDate);
