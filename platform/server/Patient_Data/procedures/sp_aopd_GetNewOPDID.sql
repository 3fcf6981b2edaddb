-- Draws the next OPD number (the visit's ID number without its "B"). The
-- counter moves inside the procedure's own write transaction, so two
-- workstations never draw the same number.
@IdNum varchar(10) OUTPUT
AS
UPDATE Patient_Data.tbNumberCounter SET LastNumber = LastNumber + 1 WHERE Name = 'OPDNum';
SELECT printf('%010d', LastNumber) AS IdNum FROM Patient_Data.tbNumberCounter WHERE Name = 'OPDNum';
