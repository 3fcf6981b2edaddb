-- The saved client and overseas examination results of one patient under a
-- client account ('1'), newest first; a result saved without an account
-- belongs to the account of its request (chosen as spQns_SearchCompanyResult_0
-- chooses it); an account on file is compared
-- whole, any other argument four wide, both without regard to case. Columns: 1 the ID number (the
-- result's key), 2 the examination date, 3 the remarks, 4 and 5 the medical
-- examiner's name and code, 6 and 7 the department head's name and code.
@Code varchar(1),
@AccountNum varchar(15) = '',
@LastName varchar(50) = '',
@HospNum varchar(15) = ''
AS
WITH asked AS (
    SELECT CASE WHEN EXISTS (SELECT 1 FROM BUILD_FILE.tbCoCompany WHERE Accountnum = @AccountNum COLLATE NOCASE)
                THEN @AccountNum ELSE substr(@AccountNum, 1, 4) END AS Account
),
saved AS (
    SELECT HospNum, IDNum, CompanyCode AS Account, Transdate AS ExamDate, Remarks,
           ExaminerCode AS Examiner, DeptHeadCode AS DeptHead
      FROM QUINSET.tbQuinsetClientResult
    UNION ALL
    SELECT HospNum, IDNum, CompanyCode, Transdate, Remarks, Examiner, DeptHead
      FROM QUINSET.tbQuinsetTorvelResult
    UNION ALL
    SELECT HospNum, IDNum, CompanyCode, Transdate, Remarks, Examiner, DeptHead
      FROM QUINSET.tbQuinsetSelvanResult
    UNION ALL
    SELECT HospNum, IDNum, AccountNum, ResultDate, Remarks, Examiner, DeptHead
      FROM QUINSET.tbQuinsetOtherCountryResult
)
SELECT s.IDNum AS "ID No.",
       strftime('%m/%d/%Y', s.ExamDate) AS "Exam Date",
       coalesce(s.Remarks, '') AS "Remarks",
       CASE WHEN e.DoctorID IS NULL THEN ''
            ELSE e.LastName || ', ' || e.FirstName
                 || CASE WHEN e.MiddleName <> '' THEN ' ' || e.MiddleName ELSE '' END END AS "Medical Examiner",
       coalesce(s.Examiner, '') AS "Examiner Code",
       CASE WHEN h.DoctorID IS NULL THEN ''
            ELSE h.LastName || ', ' || h.FirstName
                 || CASE WHEN h.MiddleName <> '' THEN ' ' || h.MiddleName ELSE '' END END AS "Department Head",
       coalesce(s.DeptHead, '') AS "Dept. Head Code"
  FROM saved s
  LEFT JOIN Patient_Data.tbDoctor e ON e.DoctorID = s.Examiner
  LEFT JOIN Patient_Data.tbDoctor h ON h.DoctorID = s.DeptHead
 WHERE s.HospNum = @HospNum AND @Code = '1'
   AND coalesce(nullif(s.Account, ''),
                (SELECT q.AccountNum FROM QUINSET.tbQuinsetRequest q WHERE q.IDNum = s.IDNum
                  ORDER BY q.Status = 'C', q.TransDate DESC, q.RequestID DESC LIMIT 1), '')
       = (SELECT Account FROM asked) COLLATE NOCASE
 ORDER BY s.ExamDate DESC;
