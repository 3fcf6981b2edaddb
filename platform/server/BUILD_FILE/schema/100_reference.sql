-- Client companies. Accountnum is the code that visits and requests carry;
-- CompanyID is the company's own code. Status 'A' = active.
CREATE TABLE IF NOT EXISTS tbCoCompany (
    CompanyID VARCHAR(15) PRIMARY KEY NOT NULL
        CONSTRAINT "tbCoCompany.CompanyID longer than 15" CHECK (length(CompanyID) <= 15),
    Company VARCHAR(100) NOT NULL
        CONSTRAINT "tbCoCompany.Company longer than 100" CHECK (length(Company) <= 100),
    Accountnum VARCHAR(15) NOT NULL UNIQUE
        CONSTRAINT "tbCoCompany.Accountnum longer than 15" CHECK (length(Accountnum) <= 15),
    Class VARCHAR(10) NOT NULL DEFAULT ''
        CONSTRAINT "tbCoCompany.Class longer than 10" CHECK (length(Class) <= 10),
    Status VARCHAR(1) NOT NULL DEFAULT 'A'
        CONSTRAINT "tbCoCompany.Status longer than 1" CHECK (length(Status) <= 1),
    Address VARCHAR(150) NOT NULL DEFAULT ''
        CONSTRAINT "tbCoCompany.Address longer than 150" CHECK (length(Address) <= 150),
    TelNum VARCHAR(50) NOT NULL DEFAULT ''
        CONSTRAINT "tbCoCompany.TelNum longer than 50" CHECK (length(TelNum) <= 50),
    ContactPerson VARCHAR(100) NOT NULL DEFAULT ''
        CONSTRAINT "tbCoCompany.ContactPerson longer than 100" CHECK (length(ContactPerson) <= 100)
);

-- Revenue centres (XR, LB, US, ...); also the list of revenue codes.
CREATE TABLE IF NOT EXISTS tbRevenueCenter (
    RevenueID VARCHAR(5) PRIMARY KEY NOT NULL
        CONSTRAINT "tbRevenueCenter.RevenueID longer than 5" CHECK (length(RevenueID) <= 5),
    Description VARCHAR(100) NOT NULL
        CONSTRAINT "tbRevenueCenter.Description longer than 100" CHECK (length(Description) <= 100),
    SectionID VARCHAR(5) NOT NULL DEFAULT ''
        CONSTRAINT "tbRevenueCenter.SectionID longer than 5" CHECK (length(SectionID) <= 5),
    Status VARCHAR(1) NOT NULL DEFAULT 'A'
        CONSTRAINT "tbRevenueCenter.Status longer than 1" CHECK (length(Status) <= 1)
);

-- Sections of the revenue centres.
CREATE TABLE IF NOT EXISTS tbSection (
    SectionID VARCHAR(5) NOT NULL
        CONSTRAINT "tbSection.SectionID longer than 5" CHECK (length(SectionID) <= 5),
    RevenueID VARCHAR(5) NOT NULL REFERENCES tbRevenueCenter (RevenueID)
        CONSTRAINT "tbSection.RevenueID longer than 5" CHECK (length(RevenueID) <= 5),
    Description VARCHAR(100) NOT NULL
        CONSTRAINT "tbSection.Description longer than 100" CHECK (length(Description) <= 100),
    PRIMARY KEY (SectionID, RevenueID)
);

-- Chargeable items of each revenue centre. RateE and RateF are the two rate
-- schedules; the code look-ups show RateF.
CREATE TABLE IF NOT EXISTS tbRevenueItem (
    RevenueID VARCHAR(5) NOT NULL REFERENCES tbRevenueCenter (RevenueID)
        CONSTRAINT "tbRevenueItem.RevenueID longer than 5" CHECK (length(RevenueID) <= 5),
    ItemID VARCHAR(10) NOT NULL
        CONSTRAINT "tbRevenueItem.ItemID longer than 10" CHECK (length(ItemID) <= 10),
    Description VARCHAR(100) NOT NULL
        CONSTRAINT "tbRevenueItem.Description longer than 100" CHECK (length(Description) <= 100),
    SectionID VARCHAR(5) NOT NULL DEFAULT ''
        CONSTRAINT "tbRevenueItem.SectionID longer than 5" CHECK (length(SectionID) <= 5),
    RateE REAL NOT NULL DEFAULT 0,
    RateF REAL NOT NULL DEFAULT 0,
    Status VARCHAR(1) NOT NULL DEFAULT 'A'
        CONSTRAINT "tbRevenueItem.Status longer than 1" CHECK (length(Status) <= 1),
    PRIMARY KEY (RevenueID, ItemID)
);

-- Examination packages. Sex: 'M' or 'F' for packages of one sex only, 'B' for
-- both. TotalGross is the package's stored price.
CREATE TABLE IF NOT EXISTS tbPackage (
    PackageID VARCHAR(10) PRIMARY KEY NOT NULL
        CONSTRAINT "tbPackage.PackageID longer than 10" CHECK (length(PackageID) <= 10),
    Description VARCHAR(100) NOT NULL
        CONSTRAINT "tbPackage.Description longer than 100" CHECK (length(Description) <= 100),
    Sex CHAR(1) NOT NULL DEFAULT 'B'
        CONSTRAINT "tbPackage.Sex not M, F or B" CHECK (Sex IN ('M', 'F', 'B')),
    TotalGross REAL NOT NULL DEFAULT 0,
    Status VARCHAR(1) NOT NULL DEFAULT 'A'
        CONSTRAINT "tbPackage.Status longer than 1" CHECK (length(Status) <= 1)
);

-- The lines of a package, in LineNum order.
CREATE TABLE IF NOT EXISTS tbPackageDetail (
    PackageID VARCHAR(10) NOT NULL REFERENCES tbPackage (PackageID) ON DELETE CASCADE
        CONSTRAINT "tbPackageDetail.PackageID longer than 10" CHECK (length(PackageID) <= 10),
    LineNum INTEGER NOT NULL,
    RevenueID VARCHAR(5) NOT NULL REFERENCES tbRevenueCenter (RevenueID)
        CONSTRAINT "tbPackageDetail.RevenueID longer than 5" CHECK (length(RevenueID) <= 5),
    ItemID VARCHAR(10) NOT NULL
        CONSTRAINT "tbPackageDetail.ItemID longer than 10" CHECK (length(ItemID) <= 10),
    Description VARCHAR(100) NOT NULL
        CONSTRAINT "tbPackageDetail.Description longer than 100" CHECK (length(Description) <= 100),
    Amount REAL NOT NULL DEFAULT 0,
    PRIMARY KEY (PackageID, LineNum),
    UNIQUE (PackageID, RevenueID, ItemID)
);
CREATE INDEX IF NOT EXISTS ixCompanyName ON tbCoCompany (Company);
CREATE INDEX IF NOT EXISTS ixRevenueItemName ON tbRevenueItem (RevenueID, Description);
CREATE INDEX IF NOT EXISTS ixPackageName ON tbPackage (Description);
