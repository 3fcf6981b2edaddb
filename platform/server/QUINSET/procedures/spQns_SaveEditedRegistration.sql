-- Corrects the control number, case type and examiner of the request the
-- editing window shows: the visit's latest one not cancelled (the newer by
-- time, then by request number). The examiner goes onto that posting's own
-- charge lines too; the visit's other requests and their lines keep theirs.
-- Lines first, while the request is still found as it was.
@IDNum varchar(11),
@HospNum varchar(8),
@ControlNum varchar(10),
@CaseType varchar(1),
@DoctorID varchar(15),
@UserID varchar(20)
AS
UPDATE QUINSET.tbQuinsetCharges
   SET DoctorID = @DoctorID
 WHERE IDNum = @IDNum AND PackageID <> '' AND Status <> 'C'
   AND RefNum = (SELECT r.RefNum FROM QUINSET.tbQuinsetRequest r
                  WHERE r.IDNum = @IDNum AND r.HospNum = @HospNum AND r.Status <> 'C'
                  ORDER BY r.TransDate DESC, r.RequestID DESC LIMIT 1);
UPDATE QUINSET.tbQuinsetRequest
   SET ControlNum = @ControlNum, CaseType = @CaseType, DoctorID = @DoctorID, UserID = @UserID
 WHERE RequestID = (SELECT r.RequestID FROM QUINSET.tbQuinsetRequest r
                     WHERE r.IDNum = @IDNum AND r.HospNum = @HospNum AND r.Status <> 'C'
                     ORDER BY r.TransDate DESC, r.RequestID DESC LIMIT 1);
-- How many requests it changed: none when another workstation changed it first.
SELECT changes() AS RowsChanged;
