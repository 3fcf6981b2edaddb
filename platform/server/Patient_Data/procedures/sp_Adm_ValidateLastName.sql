-- Whether a last name is known to the master patient index (letter case ignored):
-- one row when it is found, none otherwise.
@LastName varchar(50)
AS
SELECT DISTINCT upper(LastName) AS LastName
FROM Patient_Data.tbMaster
WHERE upper(LastName) = upper(trim(@LastName))
LIMIT 1;
