-- More sample postings: a package posting cancelled as a whole, one whose
-- examination has its result, and an item posting (additional charges: charge
-- lines without a request) with a doctor's fee and one cancelled line.
INSERT INTO tbQuinsetRequest (RequestNum, HospNum, IDNum, ControlNum, LastName, FirstName, MiddleName, AccountNum,
                              DoctorID, CaseType, Category, PackageID, RefNum, Status, TransDate, UserID) VALUES
    ('00000003', '00000003', '0000000003B', '00003', 'PEÑA', 'JOSE MARI', 'BAUTISTA', 'A0007', '1002', 'P', '01', '01', '00000003', 'C', SampleDate('2024-05-07 10:20:00'), 'ADMIN'),
    ('00000004', '00000007', '0000000007B', '00004', 'GARCIA', 'MIGUEL', 'TORRES', 'SELV', '1012', 'A', '03', '03', '00000004', 'R', SampleDate('2024-05-09 09:30:00'), 'ADMIN');

INSERT INTO tbQuinsetCharges (HospNum, IDNum, RequestNum, RevenueID, ItemID, Description, Amount, DoctorID, UserID,
                              RefNum, AccountNum, PackageID, TransDate, Status, CancelledBy, CancelDate) VALUES
    ('00000003', '0000000003B', '00000003', 'XR', 'X001', 'CHEST PA', 250, '1002', 'ADMIN', '00000003', 'A0007', '01', SampleDate('2024-05-07 10:20:00'), 'C', 'ADMIN', SampleDate('2024-05-07 11:00:00')),
    ('00000003', '0000000003B', '00000003', 'LB', 'L001', 'COMPLETE BLOOD COUNT', 150, '1002', 'ADMIN', '00000003', 'A0007', '01', SampleDate('2024-05-07 10:20:00'), 'C', 'ADMIN', SampleDate('2024-05-07 11:00:00')),
    ('00000003', '0000000003B', '00000003', 'LB', 'L002', 'URINALYSIS', 60, '1002', 'ADMIN', '00000003', 'A0007', '01', SampleDate('2024-05-07 10:20:00'), 'C', 'ADMIN', SampleDate('2024-05-07 11:00:00')),
    ('00000003', '0000000003B', '00000003', 'LB', 'L003', 'FECALYSIS', 60, '1002', 'ADMIN', '00000003', 'A0007', '01', SampleDate('2024-05-07 10:20:00'), 'C', 'ADMIN', SampleDate('2024-05-07 11:00:00')),
    ('00000003', '0000000003B', '00000003', 'MD', 'D001', 'PHYSICAL EXAMINATION FEE', 340, '1002', 'ADMIN', '00000003', 'A0007', '01', SampleDate('2024-05-07 10:20:00'), 'C', 'ADMIN', SampleDate('2024-05-07 11:00:00')),
    ('00000007', '0000000007B', '00000004', 'XR', 'X001', 'CHEST PA', 250, '1012', 'ADMIN', '00000004', 'SELV', '03', SampleDate('2024-05-09 09:30:00'), 'R', '', NULL),
    ('00000007', '0000000007B', '00000004', 'LB', 'L001', 'COMPLETE BLOOD COUNT', 150, '1012', 'ADMIN', '00000004', 'SELV', '03', SampleDate('2024-05-09 09:30:00'), 'R', '', NULL),
    ('00000007', '0000000007B', '00000004', 'LB', 'L002', 'URINALYSIS', 60, '1012', 'ADMIN', '00000004', 'SELV', '03', SampleDate('2024-05-09 09:30:00'), 'R', '', NULL),
    ('00000007', '0000000007B', '00000004', 'LB', 'L003', 'FECALYSIS', 60, '1012', 'ADMIN', '00000004', 'SELV', '03', SampleDate('2024-05-09 09:30:00'), 'R', '', NULL),
    ('00000007', '0000000007B', '00000004', 'HS', 'H001', 'ELECTROCARDIOGRAM (ECG)', 250, '1012', 'ADMIN', '00000004', 'SELV', '03', SampleDate('2024-05-09 09:30:00'), 'R', '', NULL),
    ('00000007', '0000000007B', '00000004', 'LB', 'L007', 'FASTING BLOOD SUGAR', 120, '1012', 'ADMIN', '00000004', 'SELV', '03', SampleDate('2024-05-09 09:30:00'), 'R', '', NULL),
    ('00000007', '0000000007B', '00000004', 'MD', 'D001', 'PHYSICAL EXAMINATION FEE', 320, '1012', 'ADMIN', '00000004', 'SELV', '03', SampleDate('2024-05-09 09:30:00'), 'R', '', NULL),
    ('00000001', '0000000001B', '00000005', 'XR', 'X002', 'CHEST PA AND LATERAL', 480, '1002', 'ADMIN', '00000005', 'C2', '', SampleDate('2024-05-06 11:15:00'), '', '', NULL),
    ('00000001', '0000000001B', '00000005', 'MD', '1002', 'DELA CRUZ, JOSE MANALO', 500, '1002', 'ADMIN', '00000005', 'C2', '', SampleDate('2024-05-06 11:15:00'), '', '', NULL),
    ('00000001', '0000000001B', '00000005', 'LB', 'L007', 'FASTING BLOOD SUGAR', 150, '1002', 'ADMIN', '00000005', 'C2', '', SampleDate('2024-05-06 11:15:00'), 'C', 'ADMIN', SampleDate('2024-05-06 13:00:00'));
