-- Finds the patient of the master index with this hospital number; digits
-- typed without their leading zeros find the number too. Each form is one
-- look-up of the key; eight digits are both forms at once.
@HospNum varchar(8)
AS
SELECT m.LastName AS "Last Name", m.FirstName AS "First Name", m.MiddleName AS "Middle Name",
       m.HospNum AS "Hospital #", m.Sex AS "Sex", m.BirthDateShown AS "Birth Date",
       m.AddressShown AS "Address", m.LastVisitShown AS "Last Visit"
  FROM Patient_Data.tbMaster m
 WHERE m.HospNum = @HospNum
    OR (length(@HospNum) <> 8 AND @HospNum <> '' AND @HospNum NOT GLOB '*[^0-9]*'
        AND m.HospNum = substr('00000000' || @HospNum, -8));
