-- Patients whose results the inquiry lists, by the control number of their
-- examination request (one not cancelled). Columns as spQns_SearchResult_0.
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
 WHERE r.Status <> 'C' AND r.ControlNum = @ControlNum
 ORDER BY r.TransDate DESC;
