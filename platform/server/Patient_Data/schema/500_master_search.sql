-- The master index searches at a hospital's size.
-- LastVisit keeps each patient's latest admission (the greatest AdmDate of
-- his visits, NULL before his first), so that a search lists it without
-- looking through the visits for every row. The triggers keep it with every
-- visit written, corrected or removed; a database made before it got the
-- column is filled here once.
ALTER TABLE tbMaster ADD COLUMN LastVisit DATETIME
    CONSTRAINT "tbMaster.LastVisit not an ISO date and time" CHECK (LastVisit IS NULL OR datetime(LastVisit) IS substr(LastVisit, 1, 19));

UPDATE tbMaster SET LastVisit = v.Latest
  FROM (SELECT HospNum, max(AdmDate) AS Latest FROM tbOutpatient GROUP BY HospNum) AS v
 WHERE v.HospNum = tbMaster.HospNum;

CREATE TRIGGER IF NOT EXISTS trOutpatientAddsLastVisit
AFTER INSERT ON tbOutpatient
BEGIN
    UPDATE tbMaster SET LastVisit = NEW.AdmDate
     WHERE HospNum = NEW.HospNum AND (LastVisit IS NULL OR LastVisit < NEW.AdmDate);
END;

CREATE TRIGGER IF NOT EXISTS trOutpatientMovesLastVisit
AFTER UPDATE OF AdmDate ON tbOutpatient
WHEN NEW.AdmDate IS NOT OLD.AdmDate
BEGIN
    UPDATE tbMaster SET LastVisit = (SELECT max(o.AdmDate) FROM tbOutpatient o WHERE o.HospNum = NEW.HospNum)
     WHERE HospNum = NEW.HospNum;
END;

CREATE TRIGGER IF NOT EXISTS trOutpatientRemovesLastVisit
AFTER DELETE ON tbOutpatient
BEGIN
    UPDATE tbMaster SET LastVisit = (SELECT max(o.AdmDate) FROM tbOutpatient o WHERE o.HospNum = OLD.HospNum)
     WHERE HospNum = OLD.HospNum;
END;

-- The searches' columns as they are shown (dates mm/dd/yyyy, the address in
-- one line). Computed from the row, never stored in it; the name indexes
-- below keep them, so a search reads them ready from the index.
ALTER TABLE tbMaster ADD COLUMN BirthDateShown TEXT GENERATED ALWAYS AS (strftime('%m/%d/%Y', Birthdate)) VIRTUAL;
ALTER TABLE tbMaster ADD COLUMN AddressShown TEXT GENERATED ALWAYS AS (trim(HouseStreet || ' ' || Barangay)) VIRTUAL;
ALTER TABLE tbMaster ADD COLUMN LastVisitShown TEXT GENERATED ALWAYS AS (strftime('%m/%d/%Y', LastVisit)) VIRTUAL;

-- Each name search reads its rows from one index alone, in the order it
-- lists them (patients of the same name by hospital number). These replace
-- the plain name indexes, which are their first columns.
DROP INDEX IF EXISTS ixMasterLastName;
DROP INDEX IF EXISTS ixMasterFirstName;
CREATE INDEX IF NOT EXISTS ixMasterSearchLastName
    ON tbMaster (LastName, FirstName, MiddleName, HospNum, Sex, BirthDateShown, AddressShown, LastVisitShown);
CREATE INDEX IF NOT EXISTS ixMasterSearchFirstName
    ON tbMaster (FirstName, LastName, MiddleName, HospNum, Sex, BirthDateShown, AddressShown, LastVisitShown);
