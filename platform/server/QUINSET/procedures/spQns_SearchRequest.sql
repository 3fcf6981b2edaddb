-- Pending examination requests (neither cancelled nor with a result yet) of a
-- company account, latest first: '3' all of them, '4' those whose last name
-- begins with the text. An empty account stands for every company account on
-- file. An account on file is compared whole and without regard to case; any
-- other argument is read four wide, as the clinic's server reads it ("Other"
-- finds "OTHE").
-- Columns as spQns_SearchRequestForResult.
@SearchCode varchar(1),
@LastName varchar(50),
@FirstName varchar(50),
@HospNum varchar(50),
@ControlNum varchar(50),
@AccountNum varchar(15)
AS
WITH asked AS (
    SELECT CASE WHEN EXISTS (SELECT 1 FROM BUILD_FILE.tbCoCompany WHERE Accountnum = @AccountNum COLLATE NOCASE)
                THEN @AccountNum ELSE substr(@AccountNum, 1, 4) END AS Account
)
SELECT r.LastName AS "Last Name", r.FirstName AS "First Name", r.MiddleName AS "Middle Name",
       r.ControlNum AS "Control No.", r.HospNum AS "Hospital No.",
       r.AccountNum AS "Company Code", ifnull(c.Company, '') AS "Company",
       r.RequestNum AS "Trans. No.", r.IDNum AS "ID No.",
       coalesce(nullif(r.ExaminerID, ''), r.DoctorID) AS "Examiner Code",
       ifnull(d.LastName || ', ' || d.FirstName || CASE WHEN d.MiddleName <> '' THEN ' ' || d.MiddleName ELSE '' END, '')
           AS "Medical Examiner"
  FROM QUINSET.tbQuinsetRequest r
  LEFT JOIN BUILD_FILE.tbCoCompany c ON c.Accountnum = r.AccountNum
  LEFT JOIN Patient_Data.tbDoctor d ON d.DoctorID = coalesce(nullif(r.ExaminerID, ''), r.DoctorID)
 WHERE r.Status = ''
   AND (r.AccountNum = (SELECT Account FROM asked) COLLATE NOCASE OR (@AccountNum = '' AND r.AccountNum <> '' AND c.Accountnum IS NOT NULL))
   AND (@SearchCode = '3'
        OR (@SearchCode = '4' AND substr(r.LastName, 1, length(@LastName)) = @LastName))
 ORDER BY r.TransDate DESC
 LIMIT 500;
