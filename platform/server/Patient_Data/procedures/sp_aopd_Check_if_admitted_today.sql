-- The patient's visits admitted on one date (mm/dd/yyyy), revoked ones
-- included so that they can be restored; the latest first.
@HospNum varchar(8),
@AdmDate varchar(10)
AS
SELECT trim(m.LastName) || ', ' || trim(m.FirstName) || ' ' || trim(m.MiddleName) AS PatientsName,
       o.IDNum AS IDNum
  FROM Patient_Data.tbOutpatient o
  JOIN Patient_Data.tbMaster m ON m.HospNum = o.HospNum
 WHERE o.HospNum = @HospNum
   AND o.AdmDate >= mdy(@AdmDate) AND o.AdmDate < datetime(mdy(@AdmDate), '+1 day')
 ORDER BY o.AdmDate DESC, o.IDNum DESC;
