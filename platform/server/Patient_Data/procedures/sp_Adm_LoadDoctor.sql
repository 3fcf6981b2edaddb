-- One doctor by his code.
@DoctorID varchar(15)
AS
SELECT DoctorID, LastName, FirstName, MiddleName FROM Patient_Data.tbDoctor WHERE DoctorID = @DoctorID;
