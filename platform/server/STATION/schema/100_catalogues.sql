-- The service stations' examination catalogues, one table per station.
-- code is the station's four-character examination code; SectionID the
-- station's two-letter section; the rates are those of the revenue item.

-- XR examinations.
CREATE TABLE IF NOT EXISTS XrayExams (
    code VARCHAR(4) PRIMARY KEY NOT NULL
        CONSTRAINT "XrayExams.code longer than 4" CHECK (length(code) <= 4),
    Description VARCHAR(100) NOT NULL
        CONSTRAINT "XrayExams.Description longer than 100" CHECK (length(Description) <= 100),
    SectionID VARCHAR(2) NOT NULL DEFAULT 'XR'
        CONSTRAINT "XrayExams.SectionID longer than 2" CHECK (length(SectionID) <= 2),
    RateE REAL NOT NULL DEFAULT 0,
    RateF REAL NOT NULL DEFAULT 0,
    Status VARCHAR(1) NOT NULL DEFAULT 'A'
        CONSTRAINT "XrayExams.Status longer than 1" CHECK (length(Status) <= 1)
);

-- LB examinations.
CREATE TABLE IF NOT EXISTS LaboratoryExams (
    code VARCHAR(4) PRIMARY KEY NOT NULL
        CONSTRAINT "LaboratoryExams.code longer than 4" CHECK (length(code) <= 4),
    Description VARCHAR(100) NOT NULL
        CONSTRAINT "LaboratoryExams.Description longer than 100" CHECK (length(Description) <= 100),
    SectionID VARCHAR(2) NOT NULL DEFAULT 'LB'
        CONSTRAINT "LaboratoryExams.SectionID longer than 2" CHECK (length(SectionID) <= 2),
    RateE REAL NOT NULL DEFAULT 0,
    RateF REAL NOT NULL DEFAULT 0,
    Status VARCHAR(1) NOT NULL DEFAULT 'A'
        CONSTRAINT "LaboratoryExams.Status longer than 1" CHECK (length(Status) <= 1)
);

-- US examinations.
CREATE TABLE IF NOT EXISTS UltraExams (
    code VARCHAR(4) PRIMARY KEY NOT NULL
        CONSTRAINT "UltraExams.code longer than 4" CHECK (length(code) <= 4),
    Description VARCHAR(100) NOT NULL
        CONSTRAINT "UltraExams.Description longer than 100" CHECK (length(Description) <= 100),
    SectionID VARCHAR(2) NOT NULL DEFAULT 'US'
        CONSTRAINT "UltraExams.SectionID longer than 2" CHECK (length(SectionID) <= 2),
    RateE REAL NOT NULL DEFAULT 0,
    RateF REAL NOT NULL DEFAULT 0,
    Status VARCHAR(1) NOT NULL DEFAULT 'A'
        CONSTRAINT "UltraExams.Status longer than 1" CHECK (length(Status) <= 1)
);

-- CT examinations.
CREATE TABLE IF NOT EXISTS CTExams (
    code VARCHAR(4) PRIMARY KEY NOT NULL
        CONSTRAINT "CTExams.code longer than 4" CHECK (length(code) <= 4),
    Description VARCHAR(100) NOT NULL
        CONSTRAINT "CTExams.Description longer than 100" CHECK (length(Description) <= 100),
    SectionID VARCHAR(2) NOT NULL DEFAULT 'CT'
        CONSTRAINT "CTExams.SectionID longer than 2" CHECK (length(SectionID) <= 2),
    RateE REAL NOT NULL DEFAULT 0,
    RateF REAL NOT NULL DEFAULT 0,
    Status VARCHAR(1) NOT NULL DEFAULT 'A'
        CONSTRAINT "CTExams.Status longer than 1" CHECK (length(Status) <= 1)
);

-- AU examinations.
CREATE TABLE IF NOT EXISTS AudioExams (
    code VARCHAR(4) PRIMARY KEY NOT NULL
        CONSTRAINT "AudioExams.code longer than 4" CHECK (length(code) <= 4),
    Description VARCHAR(100) NOT NULL
        CONSTRAINT "AudioExams.Description longer than 100" CHECK (length(Description) <= 100),
    SectionID VARCHAR(2) NOT NULL DEFAULT 'AU'
        CONSTRAINT "AudioExams.SectionID longer than 2" CHECK (length(SectionID) <= 2),
    RateE REAL NOT NULL DEFAULT 0,
    RateF REAL NOT NULL DEFAULT 0,
    Status VARCHAR(1) NOT NULL DEFAULT 'A'
        CONSTRAINT "AudioExams.Status longer than 1" CHECK (length(Status) <= 1)
);

-- NU examinations.
CREATE TABLE IF NOT EXISTS NuclearExams (
    code VARCHAR(4) PRIMARY KEY NOT NULL
        CONSTRAINT "NuclearExams.code longer than 4" CHECK (length(code) <= 4),
    Description VARCHAR(100) NOT NULL
        CONSTRAINT "NuclearExams.Description longer than 100" CHECK (length(Description) <= 100),
    SectionID VARCHAR(2) NOT NULL DEFAULT 'NU'
        CONSTRAINT "NuclearExams.SectionID longer than 2" CHECK (length(SectionID) <= 2),
    RateE REAL NOT NULL DEFAULT 0,
    RateF REAL NOT NULL DEFAULT 0,
    Status VARCHAR(1) NOT NULL DEFAULT 'A'
        CONSTRAINT "NuclearExams.Status longer than 1" CHECK (length(Status) <= 1)
);

-- HS examinations.
CREATE TABLE IF NOT EXISTS HSExams (
    code VARCHAR(4) PRIMARY KEY NOT NULL
        CONSTRAINT "HSExams.code longer than 4" CHECK (length(code) <= 4),
    Description VARCHAR(100) NOT NULL
        CONSTRAINT "HSExams.Description longer than 100" CHECK (length(Description) <= 100),
    SectionID VARCHAR(2) NOT NULL DEFAULT 'HS'
        CONSTRAINT "HSExams.SectionID longer than 2" CHECK (length(SectionID) <= 2),
    RateE REAL NOT NULL DEFAULT 0,
    RateF REAL NOT NULL DEFAULT 0,
    Status VARCHAR(1) NOT NULL DEFAULT 'A'
        CONSTRAINT "HSExams.Status longer than 1" CHECK (length(Status) <= 1)
);
