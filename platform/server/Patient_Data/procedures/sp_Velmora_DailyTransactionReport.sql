-- The charge lines posted on one date (mm/dd/yyyy), slip by slip; cancelled
-- lines and revoked visits are left out. A walk-in patient's posting (ID
-- number WALKIN) has no visit and shows the account it was posted with.
@ReportDate varchar(10)
AS
SELECT ch.RefNum || ' - ' || coalesce(m.LastName || ', ' || m.FirstName
           || CASE WHEN m.MiddleName <> '' THEN ' ' || substr(m.MiddleName, 1, 1) || '.' ELSE '' END, ch.HospNum) AS Slip,
       ch.TransDate AS TransDate, ch.RefNum AS RefNum, ch.IDNum AS IDNum, ch.HospNum AS HospNum,
       coalesce(c.Company, 'WALK-IN') AS Company,
       ch.RevenueID AS RevenueID, ch.ItemID AS ItemID, ch.Description AS Description, ch.Amount AS Amount
  FROM QUINSET.tbQuinsetCharges ch
  LEFT JOIN Patient_Data.tbOutpatient o ON o.IDNum = ch.IDNum
  LEFT JOIN Patient_Data.tbMaster m ON m.HospNum = coalesce(o.HospNum, ch.HospNum)
  LEFT JOIN BUILD_FILE.tbCoCompany c ON c.Accountnum = coalesce(o.AccountNum, ch.AccountNum) AND c.Accountnum <> ''
 WHERE ch.TransDate >= mdy(@ReportDate) AND ch.TransDate < datetime(mdy(@ReportDate), '+1 day')
   AND ch.Status <> 'C' AND coalesce(o.OPDStatus, '') <> 'R'
 ORDER BY ch.RefNum, ch.ChargeID;
