-- The further sample postings in QUINSET use reference and request numbers up
-- to 5. One sample visit is an in-patient's, for the in-patient searches.
UPDATE tbNumberCounter SET LastNumber = max(LastNumber, 5) WHERE Name IN ('RefNum', 'RequestNum');
UPDATE tbOutpatient SET PatientType = 'I' WHERE IDNum = '0000000013B';
