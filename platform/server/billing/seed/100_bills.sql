-- A pending bill of one sample visit.
INSERT INTO tbPendingBill (IDNum, HospNum, HospitalBill, Payments, TransDate) VALUES
    ('0000000004B', '00000004', 850, 0, SampleDate('2024-05-07 14:00:00'));
