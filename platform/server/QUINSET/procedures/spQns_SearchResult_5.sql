-- Selvan's patients whose results the inquiry lists (requests of the Selvan
-- account, SELV, that were not cancelled), by every box given as
-- spQns_SearchResult_2 reads them. Columns as spQns_SearchResult_0.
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
 WHERE r.Status <> 'C' AND r.AccountNum = 'SELV'
   AND substr(r.LastName, 1, length(CASE WHEN @LastName = '-' THEN '' ELSE @LastName END))
       = CASE WHEN @LastName = '-' THEN '' ELSE @LastName END
   AND substr(r.FirstName, 1, length(@FirstName)) = @FirstName
   AND (@HospNum IN ('', '-') OR r.HospNum = @HospNum)
   AND (@ControlNum IN ('', '-') OR r.ControlNum = @ControlNum)
 ORDER BY r.LastName, r.FirstName, r.MiddleName, r.TransDate DESC;
