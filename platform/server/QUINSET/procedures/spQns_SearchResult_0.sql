-- Patients whose results the inquiry lists, by last name or, when one is
-- given (a "-" stands for none), by hospital number: one row per examination
-- request that was not cancelled, at most 500, in name order. Names are
-- prefixes, kept in capitals; a first name narrows the search.
-- 1 last name, 2 first name, 3 middle name, 4 control number, 5 hospital number.
@Code varchar(1),
@LastName varchar(50) = '',
@FirstName varchar(50) = '',
@HospNum varchar(50) = '',
@ControlNum varchar(50) = '',
@AccountNum varchar(15) = ''
AS
SELECT r.LastName AS "Last Name", r.FirstName AS "First Name", r.MiddleName AS "Middle Name",
       r.ControlNum AS "Control No.", r.HospNum AS "Hospital No."
  FROM QUINSET.tbQuinsetRequest r
 WHERE r.Status <> 'C' AND substr(r.FirstName, 1, length(@FirstName)) = @FirstName
   AND CASE WHEN @HospNum NOT IN ('', '-')
            THEN r.HospNum IN (@HospNum, CASE WHEN @HospNum NOT GLOB '*[^0-9]*'
                                              THEN substr('00000000' || @HospNum, -8) END)
            ELSE r.LastName >= CASE WHEN @LastName = '-' THEN '' ELSE @LastName END
                 AND r.LastName < CASE WHEN @LastName = '-' THEN '' ELSE @LastName END || char(1114111)
       END
 ORDER BY r.LastName, r.FirstName, r.MiddleName, r.TransDate DESC
 LIMIT 500;
