-- One patient of the master index as the registration shows it; Province
-- reads as the address look-up shows a town: "TOWN, PROVINCE".
@HospNum varchar(8)
AS
SELECT m.LastName AS LastName, m.FirstName AS FirstName, m.MiddleName AS MiddleName, m.HospNum AS HospNum,
       m.HouseStreet AS HouseStreet, m.Barangay AS Barangay,
       coalesce(trim(a.Town) || ', ' || a.Province, '') AS Province, m.ZipCode AS ZipCode,
       m.Employer AS Employer, m.EmployerAddress AS EmployerAddress, m.EmployerTelNum AS EmployerTelNum,
       m.TelNum AS telnum, m.Birthdate AS Birthdate, m.Age AS Age, m.Sex AS Sex, m.CivilStatus AS CivilStatus
  FROM Patient_Data.tbMaster m
  LEFT JOIN Patient_Data.tbAddress a ON a.ZipCode = m.ZipCode
 WHERE m.HospNum = @HospNum;
