-- The saved general examination results of a patient (list code '4'), newest
-- first, each in the form that saved it last (the general sheet or the older
-- examination form):
-- 1 ID number, 2 examination date, 3 status (the examination type of a
-- general-sheet result, the recommendation of an older-form result),
-- 4 examiner's name, 5 examiner's code, 6 and 7 the company code and name of
-- a general-sheet result (the department head's name and code of an
-- older-form result), 8 and 9 the company code and name (a general-sheet
-- result's: the account of the visit's latest request not cancelled, the
-- newer by time, then by request number; a cancelled one only when the visit
-- has no other).
-- The arguments are those of every list code: code, last name, first name,
-- hospital number, control number, account code.
@Code varchar(1),
@LastName varchar(50) = '',
@FirstName varchar(50) = '',
@HospNum varchar(15) = '',
@ControlNum varchar(15) = '',
@AccountNum varchar(15) = ''
AS
SELECT r.IDNum AS "ID No.",
       strftime('%m/%d/%Y', r.ExamDay) AS "Exam Date",
       r.Status AS "Status",
       CASE WHEN d.DoctorID IS NULL THEN ''
            ELSE d.LastName || ', ' || d.FirstName
                 || CASE WHEN d.MiddleName <> '' THEN ' ' || d.MiddleName ELSE '' END END AS "Medical Examiner",
       r.Examiner AS "Examiner Code",
       CASE WHEN r.Form = 'O' THEN
                CASE WHEN h.DoctorID IS NULL THEN ''
                     ELSE h.LastName || ', ' || h.FirstName
                          || CASE WHEN h.MiddleName <> '' THEN ' ' || h.MiddleName ELSE '' END END
            ELSE r.AccountNum END AS "Company Code",
       CASE WHEN r.Form = 'O' THEN r.DeptHead ELSE coalesce(c.Company, '') END AS "Company Name",
       r.AccountNum AS "Account",
       coalesce(c.Company, '') AS "Account Name"
  FROM (SELECT 'L' AS Form, p.IDNum, p.Examdate AS ExamDay, p.DateSaved,
               CASE p.Type WHEN 'A' THEN 'Annual PE' ELSE 'Pre-employment' END AS Status,
               p.MedicalExaminer AS Examiner, '' AS DeptHead,
               coalesce((SELECT q.AccountNum FROM QUINSET.tbQuinsetRequest q
                          WHERE q.IDNum = p.IDNum
                          ORDER BY q.Status = 'C', q.TransDate DESC, q.RequestID DESC LIMIT 1), '') AS AccountNum
          FROM QUINSET.tbQuinsetPhysicalExam p
         WHERE p.HospNum = @HospNum AND @Code = '4'
           AND coalesce((SELECT f.Form FROM QUINSET.tbQuinsetGeneralResultForm f WHERE f.IDNum = p.IDNum), 'L') = 'L'
        UNION ALL
        SELECT 'O', o.IDNum, o.Transdate, o.DateSaved,
               CASE o.Recommend WHEN 'F' THEN 'Fit' WHEN 'U' THEN 'Unfit' WHEN 'P' THEN 'Pending' ELSE '' END,
               o.Examiner, o.DeptHead, o.CompanyCode
          FROM QUINSET.tbQuinsetPEResult o
         WHERE o.HospNum = @HospNum AND @Code = '4'
           AND (SELECT f.Form FROM QUINSET.tbQuinsetGeneralResultForm f WHERE f.IDNum = o.IDNum) = 'O') r
  LEFT JOIN Patient_Data.tbDoctor d ON d.DoctorID = r.Examiner AND r.Examiner <> ''
  LEFT JOIN Patient_Data.tbDoctor h ON h.DoctorID = r.DeptHead AND r.DeptHead <> ''
  LEFT JOIN BUILD_FILE.tbCoCompany c ON c.Accountnum = r.AccountNum AND r.AccountNum <> ''
 ORDER BY r.ExamDay DESC, r.DateSaved DESC;
