-- Patients whose results the inquiry lists, by every box given: last and
-- first name as prefixes (kept in capitals), hospital number and control
-- number as they stand (a "-" or an empty box stands for none); one row per
-- examination request that was not cancelled, at most 500, in name order.
-- Columns as spQns_SearchResult_0.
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
 WHERE r.Status <> 'C'
   AND r.LastName >= CASE WHEN @LastName = '-' THEN '' ELSE @LastName END
   AND r.LastName < CASE WHEN @LastName = '-' THEN '' ELSE @LastName END || char(1114111)
   AND substr(r.FirstName, 1, length(@FirstName)) = @FirstName
   AND (@HospNum IN ('', '-') OR r.HospNum IN (@HospNum, CASE WHEN @HospNum NOT GLOB '*[^0-9]*'
                                                             THEN substr('00000000' || @HospNum, -8) END))
   AND (@ControlNum IN ('', '-') OR r.ControlNum = @ControlNum)
 ORDER BY r.LastName, r.FirstName, r.MiddleName, r.TransDate DESC
 LIMIT 500;
