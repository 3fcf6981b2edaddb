-- The saved Taiwan results of a patient (list code '8'), newest first:
-- 1 ID number, 2 examination date, 3 remarks, 4 examiner's name, 5 examiner's
-- code, 6 department head's name. The arguments are those of every list code.
@Code varchar(1),
@LastName varchar(50) = '',
@FirstName varchar(50) = '',
@HospNum varchar(15) = '',
@ControlNum varchar(15) = '',
@AccountNum varchar(15) = ''
AS
SELECT r.IDNum AS "ID No.",
       strftime('%m/%d/%Y', r.ExamDate) AS "Exam Date",
       r.Remarks AS "Remarks",
       CASE WHEN e.DoctorID IS NULL THEN ''
            ELSE e.LastName || ', ' || e.FirstName
                 || CASE WHEN e.MiddleName <> '' THEN ' ' || e.MiddleName ELSE '' END END AS "Medical Examiner",
       r.Examiner AS "Examiner Code",
       CASE WHEN h.DoctorID IS NULL THEN ''
            ELSE h.LastName || ', ' || h.FirstName
                 || CASE WHEN h.MiddleName <> '' THEN ' ' || h.MiddleName ELSE '' END END AS "Department Head"
  FROM QUINSET.tbQuinsetTaiwanResult r
  LEFT JOIN Patient_Data.tbDoctor e ON e.DoctorID = r.Examiner
  LEFT JOIN Patient_Data.tbDoctor h ON h.DoctorID = r.DeptHead
 WHERE r.HospNum = @HospNum AND @Code = '8'
 ORDER BY r.ExamDate DESC, r.DateSaved DESC;
