-- What is still to be paid on a visit's hospital bill; null when the visit
-- has no bill.
@IDNum varchar(11)
AS
SELECT sum(HospitalBill - Payments) AS HospitalBill FROM billing.tbPendingBill WHERE IDNum = @IDNum;
