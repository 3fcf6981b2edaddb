-- A visit's hospital bill still unpaid.
CREATE TABLE IF NOT EXISTS tbPendingBill (
    IDNum VARCHAR(11) PRIMARY KEY NOT NULL
        CONSTRAINT "tbPendingBill.IDNum longer than 11" CHECK (length(IDNum) <= 11),
    HospNum VARCHAR(8) NOT NULL DEFAULT ''
        CONSTRAINT "tbPendingBill.HospNum longer than 8" CHECK (length(HospNum) <= 8),
    HospitalBill REAL NOT NULL DEFAULT 0,
    Payments REAL NOT NULL DEFAULT 0,
    TransDate DATETIME NOT NULL DEFAULT (datetime('now', 'localtime'))
        CONSTRAINT "tbPendingBill.TransDate not an ISO date and time" CHECK (datetime(TransDate) IS substr(TransDate, 1, 19))
);
