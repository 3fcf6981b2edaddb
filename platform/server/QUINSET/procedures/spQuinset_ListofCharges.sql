-- Visits of patients whose last name begins with the text, newest first, read
-- by position: names, control number (of the visit's latest posting that is
-- not cancelled, the newer by time, then by request number), hospital
-- number, ID number, sex. Receivable '1' lists only visits charged to a
-- company account; '0' every visit. Revoked visits are left out.
@LastName varchar(30),
@Receivable varchar(1)
AS
SELECT m.LastName AS LastName, m.FirstName AS FirstName, m.MiddleName AS MiddleName,
       coalesce((SELECT r.ControlNum FROM QUINSET.tbQuinsetRequest r
                  WHERE r.IDNum = o.IDNum AND r.Status <> 'C' ORDER BY r.TransDate DESC, r.RequestID DESC LIMIT 1), '')
           AS ControlNum,
       o.HospNum AS HospNum, o.IDNum AS IDNum, m.Sex AS Sex
  FROM Patient_Data.tbMaster m
  JOIN Patient_Data.tbOutpatient o ON o.HospNum = m.HospNum
 WHERE m.LastName >= upper(@LastName) AND m.LastName < upper(@LastName) || char(0x10FFFF)
   AND o.OPDStatus <> 'R'
   AND (@Receivable <> '1' OR o.AccountNum <> '')
 ORDER BY m.LastName, m.FirstName, o.AdmDate DESC
 LIMIT 500;
