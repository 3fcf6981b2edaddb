-- Charge lines posted from the begin date through the end date (mm/dd/yyyy)
-- to visits of one patient type ('O' out-patients, 'I' in-patients), day by
-- day; cancelled lines and revoked visits are left out.
@BeginDate varchar(10),
@EndDate varchar(10),
@PatientType varchar(1)
AS
SELECT strftime('%m/%d/%Y', ch.TransDate) AS TransDay,
       ch.TransDate AS TransDate, ch.RefNum AS RefNum, ch.IDNum AS IDNum, ch.HospNum AS HospNum,
       m.LastName || ', ' || m.FirstName
           || CASE WHEN m.MiddleName <> '' THEN ' ' || substr(m.MiddleName, 1, 1) || '.' ELSE '' END AS PatientName,
       coalesce(c.Company, 'WALK-IN') AS Company,
       ch.RevenueID AS RevenueID, ch.ItemID AS ItemID, ch.Description AS Description, ch.Amount AS Amount
  FROM QUINSET.tbQuinsetCharges ch
  JOIN Patient_Data.tbOutpatient o ON o.IDNum = ch.IDNum
  JOIN Patient_Data.tbMaster m ON m.HospNum = o.HospNum
  LEFT JOIN BUILD_FILE.tbCoCompany c ON c.Accountnum = o.AccountNum AND o.AccountNum <> ''
 WHERE ch.TransDate >= mdy(@BeginDate) AND ch.TransDate < datetime(mdy(@EndDate), '+1 day')
   AND ch.Status <> 'C' AND o.OPDStatus <> 'R' AND o.PatientType = @PatientType
 ORDER BY ch.TransDate, ch.RefNum, ch.ChargeID;
