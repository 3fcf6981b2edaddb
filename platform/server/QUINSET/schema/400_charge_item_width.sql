-- A doctor's-fee line carries the doctor's code as its item code, and doctor
-- codes are up to 15 characters: the item code is widened to match. SQLite
-- cannot change a column's check, so the table is built anew and refilled.
CREATE TABLE tbQuinsetChargesNew (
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
INSERT INTO tbQuinsetChargesNew (ChargeID, HospNum, IDNum, RequestNum, RevenueID, ItemID, Description, Amount, DoctorID,
                                 UserID, RefNum, AccountNum, PackageID, TransDate, Status, CancelledBy, CancelDate)
SELECT ChargeID, HospNum, IDNum, RequestNum, RevenueID, ItemID, Description, Amount, DoctorID,
       UserID, RefNum, AccountNum, PackageID, TransDate, Status, CancelledBy, CancelDate
  FROM tbQuinsetCharges;
DROP TABLE tbQuinsetCharges;
ALTER TABLE tbQuinsetChargesNew RENAME TO tbQuinsetCharges;
CREATE INDEX ixQuinsetChargesIDNum ON tbQuinsetCharges (IDNum, RefNum);
CREATE INDEX ixQuinsetChargesRefNum ON tbQuinsetCharges (RefNum);
CREATE INDEX ixQuinsetChargesHospNum ON tbQuinsetCharges (HospNum);
CREATE INDEX ixQuinsetChargesTransDate ON tbQuinsetCharges (TransDate);
