-- Registers a visit, or corrects it when its ID number is already there.
-- The admission date comes as "mm/dd/yyyy hh:mm AM"; an empty patient type
-- (a corrected visit) keeps the type the visit was registered with. A new
-- visit takes its informant and guarantor from the master record, which the
-- registration writes just before (sp_Velmora_Update_TbMaster); a corrected
-- one got them there already.
@HospNum varchar(8),
@IDNum varchar(11),
@AccountNum varchar(15),
@Remarks varchar(100),
@ServiceID1 varchar(15),
@ServiceID2 varchar(15),
@ServiceID3 varchar(15),
@ServiceID4 varchar(15),
@ServiceID5 varchar(15),
@DoctorID1 varchar(15),
@DoctorID2 varchar(15),
@HospPlan varchar(1),
@ConsultationType varchar(1),
@Weight varchar(10),
@Temperature varchar(10),
@BloodPressure varchar(15),
@PatientType varchar(1),
@UserID varchar(20),
@AdmDate varchar(25),
@PackageID varchar(10)
AS
INSERT INTO Patient_Data.tbOutpatient (IDNum, HospNum, AdmDate, AccountNum, Remarks, ServiceID1, ServiceID2, ServiceID3,
                                       ServiceID4, ServiceID5, DoctorID1, DoctorID2, HospPlan, ConsultationType, Weight,
                                       Temperature, BloodPressure, VisitType, UserID, PackageID, InformantName,
                                       InformantAddress, InformantRelation, InformantTelNum, GuarantorName,
                                       GuarantorAddress, GuarantorTelNum, GuarantorEmployer, GuarantorEmployerAddress)
SELECT @IDNum, @HospNum, mdy(@AdmDate), @AccountNum, @Remarks, @ServiceID1, @ServiceID2, @ServiceID3, @ServiceID4,
       @ServiceID5, @DoctorID1, @DoctorID2, @HospPlan, @ConsultationType, @Weight, @Temperature, @BloodPressure,
       @PatientType, @UserID, @PackageID, coalesce(m.InformantName, ''), coalesce(m.InformantAddress, ''),
       coalesce(m.InformantRelation, ''), coalesce(m.InformantTelNum, ''), coalesce(m.GuarantorName, ''),
       coalesce(m.GuarantorAddress, ''), coalesce(m.GuarantorTelNum, ''), coalesce(m.GuarantorEmployer, ''),
       coalesce(m.GuarantorEmployerAddress, '')
  FROM (SELECT 1) LEFT JOIN Patient_Data.tbMaster m ON m.HospNum = @HospNum
 WHERE true
ON CONFLICT (IDNum) DO UPDATE SET
    HospNum = excluded.HospNum,
    AdmDate = excluded.AdmDate,
    AccountNum = excluded.AccountNum,
    Remarks = excluded.Remarks,
    ServiceID1 = excluded.ServiceID1,
    ServiceID2 = excluded.ServiceID2,
    ServiceID3 = excluded.ServiceID3,
    ServiceID4 = excluded.ServiceID4,
    ServiceID5 = excluded.ServiceID5,
    DoctorID1 = excluded.DoctorID1,
    DoctorID2 = excluded.DoctorID2,
    HospPlan = excluded.HospPlan,
    ConsultationType = excluded.ConsultationType,
    Weight = excluded.Weight,
    Temperature = excluded.Temperature,
    BloodPressure = excluded.BloodPressure,
    VisitType = CASE WHEN excluded.VisitType = '' THEN tbOutpatient.VisitType ELSE excluded.VisitType END,
    UserID = excluded.UserID,
    PackageID = excluded.PackageID,
    DateUpdated = datetime('now', 'localtime');
