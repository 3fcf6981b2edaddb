-- Sample postings of two of the sample visits, and two patient records of the
-- system's own.
INSERT INTO tbQuinsetRequest (RequestNum, HospNum, IDNum, ControlNum, LastName, FirstName, MiddleName, AccountNum,
                              DoctorID, CaseType, Category, PackageID, RefNum, Status, TransDate, UserID) VALUES
    ('00000001', '00000001', '0000000001B', '00001', 'DELA CRUZ', 'JUAN', 'SANTOS', 'C2', '1002', 'P', '04', '04', '00000001', '', SampleDate('2024-05-06 08:30:00'), 'ADMIN'),
    ('00000002', '00000002', '0000000002B', '00002', 'O''BRIEN', 'MARY ANNE', 'REYES', 'M9', '1012', 'A', '03', '03', '00000002', '', SampleDate('2024-05-06 10:00:00'), 'ADMIN');

INSERT INTO tbQuinsetCharges (HospNum, IDNum, RequestNum, RevenueID, ItemID, Description, Amount, DoctorID, UserID,
                              RefNum, AccountNum, PackageID, TransDate) VALUES
    ('00000001', '0000000001B', '00000001', 'XR', 'X001', 'CHEST PA', 250, '1002', 'ADMIN', '00000001', 'C2', '04', SampleDate('2024-05-06 08:30:00')),
    ('00000001', '0000000001B', '00000001', 'LB', 'L001', 'COMPLETE BLOOD COUNT', 150, '1002', 'ADMIN', '00000001', 'C2', '04', SampleDate('2024-05-06 08:30:00')),
    ('00000001', '0000000001B', '00000001', 'LB', 'L002', 'URINALYSIS', 60, '1002', 'ADMIN', '00000001', 'C2', '04', SampleDate('2024-05-06 08:30:00')),
    ('00000001', '0000000001B', '00000001', 'LB', 'L003', 'FECALYSIS', 60, '1002', 'ADMIN', '00000001', 'C2', '04', SampleDate('2024-05-06 08:30:00')),
    ('00000001', '0000000001B', '00000001', 'LB', 'L004', 'HBSAG SCREENING', 250, '1002', 'ADMIN', '00000001', 'C2', '04', SampleDate('2024-05-06 08:30:00')),
    ('00000001', '0000000001B', '00000001', 'LB', 'L005', 'DRUG TEST', 300, '1002', 'ADMIN', '00000001', 'C2', '04', SampleDate('2024-05-06 08:30:00')),
    ('00000001', '0000000001B', '00000001', 'HS', 'H001', 'ELECTROCARDIOGRAM (ECG)', 250, '1002', 'ADMIN', '00000001', 'C2', '04', SampleDate('2024-05-06 08:30:00')),
    ('00000001', '0000000001B', '00000001', 'AU', 'A001', 'PURE TONE AUDIOMETRY', 500, '1002', 'ADMIN', '00000001', 'C2', '04', SampleDate('2024-05-06 08:30:00')),
    ('00000001', '0000000001B', '00000001', 'LB', 'L008', 'BLOOD TYPING', 100, '1002', 'ADMIN', '00000001', 'C2', '04', SampleDate('2024-05-06 08:30:00')),
    ('00000001', '0000000001B', '00000001', 'DN', 'T001', 'DENTAL EXAMINATION', 150, '1002', 'ADMIN', '00000001', 'C2', '04', SampleDate('2024-05-06 08:30:00')),
    ('00000001', '0000000001B', '00000001', 'MD', 'D001', 'PHYSICAL EXAMINATION FEE', 790, '1002', 'ADMIN', '00000001', 'C2', '04', SampleDate('2024-05-06 08:30:00')),
    ('00000002', '0000000002B', '00000002', 'XR', 'X001', 'CHEST PA', 250, '1012', 'ADMIN', '00000002', 'M9', '03', SampleDate('2024-05-06 10:00:00')),
    ('00000002', '0000000002B', '00000002', 'LB', 'L001', 'COMPLETE BLOOD COUNT', 150, '1012', 'ADMIN', '00000002', 'M9', '03', SampleDate('2024-05-06 10:00:00')),
    ('00000002', '0000000002B', '00000002', 'LB', 'L002', 'URINALYSIS', 60, '1012', 'ADMIN', '00000002', 'M9', '03', SampleDate('2024-05-06 10:00:00')),
    ('00000002', '0000000002B', '00000002', 'LB', 'L003', 'FECALYSIS', 60, '1012', 'ADMIN', '00000002', 'M9', '03', SampleDate('2024-05-06 10:00:00')),
    ('00000002', '0000000002B', '00000002', 'HS', 'H001', 'ELECTROCARDIOGRAM (ECG)', 250, '1012', 'ADMIN', '00000002', 'M9', '03', SampleDate('2024-05-06 10:00:00')),
    ('00000002', '0000000002B', '00000002', 'LB', 'L007', 'FASTING BLOOD SUGAR', 120, '1012', 'ADMIN', '00000002', 'M9', '03', SampleDate('2024-05-06 10:00:00')),
    ('00000002', '0000000002B', '00000002', 'MD', 'D001', 'PHYSICAL EXAMINATION FEE', 320, '1012', 'ADMIN', '00000002', 'M9', '03', SampleDate('2024-05-06 10:00:00'));

INSERT INTO tbQuinsetPatient (LastName, FirstName, MiddleName, CompanyCode, Street, Barangay, ZipCode, Sex, Birthdate,
                              CivilStatus, WorkStat, Age, TelNumber, SSS, NationalityID, Spouse, Father, Mother) VALUES
    ('MAÑALAC', 'TERESITA', 'DIAZ', 'C002', '4 NARRA ST.', 'PARIAN', '4000', 'F', '1987-06-21', '2', 'ASSEMBLER', 37, '0926-555-0101', '03-8901234-1', '01', 'ARNEL MAÑALAC', 'JOSE DIAZ', 'NENA DIAZ'),
    ('O''CONNOR', 'KEVIN', 'LOPEZ', 'C004', '19 BAYVIEW ST.', 'TAMBO', '1700', 'M', '1993-10-03', '1', 'DECKHAND', 31, '0927-555-0102', '', '03', '', 'SEAN O''CONNOR', 'LINDA LOPEZ');
