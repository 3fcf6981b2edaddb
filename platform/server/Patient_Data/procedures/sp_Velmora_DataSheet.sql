-- The patient data sheet of one visit: the patient, the visit and the names
-- of its account, services, doctors and package. The guarantor's employer
-- and telephone are read from the columns the registration keeps them in
-- (see sp_Velmora_Update_TbMaster).
@IDNum varchar(11)
AS
SELECT o.IDNum AS IDNum, o.HospNum AS HospNum,
       strftime('%m/%d/%Y ', o.AdmDate)
           || printf('%02d:%s %s', (CAST(strftime('%H', o.AdmDate) AS INTEGER) + 11) % 12 + 1,
                     strftime('%M', o.AdmDate),
                     CASE WHEN CAST(strftime('%H', o.AdmDate) AS INTEGER) < 12 THEN 'AM' ELSE 'PM' END) AS AdmDate,
       m.LastName AS LastName, m.FirstName AS FirstName, m.MiddleName AS MiddleName,
       trim(m.LastName) || ', ' || trim(m.FirstName) || ' ' || trim(m.MiddleName) AS PatientName,
       m.HouseStreet AS HouseStreet, m.Barangay AS Barangay, m.ZipCode AS ZipCode,
       coalesce(trim(a.Town) || ', ' || a.Province, '') AS TownProvince, m.TelNum AS TelNum,
       m.Birthdate AS Birthdate, m.Age AS Age,
       CASE m.Sex WHEN 'M' THEN 'MALE' WHEN 'F' THEN 'FEMALE' ELSE '' END AS Sex,
       coalesce(cs.Description, '') AS CivilStatus,
       m.Employer AS Employer, m.EmployerAddress AS EmployerAddress, m.EmployerTelNum AS EmployerTelNum,
       CASE o.HospPlan WHEN 'C' THEN 'COMPANY' WHEN 'I' THEN 'INSURANCE/HMO' ELSE 'PERSONAL' END AS HospPlan,
       o.AccountNum AS AccountNum, coalesce(c.Company, '') AS Company,
       coalesce(p.Description, '') AS Package, o.Remarks AS Remarks,
       coalesce(s1.Service, '') AS Service1, coalesce(s2.Service, '') AS Service2, coalesce(s3.Service, '') AS Service3,
       coalesce(s4.Service, '') AS Service4, coalesce(s5.Service, '') AS Service5,
       coalesce(trim(d1.LastName) || ', ' || trim(d1.FirstName), '') AS Doctor1,
       coalesce(trim(d2.LastName) || ', ' || trim(d2.FirstName), '') AS Doctor2,
       o.GuarantorName AS GuarantorName, o.GuarantorAddress AS GuarantorAddress,
       o.GuarantorTelNum AS GuarantorEmployer, o.GuarantorEmployer AS GuarantorTelNum,
       o.GuarantorEmployerAddress AS GuarantorEmployerAddress,
       o.InformantName AS InformantName, o.InformantAddress AS InformantAddress,
       o.InformantRelation AS InformantRelation, o.InformantTelNum AS InformantTelNum,
       o.Weight AS Weight, o.Temperature AS Temperature, o.BloodPressure AS BloodPressure,
       CASE WHEN o.ConsultationType = 'W' THEN 'WITH BILL' ELSE 'WITHOUT BILL' END AS ConsultationType,
       CASE WHEN o.OPDStatus = 'R' THEN 'REVOKED' ELSE '' END AS Status
  FROM Patient_Data.tbOutpatient o
  JOIN Patient_Data.tbMaster m ON m.HospNum = o.HospNum
  LEFT JOIN Patient_Data.tbAddress a ON a.ZipCode = m.ZipCode
  LEFT JOIN Patient_Data.tbCivilStatus cs ON cs.CivilStatus = m.CivilStatus
  LEFT JOIN BUILD_FILE.tbCoCompany c ON c.Accountnum = o.AccountNum AND o.AccountNum <> ''
  LEFT JOIN BUILD_FILE.tbPackage p ON p.PackageID = o.PackageID AND o.PackageID <> ''
  LEFT JOIN Patient_Data.tbService s1 ON s1.ServiceID = o.ServiceID1
  LEFT JOIN Patient_Data.tbService s2 ON s2.ServiceID = o.ServiceID2
  LEFT JOIN Patient_Data.tbService s3 ON s3.ServiceID = o.ServiceID3
  LEFT JOIN Patient_Data.tbService s4 ON s4.ServiceID = o.ServiceID4
  LEFT JOIN Patient_Data.tbService s5 ON s5.ServiceID = o.ServiceID5
  LEFT JOIN Patient_Data.tbDoctor d1 ON d1.DoctorID = o.DoctorID1
  LEFT JOIN Patient_Data.tbDoctor d2 ON d2.DoctorID = o.DoctorID2
 WHERE o.IDNum = @IDNum;
