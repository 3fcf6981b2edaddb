-- The out-patient index card of one patient: his master record and every
-- visit, the latest first.
@HospNum varchar(8)
AS
SELECT m.HospNum AS HospNum,
       trim(m.LastName) || ', ' || trim(m.FirstName) || ' ' || trim(m.MiddleName) AS PatientName,
       trim(m.HouseStreet || ' ' || m.Barangay) AS Address,
       coalesce(trim(a.Town) || ', ' || a.Province, '') AS TownProvince,
       m.Birthdate AS Birthdate, m.Age AS Age,
       CASE m.Sex WHEN 'M' THEN 'MALE' WHEN 'F' THEN 'FEMALE' ELSE '' END AS Sex,
       coalesce(cs.Description, '') AS CivilStatus, m.TelNum AS TelNum,
       o.IDNum AS IDNum, o.AdmDate AS AdmDate, coalesce(c.Company, '') AS Company,
       coalesce(p.Description, '') AS Package, o.Remarks AS Remarks,
       CASE WHEN o.OPDStatus = 'R' THEN 'REVOKED' ELSE '' END AS Status
  FROM Patient_Data.tbMaster m
  LEFT JOIN Patient_Data.tbOutpatient o ON o.HospNum = m.HospNum
  LEFT JOIN Patient_Data.tbAddress a ON a.ZipCode = m.ZipCode
  LEFT JOIN Patient_Data.tbCivilStatus cs ON cs.CivilStatus = m.CivilStatus
  LEFT JOIN BUILD_FILE.tbCoCompany c ON c.Accountnum = o.AccountNum AND o.AccountNum <> ''
  LEFT JOIN BUILD_FILE.tbPackage p ON p.PackageID = o.PackageID AND o.PackageID <> ''
 WHERE m.HospNum = @HospNum
 ORDER BY o.AdmDate DESC, o.IDNum DESC;
