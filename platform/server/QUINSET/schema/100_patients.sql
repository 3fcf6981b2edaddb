-- The system's own patient records, apart from the hospital's master index.
-- CivilStatus: '1' single, '2' married, '3' separated, '4' widow/er.
CREATE TABLE IF NOT EXISTS tbQuinsetPatient (
    PatientID INTEGER PRIMARY KEY AUTOINCREMENT,
    LastName VARCHAR(50) NOT NULL
        CONSTRAINT "tbQuinsetPatient.LastName longer than 50" CHECK (length(LastName) <= 50),
    FirstName VARCHAR(50) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetPatient.FirstName longer than 50" CHECK (length(FirstName) <= 50),
    MiddleName VARCHAR(50) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetPatient.MiddleName longer than 50" CHECK (length(MiddleName) <= 50),
    CompanyCode VARCHAR(15) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetPatient.CompanyCode longer than 15" CHECK (length(CompanyCode) <= 15),
    Street VARCHAR(100) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetPatient.Street longer than 100" CHECK (length(Street) <= 100),
    Barangay VARCHAR(50) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetPatient.Barangay longer than 50" CHECK (length(Barangay) <= 50),
    ZipCode VARCHAR(10) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetPatient.ZipCode longer than 10" CHECK (length(ZipCode) <= 10),
    Sex CHAR(1) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetPatient.Sex not M or F" CHECK (Sex IN ('M', 'F', '')),
    Birthdate DATE
        CONSTRAINT "tbQuinsetPatient.Birthdate not an ISO date" CHECK (Birthdate IS NULL OR date(Birthdate) IS substr(Birthdate, 1, 10)),
    CivilStatus VARCHAR(1) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetPatient.CivilStatus longer than 1" CHECK (length(CivilStatus) <= 1),
    WorkStat VARCHAR(50) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetPatient.WorkStat longer than 50" CHECK (length(WorkStat) <= 50),
    Age INTEGER 
        CONSTRAINT "tbQuinsetPatient.Age not a number of years" CHECK (Age IS NULL OR Age BETWEEN 0 AND 150),
    TelNumber VARCHAR(50) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetPatient.TelNumber longer than 50" CHECK (length(TelNumber) <= 50),
    SSS VARCHAR(20) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetPatient.SSS longer than 20" CHECK (length(SSS) <= 20),
    NationalityID VARCHAR(10) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetPatient.NationalityID longer than 10" CHECK (length(NationalityID) <= 10),
    Spouse VARCHAR(100) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetPatient.Spouse longer than 100" CHECK (length(Spouse) <= 100),
    Father VARCHAR(100) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetPatient.Father longer than 100" CHECK (length(Father) <= 100),
    Mother VARCHAR(100) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetPatient.Mother longer than 100" CHECK (length(Mother) <= 100),
    DateCreated DATETIME NOT NULL DEFAULT (datetime('now', 'localtime'))
        CONSTRAINT "tbQuinsetPatient.DateCreated not an ISO date and time" CHECK (datetime(DateCreated) IS substr(DateCreated, 1, 19))
);
CREATE INDEX IF NOT EXISTS ixQuinsetPatientName ON tbQuinsetPatient (LastName, FirstName, MiddleName);
