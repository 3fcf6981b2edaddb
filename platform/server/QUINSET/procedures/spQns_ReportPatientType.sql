-- The heading of a patient type: 'I' in-patients, anything else out-patients.
@PatientType varchar(1)
AS
SELECT CASE @PatientType WHEN 'I' THEN 'IN-PATIENTS' ELSE 'OUT-PATIENTS' END AS PatientTypeName;
