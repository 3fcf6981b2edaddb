-- The patient's names as the hospital's master index keeps them, by hospital number.
@HospNum varchar(8)
AS
SELECT m.LastName, m.MiddleName, m.FirstName
  FROM Patient_Data.tbMaster m
 WHERE m.HospNum = @HospNum;
