-- Corrects the control number, case type and examiner of a visit's open
-- package posting; the examiner goes onto its charge lines too.
@IDNum varchar(11),
@HospNum varchar(8),
@ControlNum varchar(10),
@CaseType varchar(1),
@DoctorID varchar(15),
@UserID varchar(20)
AS
UPDATE QUINSET.tbQuinsetRequest
   SET ControlNum = @ControlNum, CaseType = @CaseType, DoctorID = @DoctorID, UserID = @UserID
 WHERE IDNum = @IDNum AND HospNum = @HospNum AND Status <> 'C';
UPDATE QUINSET.tbQuinsetCharges
   SET DoctorID = @DoctorID
 WHERE IDNum = @IDNum AND HospNum = @HospNum AND PackageID <> '' AND Status <> 'C';
