-- Request records: one patient's examination request with the patient's
-- particulars as they stood when it was made.
CREATE TABLE IF NOT EXISTS tbQuinsetRequestRecord (
    RecordID INTEGER PRIMARY KEY AUTOINCREMENT,
    HospNum VARCHAR(15) NOT NULL DEFAULT '',
    IDNum VARCHAR(15) NOT NULL DEFAULT '',
    ControlNum VARCHAR(15) NOT NULL DEFAULT '',
    LastName VARCHAR(50) NOT NULL DEFAULT '',
    FirstName VARCHAR(50) NOT NULL DEFAULT '',
    MiddleName VARCHAR(50),
    Sex VARCHAR(1),
    CivilStatus VARCHAR(1),
    Birthdate VARCHAR(10),
    Age VARCHAR(3),
    Street VARCHAR(100),
    Barangay VARCHAR(50),
    Town VARCHAR(100),
    Nationality VARCHAR(30),
    TelNumber VARCHAR(50),
    Spouse VARCHAR(100),
    Father VARCHAR(100),
    Mother VARCHAR(100),
    WorkStat VARCHAR(50),
    SSS VARCHAR(20),
    CompanyCode VARCHAR(15),
    RequestNum VARCHAR(15),
    OPDNum VARCHAR(15),
    OPDDate VARCHAR(20),
    TransNum VARCHAR(15),
    Transdate VARCHAR(20),
    RequestDoctor VARCHAR(15),
    ReqStatus VARCHAR(1),
    RecStatus VARCHAR(1),
    RefNum VARCHAR(15),
    ItemCode VARCHAR(15),
    ItemDesc VARCHAR(100)
);
CREATE INDEX IF NOT EXISTS ixQuinsetRequestRecordHospNum ON tbQuinsetRequestRecord (HospNum);
CREATE INDEX IF NOT EXISTS ixQuinsetRequestRecordLastName ON tbQuinsetRequestRecord (LastName);
