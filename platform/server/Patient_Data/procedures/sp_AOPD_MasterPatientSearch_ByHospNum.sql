-- Finds the patient of the master index with this hospital number; digits
-- typed without their leading zeros find the number too.
@HospNum varchar(8)
AS
SELECT m.LastName AS "Last Name", m.FirstName AS "First Name", m.MiddleName AS "Middle Name",
       m.HospNum AS "Hospital #", m.Sex AS "Sex", strftime('%m/%d/%Y', m.Birthdate) AS "Birth Date",
       trim(m.HouseStreet || ' ' || m.Barangay) AS "Address",
       (SELECT strftime('%m/%d/%Y', max(o.AdmDate)) FROM Patient_Data.tbOutpatient o
         WHERE o.HospNum = m.HospNum) AS "Last Visit"
  FROM Patient_Data.tbMaster m
 WHERE m.HospNum IN (@HospNum,
                     CASE WHEN @HospNum <> '' AND @HospNum NOT GLOB '*[^0-9]*'
                          THEN substr('00000000' || @HospNum, -8) END);
