-- Patients of a company whose results the inquiry lists: one row per
-- examination request of the account that was not cancelled, the latest 500,
-- in name order. Columns as spQns_SearchResult_0.
@Code varchar(1),
@LastName varchar(50) = '',
@FirstName varchar(50) = '',
@HospNum varchar(50) = '',
@ControlNum varchar(50) = '',
@AccountNum varchar(15) = ''
AS
SELECT * FROM (
    SELECT r.LastName AS "Last Name", r.FirstName AS "First Name", r.MiddleName AS "Middle Name",
           r.ControlNum AS "Control No.", r.HospNum AS "Hospital No."
      FROM QUINSET.tbQuinsetRequest r
     WHERE r.Status <> 'C' AND r.AccountNum = @AccountNum AND @AccountNum <> ''
     ORDER BY r.TransDate DESC
     LIMIT 500)
 ORDER BY "Last Name", "First Name", "Middle Name";
