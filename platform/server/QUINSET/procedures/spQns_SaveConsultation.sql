-- Records one out-patient consultation.
@HospNum varchar(15),
@ControlNum varchar(10),
@LastName varchar(50),
@FirstName varchar(50),
@MiddleName varchar(50),
@AccountNum varchar(15),
@History varchar(255),
@Findings varchar(255),
@Diagnosis varchar(255),
@Treatment varchar(255),
@Workup varchar(255),
@Disposition varchar(255),
@Physician varchar(15)
AS
INSERT INTO QUINSET.tbQuinsetConsultation
    (HospNum, ControlNum, LastName, FirstName, MiddleName, AccountNum, History, Findings, Diagnosis,
     Treatment, Workup, Disposition, Physician)
VALUES (@HospNum, @ControlNum, @LastName, @FirstName, @MiddleName, @AccountNum, @History, @Findings, @Diagnosis,
        @Treatment, @Workup, @Disposition, @Physician);
