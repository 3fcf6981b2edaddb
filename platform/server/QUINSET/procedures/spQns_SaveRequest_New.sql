-- Writes the request of a package posting; its request number is the one its
-- charge lines were written with. The tenth value is not kept.
@HospNum varchar(8),
@IDNum varchar(11),
@ControlNum varchar(10),
@LastName varchar(50),
@FirstName varchar(50),
@MiddleName varchar(50),
@AccountNum varchar(15),
@DoctorID varchar(15),
@CaseType varchar(1),
@Unused varchar(50),
@PackageID varchar(10),
@RefNum varchar(10)
AS
INSERT INTO QUINSET.tbQuinsetRequest (RequestNum, HospNum, IDNum, ControlNum, LastName, FirstName, MiddleName,
                                      AccountNum, DoctorID, CaseType, Category, PackageID, RefNum)
VALUES (coalesce((SELECT ch.RequestNum FROM QUINSET.tbQuinsetCharges ch WHERE ch.RefNum = @RefNum LIMIT 1), ''),
        @HospNum, @IDNum, @ControlNum, @LastName, @FirstName, @MiddleName, @AccountNum, @DoctorID, @CaseType,
        @PackageID, @PackageID, @RefNum);
