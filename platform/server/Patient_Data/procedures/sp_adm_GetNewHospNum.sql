-- Draws the next hospital number. The counter moves inside the procedure's
-- own write transaction, so two workstations never draw the same number.
@HospNum varchar(8) OUTPUT
AS
UPDATE Patient_Data.tbNumberCounter SET LastNumber = LastNumber + 1 WHERE Name = 'HospNum';
SELECT printf('%08d', LastNumber) AS HospNum FROM Patient_Data.tbNumberCounter WHERE Name = 'HospNum';
