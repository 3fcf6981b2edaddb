-- The heading of a charge slip: the patient, the visit's control number and
-- company, the posting's date and doctor, and the slip's title by its type
-- ('0' a package posting, '1' item charges).
@ChargeSlipNo varchar(10),
@IDNum varchar(11),
@SlipType varchar(1)
AS
SELECT m.LastName || ', ' || m.FirstName || CASE WHEN m.MiddleName <> '' THEN ' ' || m.MiddleName ELSE '' END AS PatientName,
       ch.HospNum AS HospNum,
       coalesce((SELECT r.ControlNum FROM QUINSET.tbQuinsetRequest r WHERE r.RefNum = ch.RefNum), '') AS ControlNum,
       CASE WHEN @SlipType = '0' THEN 'PACKAGE CHARGE SLIP' ELSE 'CHARGE SLIP' END AS SlipTitle,
       CASE WHEN @SlipType = '0' THEN coalesce((SELECT p.Description FROM BUILD_FILE.tbPackage p WHERE p.PackageID = ch.PackageID), '')
            ELSE '' END AS Package,
       coalesce(c.Company, '') AS Company,
       coalesce(d.LastName || ', ' || d.FirstName, '') AS Doctor,
       strftime('%m/%d/%Y %H:%M', ch.TransDate) AS TransDate
  FROM QUINSET.tbQuinsetCharges ch
  LEFT JOIN Patient_Data.tbMaster m ON m.HospNum = ch.HospNum
  LEFT JOIN BUILD_FILE.tbCoCompany c ON c.Accountnum = ch.AccountNum AND ch.AccountNum <> ''
  LEFT JOIN Patient_Data.tbDoctor d ON d.DoctorID = ch.DoctorID
 WHERE ch.RefNum = @ChargeSlipNo AND ch.IDNum = @IDNum
 ORDER BY ch.ChargeID
 LIMIT 1;
