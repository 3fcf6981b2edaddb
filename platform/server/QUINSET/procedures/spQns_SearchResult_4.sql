-- The saved general examination results of a patient (list code '4'), newest
-- first: 1 ID number, 2 examination date, 3 examination type, 4 examiner's
-- name, 5 examiner's code, 6 and 7 the company code and name of the request.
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
       strftime('%m/%d/%Y', r.Examdate) AS "Exam Date",
       CASE r.Type WHEN 'A' THEN 'Annual PE' ELSE 'Pre-employment' END AS "Status",
       CASE WHEN d.DoctorID IS NULL THEN ''
            ELSE d.LastName || ', ' || d.FirstName
                 || CASE WHEN d.MiddleName <> '' THEN ' ' || d.MiddleName ELSE '' END END AS "Medical Examiner",
       r.MedicalExaminer AS "Examiner Code",
       r.AccountNum AS "Company Code",
       coalesce(c.Company, '') AS "Company Name"
  FROM (SELECT p.*, coalesce((SELECT q.AccountNum FROM QUINSET.tbQuinsetRequest q
                               WHERE q.IDNum = p.IDNum ORDER BY q.RequestID DESC LIMIT 1), '') AS AccountNum
          FROM QUINSET.tbQuinsetPhysicalExam p
         WHERE p.HospNum = @HospNum AND @Code = '4') r
  LEFT JOIN Patient_Data.tbDoctor d ON d.DoctorID = r.MedicalExaminer
  LEFT JOIN BUILD_FILE.tbCoCompany c ON c.Accountnum = r.AccountNum AND r.AccountNum <> ''
 ORDER BY r.Examdate DESC, r.DateSaved DESC;
