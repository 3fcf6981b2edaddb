-- Registers a patient in the master index, or corrects him when his hospital
-- number is already there, and keeps the visit being registered as his
-- latest. The informant and the person responsible for the account belong
-- to the visit too: a visit already written takes them here, a new one from
-- the master record when it is written (sp_Velmora_Update_tbOutpatient).
-- The registration's guarantor box captioned "Employer" comes 18th and is
-- kept in GuarantorTelNum, its box captioned "Tel. #" 19th and kept in
-- GuarantorEmployer: the visit load reads those columns back into the same
-- boxes. The birth date comes as mm/dd/yyyy; an empty age is no age.
@HospNum varchar(8),
@LastName varchar(50),
@FirstName varchar(50),
@MiddleName varchar(50),
@HouseStreet varchar(100),
@Barangay varchar(50),
@ZipCode varchar(10),
@Sex varchar(1),
@Birthdate varchar(10),
@TelNum varchar(50),
@Age varchar(3),
@Employer varchar(100),
@EmployerAddress varchar(150),
@EmployerTelNum varchar(50),
@IDNum varchar(11),
@GuarantorName varchar(100),
@GuarantorAddress varchar(150),
@GuarantorTelNum varchar(50),
@GuarantorEmployer varchar(100),
@InformantName varchar(100),
@InformantAddress varchar(150),
@InformantRelation varchar(50),
@InformantTelNum varchar(50),
@CivilStatus varchar(1),
@GuarantorEmployerAddress varchar(150),
@Reserved1 varchar(50) = '',
@Reserved2 varchar(50) = '',
@Reserved3 varchar(50) = ''
AS
INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName, MiddleName, HouseStreet, Barangay, ZipCode, Sex,
                                   Birthdate, Age, CivilStatus, TelNum, Employer, EmployerAddress, EmployerTelNum,
                                   GuarantorName, GuarantorAddress, GuarantorEmployer, GuarantorTelNum,
                                   GuarantorEmployerAddress, InformantName, InformantAddress, InformantRelation,
                                   InformantTelNum, LastIDNum)
VALUES (@HospNum, @LastName, @FirstName, @MiddleName, @HouseStreet, @Barangay, @ZipCode, @Sex,
        substr(mdy(@Birthdate), 1, 10), CASE WHEN trim(@Age) = '' THEN NULL ELSE CAST(@Age AS INTEGER) END,
        @CivilStatus, @TelNum, @Employer, @EmployerAddress, @EmployerTelNum,
        @GuarantorName, @GuarantorAddress, @GuarantorEmployer, @GuarantorTelNum,
        @GuarantorEmployerAddress, @InformantName, @InformantAddress, @InformantRelation,
        @InformantTelNum, @IDNum)
ON CONFLICT (HospNum) DO UPDATE SET
    LastName = excluded.LastName,
    FirstName = excluded.FirstName,
    MiddleName = excluded.MiddleName,
    HouseStreet = excluded.HouseStreet,
    Barangay = excluded.Barangay,
    ZipCode = excluded.ZipCode,
    Sex = excluded.Sex,
    Birthdate = excluded.Birthdate,
    Age = excluded.Age,
    CivilStatus = excluded.CivilStatus,
    TelNum = excluded.TelNum,
    Employer = excluded.Employer,
    EmployerAddress = excluded.EmployerAddress,
    EmployerTelNum = excluded.EmployerTelNum,
    GuarantorName = excluded.GuarantorName,
    GuarantorAddress = excluded.GuarantorAddress,
    GuarantorEmployer = excluded.GuarantorEmployer,
    GuarantorTelNum = excluded.GuarantorTelNum,
    GuarantorEmployerAddress = excluded.GuarantorEmployerAddress,
    InformantName = excluded.InformantName,
    InformantAddress = excluded.InformantAddress,
    InformantRelation = excluded.InformantRelation,
    InformantTelNum = excluded.InformantTelNum,
    LastIDNum = excluded.LastIDNum,
    DateUpdated = datetime('now', 'localtime');
UPDATE Patient_Data.tbOutpatient
   SET GuarantorName = @GuarantorName, GuarantorAddress = @GuarantorAddress,
       GuarantorEmployer = @GuarantorEmployer, GuarantorTelNum = @GuarantorTelNum,
       GuarantorEmployerAddress = @GuarantorEmployerAddress, InformantName = @InformantName,
       InformantAddress = @InformantAddress, InformantRelation = @InformantRelation,
       InformantTelNum = @InformantTelNum
 WHERE IDNum = @IDNum AND HospNum = @HospNum;
