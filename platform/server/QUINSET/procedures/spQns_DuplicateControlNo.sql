-- The patient already holding a control number (cancelled postings release it).
@ControlNum varchar(10)
AS
SELECT HospNum, LastName, FirstName
  FROM QUINSET.tbQuinsetRequest
 WHERE ControlNum = @ControlNum AND Status <> 'C'
 ORDER BY RequestID
 LIMIT 1;
