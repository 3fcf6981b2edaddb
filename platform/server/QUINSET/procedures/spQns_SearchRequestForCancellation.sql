-- Package postings found by the patient's last name (its beginning), the ID
-- number or the charge-slip number, newest first, read by position: ID number,
-- patient, package code and name, charge slip, amount, status (empty while
-- the posting may be cancelled), transaction date. The amount counts the
-- lines not cancelled, as the charge slip does.
@Search varchar(50)
AS
SELECT r.IDNum AS IDNum,
       r.LastName || ', ' || r.FirstName || CASE WHEN r.MiddleName <> '' THEN ' ' || r.MiddleName ELSE '' END AS PatientName,
       r.PackageID AS PackageID, coalesce(p.Description, '') AS Package, r.RefNum AS Chargeslip,
       printf('%.2f', (SELECT total(ch.Amount) FROM QUINSET.tbQuinsetCharges ch
                        WHERE ch.RefNum = r.RefNum AND ch.IDNum = r.IDNum AND ch.Status <> 'C')) AS Amount,
       CASE r.Status WHEN '' THEN '' WHEN 'C' THEN 'CANCELLED' ELSE 'WITH RESULT' END AS Status,
       strftime('%m/%d/%Y %H:%M:%S', r.TransDate) AS TransDate
  FROM QUINSET.tbQuinsetRequest r
  LEFT JOIN BUILD_FILE.tbPackage p ON p.PackageID = r.PackageID
 WHERE (r.LastName >= upper(@Search) AND r.LastName < upper(@Search) || char(0x10FFFF))
    OR r.IDNum = @Search OR r.RefNum = @Search
 ORDER BY r.TransDate DESC, r.RequestID DESC
 LIMIT 500;
