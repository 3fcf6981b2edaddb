-- The charge lines posted on one date (mm/dd/yyyy), slip by slip; cancelled
-- lines and revoked visits are left out.
@ReportDate varchar(10)
AS
SELECT ch.RefNum || ' - ' || m.LastName || ', ' || m.FirstName
           || CASE WHEN m.MiddleName <> '' THEN ' ' || substr(m.MiddleName, 1, 1) || '.' ELSE '' END AS Slip,
       ch.TransDate AS TransDate, ch.RefNum AS RefNum, ch.IDNum AS IDNum, ch.HospNum AS HospNum,
       coalesce(c.Company, 'WALK-IN') AS Company,
       ch.RevenueID AS RevenueID, ch.ItemID AS ItemID, ch.Description AS Description, ch.Amount AS Amount
  FROM QUINSET.tbQuinsetCharges ch
  JOIN Patient_Data.tbOutpatient o ON o.IDNum = ch.IDNum
  JOIN Patient_Data.tbMaster m ON m.HospNum = o.HospNum
  LEFT JOIN BUILD_FILE.tbCoCompany c ON c.Accountnum = o.AccountNum AND o.AccountNum <> ''
 WHERE ch.TransDate >= mdy(@ReportDate) AND ch.TransDate < datetime(mdy(@ReportDate), '+1 day')
   AND ch.Status <> 'C' AND o.OPDStatus <> 'R'
 ORDER BY ch.RefNum, ch.ChargeID;
