-- Charge lines posted from the begin date through the end date (mm/dd/yyyy)
-- to visits of one patient type ('O' out-patients, 'I' in-patients), day by
-- day; cancelled lines and revoked visits are left out. A walk-in patient's
-- posting (ID number WALKIN) has no visit: it counts as an out-patient's, under
-- the account it was posted with.
@BeginDate varchar(10),
@EndDate varchar(10),
@PatientType varchar(1)
AS
SELECT strftime('%m/%d/%Y', ch.TransDate) AS TransDay,
       ch.TransDate AS TransDate, ch.RefNum AS RefNum, ch.IDNum AS IDNum, ch.HospNum AS HospNum,
       coalesce(m.LastName || ', ' || m.FirstName
           || CASE WHEN m.MiddleName <> '' THEN ' ' || substr(m.MiddleName, 1, 1) || '.' ELSE '' END, '') AS PatientName,
       coalesce(c.Company, 'WALK-IN') AS Company,
       ch.RevenueID AS RevenueID, ch.ItemID AS ItemID, ch.Description AS Description, ch.Amount AS Amount
  FROM QUINSET.tbQuinsetCharges ch
  LEFT JOIN Patient_Data.tbOutpatient o ON o.IDNum = ch.IDNum
  LEFT JOIN Patient_Data.tbMaster m ON m.HospNum = coalesce(o.HospNum, ch.HospNum)
  LEFT JOIN BUILD_FILE.tbCoCompany c ON c.Accountnum = coalesce(o.AccountNum, ch.AccountNum) AND c.Accountnum <> ''
 WHERE ch.TransDate >= mdy(@BeginDate) AND ch.TransDate < datetime(mdy(@EndDate), '+1 day')
   AND ch.Status <> 'C' AND coalesce(o.OPDStatus, '') <> 'R' AND coalesce(o.PatientType, 'O') = @PatientType
 ORDER BY ch.TransDate, ch.RefNum, ch.ChargeID;
