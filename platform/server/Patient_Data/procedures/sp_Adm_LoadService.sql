-- One hospital service by its code.
@ServiceID varchar(15)
AS
SELECT ServiceID, Service FROM Patient_Data.tbService WHERE ServiceID = @ServiceID;
