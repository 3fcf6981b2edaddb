-- The medical examiner of a visit: the doctor of its latest package posting
-- that is not cancelled (the newer by time, then by request number) when it
-- names one, else the visit's first attending doctor.
@IDNum varchar(11)
AS
SELECT d.DoctorID AS DoctorId,
       d.LastName || ', ' || d.FirstName || CASE WHEN d.MiddleName <> '' THEN ' ' || d.MiddleName ELSE '' END AS Doctor
  FROM Patient_Data.tbDoctor d
 WHERE d.DoctorID = coalesce((SELECT nullif(r.DoctorID, '') FROM QUINSET.tbQuinsetRequest r
                               WHERE r.IDNum = @IDNum AND r.Status <> 'C'
                               ORDER BY r.TransDate DESC, r.RequestID DESC LIMIT 1),
                             (SELECT o.DoctorID1 FROM Patient_Data.tbOutpatient o WHERE o.IDNum = @IDNum));
