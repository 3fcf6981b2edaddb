-- One out-patient visit as the registration edits it, with the server's
-- date of the call (CurrentDate) for the edit-age rule.
@IDNum varchar(11)
AS
SELECT o.AdmDate AS AdmDate, GetDate() AS CurrentDate, coalesce(c.Company, '') AS Company,
       o.AccountNum AS AccountNum, o.Remarks AS Remarks, o.IDNum AS IDNum,
       o.ServiceID1 AS ServiceID1, o.ServiceID2 AS ServiceID2, o.ServiceID3 AS ServiceID3,
       o.ServiceID4 AS ServiceID4, o.ServiceID5 AS ServiceID5, o.DoctorID1 AS DoctorID1, o.DoctorID2 AS DoctorID2,
       o.Weight AS Weight, o.Temperature AS Temperature, o.BloodPressure AS BloodPressure, o.BloodType AS BloodType,
       o.ConsultationType AS Consultationtype, o.InformantName AS InformantName,
       o.InformantAddress AS InformantAddress, o.InformantRelation AS InformantRelation,
       o.InformantTelNum AS InformantTelNum, o.GuarantorName AS GuarantorName,
       o.GuarantorAddress AS GuarantorAddress, o.GuarantorTelNum AS GuarantorTelnum,
       o.GuarantorEmployer AS GuarantorEmployer, o.GuarantorEmployerAddress AS GuarantorEmployerAddress,
       o.HospPlan AS HospPlan, o.OPDStatus AS OPDStatus, o.PackageID AS PackageId
  FROM Patient_Data.tbOutpatient o
  LEFT JOIN BUILD_FILE.tbCoCompany c ON c.Accountnum = o.AccountNum AND o.AccountNum <> ''
 WHERE o.IDNum = @IDNum;
