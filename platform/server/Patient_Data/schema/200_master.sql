-- The hospital's master patient index: one row per patient.
-- Names are kept in capitals, so the name indexes serve prefix searches as
-- ranges (LastName >= @x AND LastName < @x || char(0x10FFFF)).
-- CivilStatus: '0' child, '1' single, '2' married, '3' widow, '4' separated,
-- '5' divorced. LastIDNum is the patient's latest visit.
CREATE TABLE IF NOT EXISTS tbMaster (
    HospNum VARCHAR(8) PRIMARY KEY NOT NULL
        CONSTRAINT "tbMaster.HospNum longer than 8" CHECK (length(HospNum) <= 8),
    LastName VARCHAR(50) NOT NULL
        CONSTRAINT "tbMaster.LastName longer than 50" CHECK (length(LastName) <= 50),
    FirstName VARCHAR(50) NOT NULL DEFAULT ''
        CONSTRAINT "tbMaster.FirstName longer than 50" CHECK (length(FirstName) <= 50),
    MiddleName VARCHAR(50) NOT NULL DEFAULT ''
        CONSTRAINT "tbMaster.MiddleName longer than 50" CHECK (length(MiddleName) <= 50),
    HouseStreet VARCHAR(100) NOT NULL DEFAULT ''
        CONSTRAINT "tbMaster.HouseStreet longer than 100" CHECK (length(HouseStreet) <= 100),
    Barangay VARCHAR(50) NOT NULL DEFAULT ''
        CONSTRAINT "tbMaster.Barangay longer than 50" CHECK (length(Barangay) <= 50),
    ZipCode VARCHAR(10) NOT NULL DEFAULT ''
        CONSTRAINT "tbMaster.ZipCode longer than 10" CHECK (length(ZipCode) <= 10),
    Sex CHAR(1) NOT NULL DEFAULT ''
        CONSTRAINT "tbMaster.Sex not M or F" CHECK (Sex IN ('M', 'F', '')),
    Birthdate DATE
        CONSTRAINT "tbMaster.Birthdate not an ISO date" CHECK (Birthdate IS NULL OR date(Birthdate) IS substr(Birthdate, 1, 10)),
    Age INTEGER 
        CONSTRAINT "tbMaster.Age not a number of years" CHECK (Age IS NULL OR Age BETWEEN 0 AND 150),
    CivilStatus VARCHAR(1) NOT NULL DEFAULT ''
        CONSTRAINT "tbMaster.CivilStatus longer than 1" CHECK (length(CivilStatus) <= 1),
    TelNum VARCHAR(50) NOT NULL DEFAULT ''
        CONSTRAINT "tbMaster.TelNum longer than 50" CHECK (length(TelNum) <= 50),
    Employer VARCHAR(100) NOT NULL DEFAULT ''
        CONSTRAINT "tbMaster.Employer longer than 100" CHECK (length(Employer) <= 100),
    EmployerAddress VARCHAR(150) NOT NULL DEFAULT ''
        CONSTRAINT "tbMaster.EmployerAddress longer than 150" CHECK (length(EmployerAddress) <= 150),
    EmployerTelNum VARCHAR(50) NOT NULL DEFAULT ''
        CONSTRAINT "tbMaster.EmployerTelNum longer than 50" CHECK (length(EmployerTelNum) <= 50),
    Occupation VARCHAR(50) NOT NULL DEFAULT ''
        CONSTRAINT "tbMaster.Occupation longer than 50" CHECK (length(Occupation) <= 50),
    SSSNum VARCHAR(20) NOT NULL DEFAULT ''
        CONSTRAINT "tbMaster.SSSNum longer than 20" CHECK (length(SSSNum) <= 20),
    NationalityID VARCHAR(10) NOT NULL DEFAULT ''
        CONSTRAINT "tbMaster.NationalityID longer than 10" CHECK (length(NationalityID) <= 10),
    GuarantorName VARCHAR(100) NOT NULL DEFAULT ''
        CONSTRAINT "tbMaster.GuarantorName longer than 100" CHECK (length(GuarantorName) <= 100),
    GuarantorAddress VARCHAR(150) NOT NULL DEFAULT ''
        CONSTRAINT "tbMaster.GuarantorAddress longer than 150" CHECK (length(GuarantorAddress) <= 150),
    GuarantorEmployer VARCHAR(100) NOT NULL DEFAULT ''
        CONSTRAINT "tbMaster.GuarantorEmployer longer than 100" CHECK (length(GuarantorEmployer) <= 100),
    GuarantorTelNum VARCHAR(50) NOT NULL DEFAULT ''
        CONSTRAINT "tbMaster.GuarantorTelNum longer than 50" CHECK (length(GuarantorTelNum) <= 50),
    GuarantorEmployerAddress VARCHAR(150) NOT NULL DEFAULT ''
        CONSTRAINT "tbMaster.GuarantorEmployerAddress longer than 150" CHECK (length(GuarantorEmployerAddress) <= 150),
    InformantName VARCHAR(100) NOT NULL DEFAULT ''
        CONSTRAINT "tbMaster.InformantName longer than 100" CHECK (length(InformantName) <= 100),
    InformantAddress VARCHAR(150) NOT NULL DEFAULT ''
        CONSTRAINT "tbMaster.InformantAddress longer than 150" CHECK (length(InformantAddress) <= 150),
    InformantRelation VARCHAR(50) NOT NULL DEFAULT ''
        CONSTRAINT "tbMaster.InformantRelation longer than 50" CHECK (length(InformantRelation) <= 50),
    InformantTelNum VARCHAR(50) NOT NULL DEFAULT ''
        CONSTRAINT "tbMaster.InformantTelNum longer than 50" CHECK (length(InformantTelNum) <= 50),
    LastIDNum VARCHAR(11) NOT NULL DEFAULT ''
        CONSTRAINT "tbMaster.LastIDNum longer than 11" CHECK (length(LastIDNum) <= 11),
    DateCreated DATETIME NOT NULL DEFAULT (datetime('now', 'localtime'))
        CONSTRAINT "tbMaster.DateCreated not an ISO date and time" CHECK (datetime(DateCreated) IS substr(DateCreated, 1, 19)),
    DateUpdated DATETIME
        CONSTRAINT "tbMaster.DateUpdated not an ISO date" CHECK (DateUpdated IS NULL OR date(DateUpdated) IS substr(DateUpdated, 1, 10))
);
CREATE INDEX IF NOT EXISTS ixMasterLastName ON tbMaster (LastName, FirstName, MiddleName);
CREATE INDEX IF NOT EXISTS ixMasterFirstName ON tbMaster (FirstName, LastName, MiddleName);
