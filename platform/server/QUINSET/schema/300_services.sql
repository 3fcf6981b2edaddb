-- Examinations requested of the service stations.
CREATE TABLE IF NOT EXISTS tbQuinsetLogBook (
    LogID INTEGER PRIMARY KEY AUTOINCREMENT,
    HospNum VARCHAR(8) NOT NULL
        CONSTRAINT "tbQuinsetLogBook.HospNum longer than 8" CHECK (length(HospNum) <= 8),
    ExamCode VARCHAR(4) NOT NULL
        CONSTRAINT "tbQuinsetLogBook.ExamCode longer than 4" CHECK (length(ExamCode) <= 4),
    Description VARCHAR(35) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetLogBook.Description longer than 35" CHECK (length(Description) <= 35),
    SectionID VARCHAR(2) NOT NULL
        CONSTRAINT "tbQuinsetLogBook.SectionID longer than 2" CHECK (length(SectionID) <= 2),
    RequestDoctor VARCHAR(15) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetLogBook.RequestDoctor longer than 15" CHECK (length(RequestDoctor) <= 15),
    UserID VARCHAR(20) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetLogBook.UserID longer than 20" CHECK (length(UserID) <= 20),
    TransDate DATETIME NOT NULL DEFAULT (datetime('now', 'localtime'))
        CONSTRAINT "tbQuinsetLogBook.TransDate not an ISO date and time" CHECK (datetime(TransDate) IS substr(TransDate, 1, 19)),
    Status VARCHAR(1) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetLogBook.Status longer than 1" CHECK (length(Status) <= 1)
);
CREATE INDEX IF NOT EXISTS ixQuinsetLogBookHospNum ON tbQuinsetLogBook (HospNum, TransDate);

-- Out-patient consultations.
CREATE TABLE IF NOT EXISTS tbQuinsetConsultation (
    ConsultationID INTEGER PRIMARY KEY AUTOINCREMENT,
    HospNum VARCHAR(8) NOT NULL
        CONSTRAINT "tbQuinsetConsultation.HospNum longer than 8" CHECK (length(HospNum) <= 8),
    ControlNum VARCHAR(10) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetConsultation.ControlNum longer than 10" CHECK (length(ControlNum) <= 10),
    LastName VARCHAR(50) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetConsultation.LastName longer than 50" CHECK (length(LastName) <= 50),
    FirstName VARCHAR(50) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetConsultation.FirstName longer than 50" CHECK (length(FirstName) <= 50),
    MiddleName VARCHAR(50) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetConsultation.MiddleName longer than 50" CHECK (length(MiddleName) <= 50),
    AccountNum VARCHAR(15) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetConsultation.AccountNum longer than 15" CHECK (length(AccountNum) <= 15),
    History VARCHAR(255) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetConsultation.History longer than 255" CHECK (length(History) <= 255),
    Findings VARCHAR(255) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetConsultation.Findings longer than 255" CHECK (length(Findings) <= 255),
    Diagnosis VARCHAR(255) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetConsultation.Diagnosis longer than 255" CHECK (length(Diagnosis) <= 255),
    Treatment VARCHAR(255) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetConsultation.Treatment longer than 255" CHECK (length(Treatment) <= 255),
    Workup VARCHAR(255) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetConsultation.Workup longer than 255" CHECK (length(Workup) <= 255),
    Disposition VARCHAR(255) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetConsultation.Disposition longer than 255" CHECK (length(Disposition) <= 255),
    Physician VARCHAR(15) NOT NULL DEFAULT ''
        CONSTRAINT "tbQuinsetConsultation.Physician longer than 15" CHECK (length(Physician) <= 15),
    TransDate DATETIME NOT NULL DEFAULT (datetime('now', 'localtime'))
        CONSTRAINT "tbQuinsetConsultation.TransDate not an ISO date and time" CHECK (datetime(TransDate) IS substr(TransDate, 1, 19))
);
CREATE INDEX IF NOT EXISTS ixQuinsetConsultationHospNum ON tbQuinsetConsultation (HospNum, TransDate);
CREATE INDEX IF NOT EXISTS ixQuinsetConsultationControlNum ON tbQuinsetConsultation (ControlNum);
