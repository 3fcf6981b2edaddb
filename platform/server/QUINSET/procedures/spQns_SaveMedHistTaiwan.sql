-- Saves the Taiwan medical history (kind 5) of a patient, or replaces the one
-- saved before under the same hospital number.
@HospNum varchar(100),
@Heart varchar(100),
@Hypertension varchar(100),
@Lung varchar(100),
@Asthma varchar(100),
@Liver varchar(100),
@Diabetes varchar(100),
@Kidney varchar(100),
@Epilepsy varchar(100),
@Malaria varchar(100),
@Vivax varchar(100),
@Ovale varchar(100),
@Malariae varchar(100),
@Falciparum varchar(100),
@Tuberculosis varchar(100),
@Dengue varchar(100),
@Mental varchar(100),
@Other varchar(100)
AS
INSERT OR REPLACE INTO QUINSET.tbQuinsetMedHistory (Kind, HospNum, Heart, Hypertension, Lung, Asthma, Liver, Diabetes, Kidney, Epilepsy, Malaria, Vivax, Ovale, Malariae, Falciparum, Tuberculosis, Dengue, Mental, Other)
VALUES ('5', @HospNum, @Heart, @Hypertension, @Lung, @Asthma, @Liver, @Diabetes, @Kidney, @Epilepsy, @Malaria, @Vivax, @Ovale, @Malariae, @Falciparum, @Tuberculosis, @Dengue, @Mental, @Other);
