-- Sample client results for trying the client sheets and their printed forms:
-- a Dorvel examination of the Dorvel visit, a Brask examination of the Brask
-- visit, and that patient's Brask medical history.
INSERT INTO tbQuinsetClientResult (Kind, IDNum, HospNum, ControlNum, LastName, FirstName, MiddleName, CompanyCode,
                                   Position, Height, Weight, Children, SickDetails, Appearance, Development, Skin,
                                   Temperature, Pulse, BP_Sistolic, BP_Diastolic, U_VisionR, U_VisionL, Blind, Fields,
                                   UpperR8, LowerL6, Good, Gums, Ears, HearR, HearL, Handed, Eyes, Heart, Lungs,
                                   Chest, Serology, BloodType, Hemoglobin, Rating, ExaminerCode, DeptHeadCode, Transdate)
VALUES ('1', '0000000001B', '00000001', '00001', 'DELA CRUZ', 'JUAN', 'SANTOS', 'C2',
        'ABLE SEAMAN', '170', '68', '2', 'NONE', 'WELL', 'NORMAL', 'CLEAR',
        '36.5', '72', '120', '80', '20', '20', 'NO', 'FULL',
        'X', 'V', 'YES', 'PINK', 'NORMAL', '20', '20', 'R', 'NORMAL', 'NORMAL', 'CLEAR',
        'NORMAL', 'NON-REACT', 'O+', '14.2', 'A', '1002', '1001', SampleDate('2024-05-06 00:00:00'));

INSERT INTO tbQuinsetClientResult (Kind, IDNum, HospNum, ControlNum, LastName, FirstName, MiddleName, CompanyCode,
                                   Position, LastYear, Smoke, CigarPerDay, SmokeYear, Drink, Eyes, EyesFinding, Ears,
                                   Teeth, Lungs, Cardio, CardioFinding, Abdo, Hernial, Anus, Genito, Extremities,
                                   Musculo, Skin, CNS, Breasts, Others, Height, Weight, BP, Respiration, Pulse, HearR,
                                   HearL, U_FarR, U_FarL, Vision, BT, RH, Chest, ECG, ECGFinding, Audio, Acuity, Lung,
                                   CBC, Urinalysis, Fecalysis, Hepatitis, Stress, Chemistry, Sugar, Cholesterol,
                                   Recommendation, ExaminerCode, DeptHeadCode, Remarks, Transdate)
VALUES ('4', '0000000005B', '00000005', '00005', 'NUÑEZ', 'RICARDO', 'LIM', 'P19',
        'CHIEF ENGINEER', 'Y', 'Y', '10', '20', 'N', 'Y', '', 'Y',
        'Y', 'Y', 'N', 'GRADE 1 HYPERTENSION', 'Y', 'Y', 'Y', 'Y', 'Y',
        'Y', 'Y', 'Y', 'Y', 'Y', '168', '80', '140/90', '18', '76', 'NORMAL',
        'NORMAL', '20/30', '20/20', 'N', 'O', 'Rh+', 'Y', 'N', 'LEFT VENTRICULAR HYPERTROPHY', 'Y', 'Y', '',
        'Y', 'Y', 'Y', 'Y', '', 'Y', '110 MG/DL', '240 MG/DL',
        'B', '1012', '1001', 'LOW-SALT DIET; REVIEW BLOOD PRESSURE IN 3 MONTHS', SampleDate('2024-05-08 00:00:00'));

INSERT INTO tbQuinsetMedHistory (Kind, HospNum, LastName, FirstName, MiddleName, Eyes, ENT, Respiratory,
                                 Cardiovascular, Gastro, Genito, Musculo, Nervous, Allergies, Endocrine, EyesDesc,
                                 ENTDesc, RespiratoryDesc, CardioDesc, GastroDesc, GenitoDesc, MusculoDesc,
                                 NervousDesc, AllergiesDesc, EndorineDesc)
VALUES ('4', '00000005', 'NUÑEZ', 'RICARDO', 'LIM', 'Y', 'Y', 'Y', 'N', 'Y', 'Y', 'Y', 'Y', 'N', 'Y', '',
        '', '', 'HYPERTENSION SINCE 2019', '', '', '', '', 'SHELLFISH', '');
