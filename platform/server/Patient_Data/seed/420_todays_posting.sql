-- A consultation fee posted to the latest sample visit, so that the sample
-- holds a posting on the day the database is made. Posted only where that
-- visit is the sample's own and the slip number is still free.
INSERT INTO QUINSET.tbQuinsetCharges (HospNum, IDNum, RequestNum, RevenueID, ItemID, Description, Amount, DoctorID, UserID,
                                      RefNum, AccountNum, PackageID, TransDate)
SELECT o.HospNum, o.IDNum, '00000006', 'MD', 'D002', 'CONSULTATION FEE', 500, '1012', 'ADMIN', '00000006', '', '',
       datetime(o.AdmDate, '+15 minutes')
  FROM tbOutpatient o
 WHERE o.IDNum = '0000000017B' AND o.HospNum = '00000014'
   AND NOT EXISTS (SELECT 1 FROM QUINSET.tbQuinsetCharges WHERE RefNum = '00000006');
UPDATE tbNumberCounter SET LastNumber = max(LastNumber, 6) WHERE Name IN ('RefNum', 'RequestNum');
