-- Saves the general medical history (kind 0) of a patient, or replaces the
-- one saved before under the same hospital number: the names, then the 22
-- answers "Y"/"N".
@HospNum varchar(15),
@LastName varchar(30),
@FirstName varchar(30),
@MiddleName varchar(30),
@Asthma varchar(1),
@Tubercolosis varchar(1),
@HighBlood varchar(1),
@Rheumatic varchar(1),
@Diabetes varchar(1),
@Ulcer varchar(1),
@Liver varchar(1),
@Operations varchar(1),
@Chronic varchar(1),
@Fainting varchar(1),
@Seizure varchar(1),
@Headache varchar(1),
@Dizziness varchar(1),
@ChestPains varchar(1),
@Cancer varchar(1),
@Others varchar(1),
@Jaundice varchar(1),
@Allergy varchar(1),
@STD varchar(1),
@Palpitations varchar(1),
@Kidney varchar(1),
@Pregnancy varchar(1)
AS
INSERT OR REPLACE INTO QUINSET.tbQuinsetMedHistory (Kind, HospNum, LastName, FirstName, MiddleName, Asthma, Tubercolosis, HighBlood, Rheumatic, Diabetes, Ulcer, Liver, Operations, Chronic, Fainting, Seizure, Headache, Dizziness, ChestPains, Cancer, Others, Jaundice, Allergy, STD, Palpitations, Kidney, Pregnancy)
VALUES ('0', @HospNum, @LastName, @FirstName, @MiddleName, @Asthma, @Tubercolosis, @HighBlood, @Rheumatic, @Diabetes, @Ulcer, @Liver, @Operations, @Chronic, @Fainting, @Seizure, @Headache, @Dizziness, @ChestPains, @Cancer, @Others, @Jaundice, @Allergy, @STD, @Palpitations, @Kidney, @Pregnancy);
