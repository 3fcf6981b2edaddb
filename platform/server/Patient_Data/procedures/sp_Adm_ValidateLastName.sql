-- Whether a last name is known to the master patient index: one row when it
-- is, none otherwise. Names are kept in capitals, so the index on LastName serves.
@LastName varchar(50)
AS
SELECT LastName
FROM Patient_Data.tbMaster
WHERE LastName = upper(trim(@LastName))
LIMIT 1;
