-- A sample Torvel (KVN) result for trying the client result inquiry: last
-- year's annual examination of the Torvel patient, whose new request is
-- still pending.
INSERT INTO tbQuinsetTorvelResult (IDNum, HospNum, ControlNum, LastName, FirstName, MiddleName, CompanyCode, Mark,
                                   Diseases, BP, Pulse, Respiration, Height, Weight, U_FarOD, U_FarOS, Vision, HearAD,
                                   HearAS, Dental, DentalFinding, UpperR6, LowerL7, Skin, Head, Neck, Chest, Abdomen,
                                   Genitals, Extremities, ExtremFinding, Reflexes, Others, Urinalysis, Albumin, Sugar,
                                   Fecalysis, XrayNum, Xray, XrayFinding, Remarks, Examiner, DeptHead, Transdate)
VALUES ('0000000594B', '00000002', '00594', 'O''BRIEN', 'MARY ANNE', 'REYES', 'M9', 'MOLE ON LEFT CHEEK',
        'APPENDECTOMY 2015', '110/70', '76', '18', '160', '55', '20', '20', 'A', '15',
        '15', 'N', 'TWO CARIES', 'V', 'X', 'Y', 'Y', 'Y', 'Y', 'Y',
        'Y', 'N', 'HEALED FRACTURE, LEFT WRIST', 'Y', 'Y', 'Y', 'Y', 'Y',
        'Y', 'XR-2023-0594', 'P', '', 'FIT FOR WORK', '1012', '1001', SampleDate('2023-05-08 00:00:00'));
