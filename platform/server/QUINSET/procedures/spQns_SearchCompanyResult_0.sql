-- The patients of a client account ('0') who have a saved client or overseas
-- examination result under it: the last name as a prefix, one row per
-- patient, at most 500, in name order. A result belongs to the account it was
-- saved with, or, saved without one, to the account of its request (the
-- visit's latest not cancelled, the newer by time, then by request number; a
-- cancelled one only when the visit has no other). An
-- account on file is compared whole, any other argument four wide, both
-- without regard to case.
-- Columns: 1 to 3 the names, 4 the control number of the newest result,
-- 5 the hospital number (the key of the patient's results list).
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
    SELECT HospNum, IDNum, ControlNum, LastName, FirstName, MiddleName, CompanyCode AS Account, Transdate AS ExamDate
      FROM QUINSET.tbQuinsetClientResult
    UNION ALL
    SELECT HospNum, IDNum, ControlNum, LastName, FirstName, MiddleName, CompanyCode, Transdate
      FROM QUINSET.tbQuinsetTorvelResult
    UNION ALL
    SELECT HospNum, IDNum, ControlNum, LastName, FirstName, MiddleName, CompanyCode, Transdate
      FROM QUINSET.tbQuinsetSelvanResult
    UNION ALL
    SELECT HospNum, IDNum, ControlNum, NULL, NULL, NULL, AccountNum, ResultDate
      FROM QUINSET.tbQuinsetOtherCountryResult
),
named AS (
    SELECT s.HospNum, s.ControlNum, s.ExamDate,
           coalesce(nullif(s.LastName, ''), q.LastName, '') AS LastName,
           coalesce(nullif(s.FirstName, ''), q.FirstName, '') AS FirstName,
           coalesce(nullif(s.MiddleName, ''), q.MiddleName, '') AS MiddleName,
           coalesce(nullif(s.Account, ''), q.AccountNum, '') AS Account
      FROM saved s
      LEFT JOIN QUINSET.tbQuinsetRequest q
        ON q.RequestID = (SELECT x.RequestID FROM QUINSET.tbQuinsetRequest x WHERE x.IDNum = s.IDNum
                           ORDER BY x.Status = 'C', x.TransDate DESC, x.RequestID DESC LIMIT 1)
),
newest AS (
    SELECT n.*, row_number() OVER (PARTITION BY n.HospNum ORDER BY n.ExamDate DESC) AS Nth
      FROM named n
     WHERE n.Account = (SELECT Account FROM asked) COLLATE NOCASE AND @Code = '0'
       AND substr(n.LastName, 1, length(@LastName)) = @LastName
)
SELECT LastName AS "Last Name", FirstName AS "First Name", MiddleName AS "Middle Name",
       ControlNum AS "Control No.", HospNum AS "Hospital No."
  FROM newest
 WHERE Nth = 1
 ORDER BY LastName, FirstName, MiddleName
 LIMIT 500;
