-- Draws the next reference (charge-slip) number.
AS
UPDATE Patient_Data.tbNumberCounter SET LastNumber = LastNumber + 1 WHERE Name = 'RefNum';
SELECT printf('%08d', LastNumber) AS RefNum FROM Patient_Data.tbNumberCounter WHERE Name = 'RefNum';
