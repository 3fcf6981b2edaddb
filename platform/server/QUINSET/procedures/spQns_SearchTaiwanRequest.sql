-- The applicant's birth date (mm/dd/yyyy), nationality, age, sex and civil
-- status for the Taiwan sheet, by hospital number.
@HospNum varchar(15)
AS
SELECT strftime('%m/%d/%Y', m.Birthdate) AS Birthdate, n.Nationality AS Nationality, m.Age AS Age,
       m.Sex AS Sex, m.CivilStatus AS CivilStatus
  FROM Patient_Data.tbMaster m
  LEFT JOIN Patient_Data.tbNationality n ON n.NationalityID = m.NationalityID
 WHERE m.HospNum = @HospNum;
