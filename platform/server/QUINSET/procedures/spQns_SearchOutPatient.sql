-- Out-patients of the master index, one row per patient with the account of
-- the latest visit, at most 500, in name order. Search codes: '0' by hospital
-- number when one is given (a "-" stands for none), else by last name; '2' by
-- last and first name, or, when a company account is given, the patients
-- whose latest visit is billed to it. Names are prefixes, kept in capitals.
-- A patient who pays for himself has his own hospital number as account
-- and his own name as the account's name.
@SearchCode varchar(1),
@LastName varchar(50),
@FirstName varchar(50),
@HospNum varchar(50),
@AccountNum varchar(15) = ''
AS
WITH wanted AS (
    SELECT * FROM (
        SELECT m.HospNum FROM Patient_Data.tbMaster m
         WHERE @AccountNum = '' AND @SearchCode IN ('0', '2') AND NOT (@SearchCode = '0' AND @HospNum NOT IN ('', '-'))
           AND CASE WHEN @LastName = '-' THEN '' ELSE @LastName END <> ''
           AND m.LastName >= CASE WHEN @LastName = '-' THEN '' ELSE @LastName END
           AND m.LastName < CASE WHEN @LastName = '-' THEN '' ELSE @LastName END || char(1114111)
           AND substr(m.FirstName, 1, length(@FirstName)) = @FirstName
         ORDER BY m.LastName, m.FirstName, m.MiddleName
         LIMIT 500)
    UNION ALL
    SELECT * FROM (
        SELECT m.HospNum FROM Patient_Data.tbMaster m
         WHERE @AccountNum = '' AND @SearchCode IN ('0', '2') AND NOT (@SearchCode = '0' AND @HospNum NOT IN ('', '-'))
           AND CASE WHEN @LastName = '-' THEN '' ELSE @LastName END = ''
           AND m.FirstName >= @FirstName AND m.FirstName < @FirstName || char(1114111)
         ORDER BY m.FirstName, m.LastName, m.MiddleName
         LIMIT 500)
    UNION ALL
    SELECT m.HospNum FROM Patient_Data.tbMaster m
     WHERE @AccountNum = '' AND @SearchCode = '0' AND @HospNum NOT IN ('', '-')
       AND m.HospNum IN (@HospNum, CASE WHEN @HospNum NOT GLOB '*[^0-9]*'
                                        THEN substr('00000000' || @HospNum, -8) END)
    UNION ALL
    SELECT * FROM (
        SELECT o.HospNum FROM Patient_Data.tbOutpatient o
         WHERE @AccountNum <> '' AND o.AccountNum = @AccountNum AND o.OPDStatus <> 'R'
         GROUP BY o.HospNum
         ORDER BY max(o.AdmDate) DESC
         LIMIT 500)
),
latest AS (
    SELECT w.HospNum,
           (SELECT o.IDNum FROM Patient_Data.tbOutpatient o
             WHERE o.HospNum = w.HospNum AND o.OPDStatus <> 'R'
             ORDER BY o.AdmDate DESC LIMIT 1) AS IDNum
      FROM (SELECT DISTINCT HospNum FROM wanted) w
)
SELECT m.LastName AS "Last Name", m.FirstName AS "First Name", m.MiddleName AS "Middle Name",
       m.HospNum AS "Hospital No.", ifnull(cs.ListCivilStatus, '') AS "Civil Status", m.Sex AS "Sex",
       ifnull(strftime('%m/%d/%Y', m.Birthdate), '') AS "Birth Date",
       m.Age AS "Age", ifnull(l.IDNum, '') AS "ID No.",
       CASE WHEN ifnull(o.AccountNum, '') IN ('', 'PERSONAL') THEN m.HospNum ELSE o.AccountNum END AS "Account No.",
       CASE WHEN ifnull(o.AccountNum, '') IN ('', 'PERSONAL')
            THEN m.LastName || ', ' || m.FirstName || CASE WHEN m.MiddleName <> '' THEN ' ' || m.MiddleName ELSE '' END
            ELSE ifnull(c.Company, '') END AS "Account Name",
       m.HouseStreet AS "Street", m.Barangay AS "Barangay", ifnull(a.Town, '') AS "Town"
  FROM latest l
  JOIN Patient_Data.tbMaster m ON m.HospNum = l.HospNum
  LEFT JOIN Patient_Data.tbOutpatient o ON o.IDNum = l.IDNum
  LEFT JOIN Patient_Data.tbCivilStatus cs ON cs.CivilStatus = m.CivilStatus
  LEFT JOIN BUILD_FILE.tbCoCompany c ON c.Accountnum = o.AccountNum
  LEFT JOIN Patient_Data.tbAddress a ON a.ZipCode = m.ZipCode
 WHERE @AccountNum = '' OR o.AccountNum = @AccountNum
 ORDER BY m.LastName, m.FirstName, m.MiddleName, m.HospNum
 LIMIT 500;
