-- Request records: one patient's examination request with the patient's
-- particulars as they stood when it was made.
CREATE TABLE IF NOT EXISTS tbQuinsetRequestRecord (
    RecordID INTEGER PRIMARY KEY AUTOINCREMENT,
    HospNum VARCHAR(15) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetRequestRecord.HospNum longer than 15" CHECK (length(HospNum) <= 15),
    IDNum VARCHAR(15) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetRequestRecord.IDNum longer than 15" CHECK (length(IDNum) <= 15),
    ControlNum VARCHAR(15) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetRequestRecord.ControlNum longer than 15" CHECK (length(ControlNum) <= 15),
    LastName VARCHAR(50) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetRequestRecord.LastName longer than 50" CHECK (length(LastName) <= 50),
    FirstName VARCHAR(50) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetRequestRecord.FirstName longer than 50" CHECK (length(FirstName) <= 50),
    MiddleName VARCHAR(50)
        CONSTRAINT "tbQuinsetRequestRecord.MiddleName longer than 50" CHECK (length(MiddleName) <= 50),
    Sex VARCHAR(1)
        CONSTRAINT "tbQuinsetRequestRecord.Sex longer than 1" CHECK (length(Sex) <= 1),
    CivilStatus VARCHAR(1)
        CONSTRAINT "tbQuinsetRequestRecord.CivilStatus longer than 1" CHECK (length(CivilStatus) <= 1),
    Birthdate VARCHAR(10)
        CONSTRAINT "tbQuinsetRequestRecord.Birthdate longer than 10" CHECK (length(Birthdate) <= 10),
    Age VARCHAR(3)
        CONSTRAINT "tbQuinsetRequestRecord.Age longer than 3" CHECK (length(Age) <= 3),
    Street VARCHAR(100)
        CONSTRAINT "tbQuinsetRequestRecord.Street longer than 100" CHECK (length(Street) <= 100),
    Barangay VARCHAR(50)
        CONSTRAINT "tbQuinsetRequestRecord.Barangay longer than 50" CHECK (length(Barangay) <= 50),
    Town VARCHAR(100)
        CONSTRAINT "tbQuinsetRequestRecord.Town longer than 100" CHECK (length(Town) <= 100),
    Nationality VARCHAR(30)
        CONSTRAINT "tbQuinsetRequestRecord.Nationality longer than 30" CHECK (length(Nationality) <= 30),
    TelNumber VARCHAR(50)
        CONSTRAINT "tbQuinsetRequestRecord.TelNumber longer than 50" CHECK (length(TelNumber) <= 50),
    Spouse VARCHAR(100)
        CONSTRAINT "tbQuinsetRequestRecord.Spouse longer than 100" CHECK (length(Spouse) <= 100),
    Father VARCHAR(100)
        CONSTRAINT "tbQuinsetRequestRecord.Father longer than 100" CHECK (length(Father) <= 100),
    Mother VARCHAR(100)
        CONSTRAINT "tbQuinsetRequestRecord.Mother longer than 100" CHECK (length(Mother) <= 100),
    WorkStat VARCHAR(50)
        CONSTRAINT "tbQuinsetRequestRecord.WorkStat longer than 50" CHECK (length(WorkStat) <= 50),
    SSS VARCHAR(20)
        CONSTRAINT "tbQuinsetRequestRecord.SSS longer than 20" CHECK (length(SSS) <= 20),
    CompanyCode VARCHAR(15)
        CONSTRAINT "tbQuinsetRequestRecord.CompanyCode longer than 15" CHECK (length(CompanyCode) <= 15),
    RequestNum VARCHAR(15)
        CONSTRAINT "tbQuinsetRequestRecord.RequestNum longer than 15" CHECK (length(RequestNum) <= 15),
    OPDNum VARCHAR(15)
        CONSTRAINT "tbQuinsetRequestRecord.OPDNum longer than 15" CHECK (length(OPDNum) <= 15),
    OPDDate VARCHAR(20)
        CONSTRAINT "tbQuinsetRequestRecord.OPDDate longer than 20" CHECK (length(OPDDate) <= 20),
    TransNum VARCHAR(15)
        CONSTRAINT "tbQuinsetRequestRecord.TransNum longer than 15" CHECK (length(TransNum) <= 15),
    Transdate VARCHAR(20)
        CONSTRAINT "tbQuinsetRequestRecord.Transdate longer than 20" CHECK (length(Transdate) <= 20),
    RequestDoctor VARCHAR(15)
        CONSTRAINT "tbQuinsetRequestRecord.RequestDoctor longer than 15" CHECK (length(RequestDoctor) <= 15),
    ReqStatus VARCHAR(1)
        CONSTRAINT "tbQuinsetRequestRecord.ReqStatus longer than 1" CHECK (length(ReqStatus) <= 1),
    RecStatus VARCHAR(1)
        CONSTRAINT "tbQuinsetRequestRecord.RecStatus longer than 1" CHECK (length(RecStatus) <= 1),
    RefNum VARCHAR(15)
        CONSTRAINT "tbQuinsetRequestRecord.RefNum longer than 15" CHECK (length(RefNum) <= 15),
    ItemCode VARCHAR(15)
        CONSTRAINT "tbQuinsetRequestRecord.ItemCode longer than 15" CHECK (length(ItemCode) <= 15),
    ItemDesc VARCHAR(100)
        CONSTRAINT "tbQuinsetRequestRecord.ItemDesc longer than 100" CHECK (length(ItemDesc) <= 100)
);
CREATE INDEX IF NOT EXISTS ixQuinsetRequestRecordHospNum ON tbQuinsetRequestRecord (HospNum);
CREATE INDEX IF NOT EXISTS ixQuinsetRequestRecordLastName ON tbQuinsetRequestRecord (LastName);
