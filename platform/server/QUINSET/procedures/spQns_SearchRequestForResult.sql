-- Pending examination requests (neither cancelled nor with a result yet), at
-- most 500, in name order. Search codes: '0' by hospital number when one is
-- given (a "-" stands for none), else by last name; '1' by control number;
-- '2' by last and first name; '5' last names that hold the text anywhere.
-- Names are prefixes, kept in capitals; a first name narrows every name
-- search. A company account, when given, keeps that company's requests.
-- The transaction number is the request number; the examiner is the
-- request's examining doctor.
-- A name search reads the open requests' name index (ixQuinsetRequestOpenName)
-- in the list's order and stops at the 500th row; a text anywhere in the last
-- name is looked for along that index.
@SearchCode varchar(1),
@LastName varchar(50),
@FirstName varchar(50),
@HospNum varchar(50),
@ControlNum varchar(50),
@AccountNum varchar(15) = ''
AS
IF @SearchCode IN ('0', '2', '5') AND NOT (@SearchCode = '0' AND @HospNum NOT IN ('', '-'))
    SELECT r.LastName AS "Last Name", r.FirstName AS "First Name", r.MiddleName AS "Middle Name",
           r.ControlNum AS "Control No.", r.HospNum AS "Hospital No.",
           r.AccountNum AS "Company Code", ifnull(c.Company, '') AS "Company",
           r.RequestNum AS "Trans. No.", r.IDNum AS "ID No.",
           coalesce(nullif(r.ExaminerID, ''), r.DoctorID) AS "Examiner Code",
           ifnull(d.LastName || ', ' || d.FirstName || CASE WHEN d.MiddleName <> '' THEN ' ' || d.MiddleName ELSE '' END, '')
               AS "Medical Examiner"
      FROM QUINSET.tbQuinsetRequest r
      LEFT JOIN BUILD_FILE.tbCoCompany c ON c.Accountnum = r.AccountNum AND r.AccountNum <> ''
      LEFT JOIN Patient_Data.tbDoctor d ON d.DoctorID = coalesce(nullif(r.ExaminerID, ''), r.DoctorID)
     WHERE r.Status = ''
       AND r.LastName >= CASE WHEN @SearchCode = '5' OR @LastName = '-' THEN '' ELSE @LastName END
       AND r.LastName < CASE WHEN @SearchCode = '5' OR @LastName = '-' THEN '' ELSE @LastName END || char(1114111)
       AND (@SearchCode <> '5' OR instr(r.LastName, @LastName) > 0)
       AND substr(r.FirstName, 1, length(@FirstName)) = @FirstName
       AND (@AccountNum = '' OR r.AccountNum = @AccountNum)
     ORDER BY r.LastName, r.FirstName, r.MiddleName, r.TransDate DESC
     LIMIT 500;
ELSE
    WITH wanted AS (
        SELECT r.RequestID FROM QUINSET.tbQuinsetRequest r
         WHERE @SearchCode = '0' AND @HospNum NOT IN ('', '-')
           AND r.HospNum IN (@HospNum, CASE WHEN @HospNum NOT GLOB '*[^0-9]*'
                                            THEN substr('00000000' || @HospNum, -8) END)
        UNION ALL
        SELECT r.RequestID FROM QUINSET.tbQuinsetRequest r
         WHERE @SearchCode = '1' AND r.ControlNum = @ControlNum
    )
    SELECT r.LastName AS "Last Name", r.FirstName AS "First Name", r.MiddleName AS "Middle Name",
           r.ControlNum AS "Control No.", r.HospNum AS "Hospital No.",
           r.AccountNum AS "Company Code", ifnull(c.Company, '') AS "Company",
           r.RequestNum AS "Trans. No.", r.IDNum AS "ID No.",
           coalesce(nullif(r.ExaminerID, ''), r.DoctorID) AS "Examiner Code",
           ifnull(d.LastName || ', ' || d.FirstName || CASE WHEN d.MiddleName <> '' THEN ' ' || d.MiddleName ELSE '' END, '')
               AS "Medical Examiner"
      FROM wanted w
      JOIN QUINSET.tbQuinsetRequest r ON r.RequestID = w.RequestID
      LEFT JOIN BUILD_FILE.tbCoCompany c ON c.Accountnum = r.AccountNum AND r.AccountNum <> ''
      LEFT JOIN Patient_Data.tbDoctor d ON d.DoctorID = coalesce(nullif(r.ExaminerID, ''), r.DoctorID)
     WHERE r.Status = ''
       AND (@AccountNum = '' OR r.AccountNum = @AccountNum)
     ORDER BY r.LastName, r.FirstName, r.MiddleName, r.TransDate DESC
     LIMIT 500;
