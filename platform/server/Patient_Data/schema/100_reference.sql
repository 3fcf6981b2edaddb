-- Doctors: attending doctors, medical examiners and department heads.
CREATE TABLE IF NOT EXISTS tbDoctor (
    DoctorID VARCHAR(15) PRIMARY KEY NOT NULL
        CONSTRAINT "tbDoctor.DoctorID longer than 15" CHECK (length(DoctorID) <= 15),
    LastName VARCHAR(50) NOT NULL
        CONSTRAINT "tbDoctor.LastName longer than 50" CHECK (length(LastName) <= 50),
    FirstName VARCHAR(50) NOT NULL DEFAULT ''
        CONSTRAINT "tbDoctor.FirstName longer than 50" CHECK (length(FirstName) <= 50),
    MiddleName VARCHAR(50) NOT NULL DEFAULT ''
        CONSTRAINT "tbDoctor.MiddleName longer than 50" CHECK (length(MiddleName) <= 50),
    Specialty VARCHAR(50) NOT NULL DEFAULT ''
        CONSTRAINT "tbDoctor.Specialty longer than 50" CHECK (length(Specialty) <= 50),
    Status VARCHAR(1) NOT NULL DEFAULT 'A'
        CONSTRAINT "tbDoctor.Status longer than 1" CHECK (length(Status) <= 1)
);

-- Hospital services a visit is registered under.
CREATE TABLE IF NOT EXISTS tbService (
    ServiceID VARCHAR(15) PRIMARY KEY NOT NULL
        CONSTRAINT "tbService.ServiceID longer than 15" CHECK (length(ServiceID) <= 15),
    Service VARCHAR(100) NOT NULL
        CONSTRAINT "tbService.Service longer than 100" CHECK (length(Service) <= 100)
);

-- Towns by zip code.
CREATE TABLE IF NOT EXISTS tbAddress (
    ZipCode VARCHAR(10) PRIMARY KEY NOT NULL
        CONSTRAINT "tbAddress.ZipCode longer than 10" CHECK (length(ZipCode) <= 10),
    Town VARCHAR(50) NOT NULL
        CONSTRAINT "tbAddress.Town longer than 50" CHECK (length(Town) <= 50),
    Province VARCHAR(50) NOT NULL DEFAULT ''
        CONSTRAINT "tbAddress.Province longer than 50" CHECK (length(Province) <= 50)
);

-- Nationalities.
CREATE TABLE IF NOT EXISTS tbNationality (
    NationalityID VARCHAR(10) PRIMARY KEY NOT NULL
        CONSTRAINT "tbNationality.NationalityID longer than 10" CHECK (length(NationalityID) <= 10),
    Nationality VARCHAR(50) NOT NULL
        CONSTRAINT "tbNationality.Nationality longer than 50" CHECK (length(Nationality) <= 50)
);
CREATE INDEX IF NOT EXISTS ixDoctorName ON tbDoctor (LastName, FirstName);
CREATE INDEX IF NOT EXISTS ixServiceName ON tbService (Service);
CREATE INDEX IF NOT EXISTS ixAddressTown ON tbAddress (Town);
