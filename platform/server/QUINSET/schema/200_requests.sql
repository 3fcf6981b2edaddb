-- Examination requests: one row per package posting of a visit.
-- RefNum is the posting's charge-slip number; Category and PackageID both hold
-- the posted package. Status: '' open, 'C' cancelled, 'R' with result.
-- A control number belongs to one patient only (triggers in the next file).
CREATE TABLE IF NOT EXISTS tbQuinsetRequest (
    RequestID INTEGER PRIMARY KEY AUTOINCREMENT,
    RequestNum VARCHAR(10) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetRequest.RequestNum longer than 10" CHECK (length(RequestNum) <= 10),
    HospNum VARCHAR(8) NOT NULL
        CONSTRAINT "tbQuinsetRequest.HospNum longer than 8" CHECK (length(HospNum) <= 8),
    IDNum VARCHAR(11) NOT NULL
        CONSTRAINT "tbQuinsetRequest.IDNum longer than 11" CHECK (length(IDNum) <= 11),
    ControlNum VARCHAR(10) NOT NULL
        CONSTRAINT "tbQuinsetRequest.ControlNum longer than 10" CHECK (length(ControlNum) <= 10),
    LastName VARCHAR(50) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetRequest.LastName longer than 50" CHECK (length(LastName) <= 50),
    FirstName VARCHAR(50) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetRequest.FirstName longer than 50" CHECK (length(FirstName) <= 50),
    MiddleName VARCHAR(50) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetRequest.MiddleName longer than 50" CHECK (length(MiddleName) <= 50),
    AccountNum VARCHAR(15) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetRequest.AccountNum longer than 15" CHECK (length(AccountNum) <= 15),
    DoctorID VARCHAR(15) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetRequest.DoctorID longer than 15" CHECK (length(DoctorID) <= 15),
    CaseType CHAR(1) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetRequest.CaseType not P, A, E, C, O or U" CHECK (CaseType IN ('P', 'A', 'E', 'C', 'O', 'U', '')),
    Category VARCHAR(10) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetRequest.Category longer than 10" CHECK (length(Category) <= 10),
    PackageID VARCHAR(10) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetRequest.PackageID longer than 10" CHECK (length(PackageID) <= 10),
    RefNum VARCHAR(10) NOT NULL UNIQUE
        CONSTRAINT "tbQuinsetRequest.RefNum longer than 10" CHECK (length(RefNum) <= 10),
    Status VARCHAR(1) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetRequest.Status longer than 1" CHECK (length(Status) <= 1),
    TransDate DATETIME NOT NULL DEFAULT (datetime('now', 'localtime'))
        CONSTRAINT "tbQuinsetRequest.TransDate not an ISO date and time" CHECK (datetime(TransDate) IS substr(TransDate, 1, 19)),
    UserID VARCHAR(20) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetRequest.UserID longer than 20" CHECK (length(UserID) <= 20),
    ExaminerID VARCHAR(15) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetRequest.ExaminerID longer than 15" CHECK (length(ExaminerID) <= 15),
    DeptHeadID VARCHAR(15) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetRequest.DeptHeadID longer than 15" CHECK (length(DeptHeadID) <= 15)
);
CREATE INDEX IF NOT EXISTS ixQuinsetRequestControlNum ON tbQuinsetRequest (ControlNum);
CREATE INDEX IF NOT EXISTS ixQuinsetRequestIDNum ON tbQuinsetRequest (IDNum);
CREATE INDEX IF NOT EXISTS ixQuinsetRequestHospNum ON tbQuinsetRequest (HospNum, TransDate);
CREATE INDEX IF NOT EXISTS ixQuinsetRequestName ON tbQuinsetRequest (LastName, FirstName);
CREATE INDEX IF NOT EXISTS ixQuinsetRequestAccount ON tbQuinsetRequest (AccountNum, TransDate);
CREATE INDEX IF NOT EXISTS ixQuinsetRequestTransDate ON tbQuinsetRequest (TransDate);

-- Charge lines of the postings. RefNum is the charge slip. Status: '' open,
-- 'C' cancelled, 'R' with result. A doctor's-fee line carries the doctor's
-- code (up to 15 characters) as its item code.
CREATE TABLE IF NOT EXISTS tbQuinsetCharges (
    ChargeID INTEGER PRIMARY KEY AUTOINCREMENT,
    HospNum VARCHAR(8) NOT NULL
        CONSTRAINT "tbQuinsetCharges.HospNum longer than 8" CHECK (length(HospNum) <= 8),
    IDNum VARCHAR(11) NOT NULL
        CONSTRAINT "tbQuinsetCharges.IDNum longer than 11" CHECK (length(IDNum) <= 11),
    RequestNum VARCHAR(10) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetCharges.RequestNum longer than 10" CHECK (length(RequestNum) <= 10),
    RevenueID VARCHAR(5) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetCharges.RevenueID longer than 5" CHECK (length(RevenueID) <= 5),
    ItemID VARCHAR(15) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetCharges.ItemID longer than 15" CHECK (length(ItemID) <= 15),
    Description VARCHAR(100) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetCharges.Description longer than 100" CHECK (length(Description) <= 100),
    Amount REAL NOT NULL DEFAULT 0,
    DoctorID VARCHAR(15) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetCharges.DoctorID longer than 15" CHECK (length(DoctorID) <= 15),
    UserID VARCHAR(20) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetCharges.UserID longer than 20" CHECK (length(UserID) <= 20),
    RefNum VARCHAR(10) NOT NULL
        CONSTRAINT "tbQuinsetCharges.RefNum longer than 10" CHECK (length(RefNum) <= 10),
    AccountNum VARCHAR(15) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetCharges.AccountNum longer than 15" CHECK (length(AccountNum) <= 15),
    PackageID VARCHAR(10) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetCharges.PackageID longer than 10" CHECK (length(PackageID) <= 10),
    TransDate DATETIME NOT NULL DEFAULT (datetime('now', 'localtime'))
        CONSTRAINT "tbQuinsetCharges.TransDate not an ISO date and time" CHECK (datetime(TransDate) IS substr(TransDate, 1, 19)),
    Status VARCHAR(1) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetCharges.Status longer than 1" CHECK (length(Status) <= 1),
    CancelledBy VARCHAR(20) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetCharges.CancelledBy longer than 20" CHECK (length(CancelledBy) <= 20),
    CancelDate DATETIME
        CONSTRAINT "tbQuinsetCharges.CancelDate not an ISO date" CHECK (CancelDate IS NULL OR date(CancelDate) IS substr(CancelDate, 1, 10))
);
CREATE INDEX IF NOT EXISTS ixQuinsetChargesIDNum ON tbQuinsetCharges (IDNum, RefNum);
CREATE INDEX IF NOT EXISTS ixQuinsetChargesRefNum ON tbQuinsetCharges (RefNum);
CREATE INDEX IF NOT EXISTS ixQuinsetChargesHospNum ON tbQuinsetCharges (HospNum);
