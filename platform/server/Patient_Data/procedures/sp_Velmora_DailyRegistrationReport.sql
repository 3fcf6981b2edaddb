-- Out-patient visits registered from the begin date through the end date
-- (mm/dd/yyyy; the daily census passes one date twice). Revoked visits are left out.
@BeginDate varchar(10),
@EndDate varchar(10)
AS
SELECT o.AdmDate AS AdmDate, o.IDNum AS IDNum, o.HospNum AS HospNum,
       m.LastName || ', ' || m.FirstName
           || CASE WHEN m.MiddleName <> '' THEN ' ' || substr(m.MiddleName, 1, 1) || '.' ELSE '' END AS PatientName,
       m.Sex AS Sex, m.Age AS Age, coalesce(c.Company, 'WALK-IN') AS Company,
       CASE o.VisitType WHEN 'N' THEN 'NEW' WHEN 'O' THEN 'OLD' ELSE o.VisitType END AS VisitType,
       o.Remarks AS Remarks
  FROM Patient_Data.tbOutpatient o
  JOIN Patient_Data.tbMaster m ON m.HospNum = o.HospNum
  LEFT JOIN BUILD_FILE.tbCoCompany c ON c.Accountnum = o.AccountNum AND o.AccountNum <> ''
 WHERE o.AdmDate >= mdy(@BeginDate) AND o.AdmDate < datetime(mdy(@EndDate), '+1 day')
   AND o.OPDStatus <> 'R' AND o.PatientType = 'O'
 ORDER BY o.AdmDate, o.IDNum;
