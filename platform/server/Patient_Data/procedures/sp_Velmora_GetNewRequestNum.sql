-- Draws the next request number.
AS
UPDATE Patient_Data.tbNumberCounter SET LastNumber = LastNumber + 1 WHERE Name = 'RequestNum';
SELECT printf('%08d', LastNumber) AS RequestNum FROM Patient_Data.tbNumberCounter WHERE Name = 'RequestNum';
