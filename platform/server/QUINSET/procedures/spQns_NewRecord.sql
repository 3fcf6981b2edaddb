-- Adds a patient record of the system's own. The birth date comes as the
-- entry box shows it (mm/dd/yyyy, blanks when none); a date that is not a
-- date is kept as none.
@LastName varchar(50),
@FirstName varchar(50),
@MiddleName varchar(50),
@CompanyCode varchar(15),
@Street varchar(100),
@Barangay varchar(50),
@ZipCode varchar(10),
@Sex varchar(1),
@Birthdate varchar(10),
@CivilStatus varchar(1),
@WorkStat varchar(50),
@Age varchar(3),
@TelNumber varchar(50),
@SSS varchar(20),
@NationalityID varchar(10),
@Spouse varchar(100),
@Father varchar(100),
@Mother varchar(100)
AS
INSERT INTO QUINSET.tbQuinsetPatient
    (LastName, FirstName, MiddleName, CompanyCode, Street, Barangay, ZipCode, Sex, Birthdate, CivilStatus,
     WorkStat, Age, TelNumber, SSS, NationalityID, Spouse, Father, Mother)
VALUES (@LastName, @FirstName, @MiddleName, @CompanyCode, @Street, @Barangay, @ZipCode, @Sex,
        date(substr(@Birthdate, 7, 4) || '-' || substr(@Birthdate, 1, 2) || '-' || substr(@Birthdate, 4, 2)),
        @CivilStatus, @WorkStat, CASE WHEN trim(@Age) = '' THEN NULL ELSE CAST(@Age AS INTEGER) END,
        @TelNumber, @SSS, @NationalityID, @Spouse, @Father, @Mother);
