-- Posted charge lines (of packages and of additional charges) found by the
-- patient's last name (its beginning), the ID number or the charge-slip
-- number, newest first, read by position: ID number, patient, item code and
-- description, charge slip, amount, status (empty while the line may be
-- cancelled), transaction date; then, not listed, the line's revenue centre,
-- which tells apart lines of one slip with the same item code.
@Search varchar(50)
AS
SELECT ch.IDNum AS IDNum,
       m.LastName || ', ' || m.FirstName || CASE WHEN m.MiddleName <> '' THEN ' ' || m.MiddleName ELSE '' END AS PatientName,
       ch.ItemID AS ItemID, ch.Description AS Description, ch.RefNum AS Chargeslip,
       printf('%.2f', ch.Amount) AS Amount,
       CASE ch.Status WHEN '' THEN '' WHEN 'C' THEN 'CANCELLED' ELSE 'WITH RESULT' END AS Status,
       strftime('%m/%d/%Y %H:%M:%S', ch.TransDate) AS TransDate,
       ch.RevenueID AS RevenueID
  FROM QUINSET.tbQuinsetCharges ch
  JOIN Patient_Data.tbMaster m ON m.HospNum = ch.HospNum
 WHERE (m.LastName >= upper(@Search) AND m.LastName < upper(@Search) || char(0x10FFFF))
    OR ch.IDNum = @Search OR ch.RefNum = @Search
 ORDER BY ch.TransDate DESC, ch.ChargeID
 LIMIT 500;
