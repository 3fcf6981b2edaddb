-- Every visit from the begin date through the end date (mm/dd/yyyy), company
-- by company, with the charges posted to each; walk-in patients come last.
-- Revoked visits and cancelled charges are left out.
@BeginDate varchar(10),
@EndDate varchar(10)
AS
SELECT coalesce(c.Company, 'WALK-IN PATIENTS') AS Company, coalesce(c.Accountnum, '') AS AccountNum,
       o.AdmDate AS AdmDate, o.IDNum AS IDNum, o.HospNum AS HospNum,
       m.LastName || ', ' || m.FirstName
           || CASE WHEN m.MiddleName <> '' THEN ' ' || substr(m.MiddleName, 1, 1) || '.' ELSE '' END AS PatientName,
       m.Sex AS Sex, m.Age AS Age, o.PackageID AS PackageID,
       (SELECT total(ch.Amount) FROM QUINSET.tbQuinsetCharges ch
         WHERE ch.IDNum = o.IDNum AND ch.Status <> 'C') AS Amount
  FROM Patient_Data.tbOutpatient o
  JOIN Patient_Data.tbMaster m ON m.HospNum = o.HospNum
  LEFT JOIN BUILD_FILE.tbCoCompany c ON c.Accountnum = o.AccountNum AND o.AccountNum <> ''
 WHERE o.AdmDate >= mdy(@BeginDate) AND o.AdmDate < datetime(mdy(@EndDate), '+1 day')
   AND o.OPDStatus <> 'R'
 ORDER BY c.Accountnum IS NULL, c.Company, o.AdmDate, o.IDNum;
