-- The heading of a charge slip: the patient, the visit's control number and
-- company, the posting's date and doctor, and the slip's title by its type
-- ('0' a package posting, '1' item charges). The control number is the
-- posting's request's, else the visit's newest open request's, else that of
-- the visit's saved client or overseas result; ControlCaption is empty when
-- there is none, so the slip leaves the label out.
@ChargeSlipNo varchar(10),
@IDNum varchar(11),
@SlipType varchar(1)
AS
WITH visitResults AS (
    SELECT ControlNum, Transdate AS Saved FROM QUINSET.tbQuinsetClientResult WHERE IDNum = @IDNum
    UNION ALL SELECT ControlNum, Transdate FROM QUINSET.tbQuinsetSelvanResult WHERE IDNum = @IDNum
    UNION ALL SELECT ControlNum, Transdate FROM QUINSET.tbQuinsetTorvelResult WHERE IDNum = @IDNum
    UNION ALL SELECT ControlNum, ResultDate FROM QUINSET.tbQuinsetOtherCountryResult WHERE IDNum = @IDNum
),
control AS (
    SELECT coalesce(
        (SELECT nullif(r.ControlNum, '') FROM QUINSET.tbQuinsetRequest r WHERE r.RefNum = @ChargeSlipNo),
        (SELECT nullif(r.ControlNum, '') FROM QUINSET.tbQuinsetRequest r
          WHERE r.IDNum = @IDNum AND r.Status <> 'C' ORDER BY r.TransDate DESC, r.RequestID DESC LIMIT 1),
        (SELECT nullif(v.ControlNum, '') FROM visitResults v WHERE nullif(v.ControlNum, '') IS NOT NULL
          ORDER BY v.Saved DESC LIMIT 1),
        '') AS ControlNum
)
SELECT m.LastName || ', ' || m.FirstName || CASE WHEN m.MiddleName <> '' THEN ' ' || m.MiddleName ELSE '' END AS PatientName,
       ch.HospNum AS HospNum,
       (SELECT ControlNum FROM control) AS ControlNum,
       CASE WHEN (SELECT ControlNum FROM control) <> '' THEN 'Control No.: ' ELSE '' END AS ControlCaption,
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
