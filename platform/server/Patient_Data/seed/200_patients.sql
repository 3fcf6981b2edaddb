-- Sample patients with their visits. The number counters move past the
-- numbers used here.
INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName, HouseStreet, Barangay, ZipCode, Sex, Birthdate, Age,
                      CivilStatus, TelNum, Employer, EmployerAddress, EmployerTelNum, Occupation, SSSNum, NationalityID,
                      GuarantorName, InformantName, InformantRelation, LastIDNum) VALUES
    ('00000001', 'DELA CRUZ', 'JUAN', 'SANTOS', '12 MABINI ST.', 'BARANGAY 1', '1000', 'M', '1985-03-14', 39, '1', '0917-555-0001', 'DORVEL SHIPPING CORPORATION', '12 PIER ROAD, ERMITA', '(02) 555-1101', 'SEAMAN', '03-1234567-1', '01', 'DORVEL SHIPPING CORPORATION', 'ROSA DELA CRUZ', 'MOTHER', '0000000001B'),
    ('00000002', 'O''BRIEN', 'MARY ANNE', 'REYES', '5 ACACIA LANE', 'SAN ANTONIO', '1600', 'F', '1990-07-02', 34, '2', '0918-555-0002', 'TORVEL ELECTRONICS PHILIPPINES', 'LOT 5 TECHNOPARK, CALAMBA', '(049) 555-2202', 'ENGINEER', '03-2345678-2', '01', '', 'JOHN O''BRIEN', 'HUSBAND', '0000000002B'),
    ('00000003', 'PEÑA', 'JOSE MARI', 'BAUTISTA', '77 RIZAL AVE.', 'POBLACION', '2000', 'M', '1978-11-23', 46, '2', '0919-555-0003', 'PEÑAFRANCIA FOODS CORP.', '9 INDUSTRIAL AVE., SAN FERNANDO', '(045) 555-7707', 'DRIVER', '03-3456789-3', '01', '', 'LUZ PEÑA', 'WIFE', '0000000003B'),
    ('00000004', 'SANTOS', 'ANA', 'GARCIA', '3 SAMPAGUITA ST.', 'MALANDAY', '1100', 'F', '2001-01-30', 23, '1', '', '', '', '', 'STUDENT', '', '01', '', 'PEDRO SANTOS', 'FATHER', '0000000004B'),
    ('00000005', 'NUÑEZ', 'RICARDO', 'LIM', '101 DEL PILAR ST.', 'SAN ISIDRO', '1700', 'M', '1969-05-09', 55, '4', '0920-555-0005', 'BRASK MARINE SERVICES', '88 HARBOR DRIVE, PASIG', '(02) 555-4404', 'CHIEF ENGINEER', '03-4567890-5', '01', 'BRASK MARINE SERVICES', 'CARLO NUÑEZ', 'SON', '0000000005B'),
    ('00000006', 'CHEN', 'WEI LING', '', '8 BINONDO ST.', 'BARANGAY 290', '1000', 'F', '1995-09-17', 29, '1', '0921-555-0006', 'OTHER COUNTRY MANPOWER AGENCY', '3F VELMORA TOWER, MAKATI', '(02) 555-5505', 'FACTORY WORKER', '', '02', '', 'LI CHEN', 'SISTER', '0000000006B'),
    ('00000007', 'GARCIA', 'MIGUEL', 'TORRES', '56 SAMPALOC ST.', 'BARANGAY 400', '1008', 'M', '1988-12-01', 36, '3', '0922-555-0007', 'SELVAN MANUFACTURING INC.', 'KM 20 NATIONAL HIGHWAY, DASMARIÑAS', '(046) 555-3303', 'MACHINE OPERATOR', '03-5678901-7', '01', '', 'ELENA GARCIA', 'MOTHER', '0000000007B'),
    ('00000008', 'D''ANGELO', 'PAOLO', 'CRUZ', '14 MAGSAYSAY BLVD.', 'SAN ROQUE', '4100', 'M', '1992-04-25', 32, '1', '0923-555-0008', '', '', '', 'CHEF', '', '01', '', 'GINA D''ANGELO', 'MOTHER', '0000000008B'),
    ('00000009', 'IBAÑEZ', 'CLARISSA', 'MONTOYA', '22 MAHOGANY ST.', 'LAGUERTA', '4000', 'F', '1983-08-08', 41, '2', '0924-555-0009', 'ST. JUDE''S SCHOOL', '45 MABINI STREET, SAMPALOC', '(02) 555-6606', 'TEACHER', '03-6789012-9', '01', 'ST. JUDE''S SCHOOL', 'RAMON IBAÑEZ', 'HUSBAND', '0000000009B'),
    ('00000010', 'SANTOS', 'ROBERTO', 'AQUINO', '9 LAPU-LAPU ST.', 'GUADALUPE', '6000', 'M', '1975-02-14', 49, '2', '0925-555-0010', 'DORVEL SHIPPING CORPORATION', '12 PIER ROAD, ERMITA', '(02) 555-1101', 'BOSUN', '03-7890123-0', '01', 'DORVEL SHIPPING CORPORATION', 'MARIA SANTOS', 'WIFE', '0000000011B');

INSERT INTO tbOutpatient (IDNum, HospNum, AdmDate, AccountNum, Remarks, ServiceID1, DoctorID1, HospPlan, ConsultationType,
                          Weight, Temperature, BloodPressure, BloodType, PatientType, VisitType, UserID, PackageID) VALUES
    ('0000000001B', '00000001', SampleDate('2024-05-06 08:15:00'), 'C2', 'PRE-EMPLOYMENT', '02', '1002', 'C', 'W', '68', '36.5', '120/80', 'O+', 'O', 'N', 'ADMIN', '04'),
    ('0000000002B', '00000002', SampleDate('2024-05-06 09:40:00'), 'M9', 'ANNUAL EXAM', '03', '1012', 'C', 'W', '55', '36.7', '110/70', 'A+', 'O', 'N', 'ADMIN', '03'),
    ('0000000003B', '00000003', SampleDate('2024-05-07 10:05:00'), 'A0007', 'PRE-EMPLOYMENT', '02', '1002', 'C', 'W', '72', '36.6', '130/80', 'B+', 'O', 'N', 'ADMIN', '01'),
    ('0000000004B', '00000004', SampleDate('2024-05-07 13:30:00'), '', 'FEVER AND COUGH', '01', '1007', 'P', '', '50', '38.2', '100/70', '', 'O', 'N', 'ADMIN', ''),
    ('0000000005B', '00000005', SampleDate('2024-05-08 08:00:00'), 'P19', 'SEAFARER MEDICAL', '02', '1012', 'C', 'W', '80', '36.4', '140/90', 'O+', 'O', 'N', 'ADMIN', '04'),
    ('0000000006B', '00000006', SampleDate('2024-05-08 14:20:00'), 'OTHE', 'OVERSEAS EMPLOYMENT', '02', '1002', 'C', 'W', '48', '36.5', '100/60', 'AB+', 'O', 'N', 'ADMIN', '05'),
    ('0000000007B', '00000007', SampleDate('2024-05-09 09:10:00'), 'SELV', 'ANNUAL EXAM', '03', '1012', 'C', 'W', '70', '36.8', '120/80', 'A-', 'O', 'N', 'ADMIN', '03'),
    ('0000000008B', '00000008', SampleDate('2024-05-09 15:45:00'), '', 'BACK PAIN', '01', '1001', 'P', '', '75', '36.9', '120/80', '', 'O', 'N', 'ADMIN', ''),
    ('0000000009B', '00000009', SampleDate('2024-05-10 11:00:00'), 'A0006', 'ANNUAL EXAM', '03', '1012', 'I', 'W', '58', '36.6', '110/80', 'O-', 'O', 'N', 'ADMIN', '02'),
    ('0000000010B', '00000010', SampleDate('2023-11-20 08:30:00'), 'C2', 'PRE-EMPLOYMENT', '02', '1002', 'C', 'W', '82', '36.5', '130/85', 'B-', 'O', 'N', 'ADMIN', '04'),
    ('0000000011B', '00000010', SampleDate('2024-05-10 08:30:00'), 'C2', 'ANNUAL EXAM', '03', '1012', 'C', 'W', '83', '36.6', '130/80', 'B-', 'O', 'O', 'ADMIN', '03');

UPDATE tbNumberCounter SET LastNumber = max(LastNumber, 10) WHERE Name = 'HospNum';
UPDATE tbNumberCounter SET LastNumber = max(LastNumber, 11) WHERE Name = 'OPDNum';
-- The sample postings in QUINSET use reference and request numbers 1 and 2.
UPDATE tbNumberCounter SET LastNumber = max(LastNumber, 2) WHERE Name IN ('RefNum', 'RequestNum');
