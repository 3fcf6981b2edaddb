-- Pending package postings of two of the agency's overseas applicants, so
-- that the Taiwan entry (the overseas worker's package, 05) and the Other
-- Country entry each list one; and the saved general result of the sample
-- request marked as having its result, so that the inquiry lists it. Written
-- only where the numbers are still free: a database made earlier may have
-- used them.
INSERT INTO tbQuinsetRequest (RequestNum, HospNum, IDNum, ControlNum, LastName, FirstName, MiddleName, AccountNum,
                              DoctorID, CaseType, Category, PackageID, RefNum, Status, TransDate, UserID)
SELECT s.Num, s.HospNum, s.IDNum, s.ControlNum, s.LastName, s.FirstName, s.MiddleName, 'OTHE', s.DoctorID, 'P',
       s.PackageID, s.PackageID, s.Num, '', SampleDate(s.Posted), 'ADMIN'
  FROM (SELECT '00000007' AS Num, '00000006' AS HospNum, '0000000006B' AS IDNum, '00006' AS ControlNum,
               'CHEN' AS LastName, 'WEI LING' AS FirstName, '' AS MiddleName, '1002' AS DoctorID, '05' AS PackageID,
               '2024-05-08 14:40:00' AS Posted
        UNION ALL
        SELECT '00000008', '00000016', '0000000019B', '00007', 'BRIONES', 'NESTOR', 'GALANG', '1012', '03',
               '2024-04-18 13:00:00') s
 WHERE NOT EXISTS (SELECT 1 FROM tbQuinsetRequest r
                    WHERE r.RefNum = s.Num OR r.RequestNum = s.Num OR r.ControlNum = s.ControlNum OR r.IDNum = s.IDNum)
   AND NOT EXISTS (SELECT 1 FROM tbQuinsetCharges c WHERE c.RefNum = s.Num OR c.RequestNum = s.Num);

INSERT INTO tbQuinsetCharges (HospNum, IDNum, RequestNum, RevenueID, ItemID, Description, Amount, DoctorID, UserID,
                              RefNum, AccountNum, PackageID, TransDate)
SELECT r.HospNum, r.IDNum, r.RequestNum, l.RevenueID, l.ItemID, l.Description, l.Amount, r.DoctorID, r.UserID,
       r.RefNum, r.AccountNum, r.PackageID, r.TransDate
  FROM tbQuinsetRequest r
  JOIN (SELECT '05' AS PackageID, 1 AS LineNum, 'XR' AS RevenueID, 'X001' AS ItemID, 'CHEST PA' AS Description,
               250 AS Amount
        UNION ALL SELECT '05', 2, 'LB', 'L001', 'COMPLETE BLOOD COUNT', 150
        UNION ALL SELECT '05', 3, 'LB', 'L002', 'URINALYSIS', 60
        UNION ALL SELECT '05', 4, 'LB', 'L003', 'FECALYSIS', 60
        UNION ALL SELECT '05', 5, 'LB', 'L004', 'HBSAG SCREENING', 250
        UNION ALL SELECT '05', 6, 'LB', 'L005', 'DRUG TEST', 300
        UNION ALL SELECT '05', 7, 'LB', 'L006', 'PREGNANCY TEST', 150
        UNION ALL SELECT '05', 8, 'HS', 'H001', 'ELECTROCARDIOGRAM (ECG)', 250
        UNION ALL SELECT '05', 9, 'MD', 'D001', 'PHYSICAL EXAMINATION FEE', 2090
        UNION ALL SELECT '03', 1, 'XR', 'X001', 'CHEST PA', 250
        UNION ALL SELECT '03', 2, 'LB', 'L001', 'COMPLETE BLOOD COUNT', 150
        UNION ALL SELECT '03', 3, 'LB', 'L002', 'URINALYSIS', 60
        UNION ALL SELECT '03', 4, 'LB', 'L003', 'FECALYSIS', 60
        UNION ALL SELECT '03', 5, 'HS', 'H001', 'ELECTROCARDIOGRAM (ECG)', 250
        UNION ALL SELECT '03', 6, 'LB', 'L007', 'FASTING BLOOD SUGAR', 120
        UNION ALL SELECT '03', 7, 'MD', 'D001', 'PHYSICAL EXAMINATION FEE', 320) l ON l.PackageID = r.PackageID
 WHERE r.RefNum IN ('00000007', '00000008') AND r.IDNum IN ('0000000006B', '0000000019B')
   AND NOT EXISTS (SELECT 1 FROM tbQuinsetCharges c WHERE c.RefNum = r.RefNum)
 ORDER BY r.RefNum, l.LineNum;

INSERT INTO tbQuinsetPhysicalExam (IDNum, HospNum, ControlNum, LastName, FirstName, MiddleName, Height, Weight, BP,
                                   Temperature, PulseRate, APEImpression, APEPlan, MedicalExaminer, Examdate, Type,
                                   DateSaved)
SELECT r.IDNum, r.HospNum, r.ControlNum, r.LastName, r.FirstName, r.MiddleName, '170', '70', '120/80', '36.8', '72',
       'ESSENTIALLY NORMAL PHYSICAL FINDINGS', 'FIT TO WORK', r.DoctorID, date(r.TransDate), 'A',
       datetime(r.TransDate, '+3 hours')
  FROM tbQuinsetRequest r
 WHERE r.RefNum = '00000004' AND r.IDNum = '0000000007B' AND r.Status = 'R'
   AND NOT EXISTS (SELECT 1 FROM tbQuinsetPhysicalExam p WHERE p.IDNum = r.IDNum);
