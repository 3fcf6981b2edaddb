-- The search window's request searches at a hospital's size.
-- Pending requests by name: the open requests alone, in the order the list
-- shows them, with every column it reads, so that a name search (a prefix,
-- or a text anywhere in the last name) reads its 500 rows from this index
-- and stops there.
CREATE INDEX IF NOT EXISTS ixQuinsetRequestOpenName
    ON tbQuinsetRequest (LastName, FirstName, MiddleName, TransDate DESC, ControlNum, HospNum, AccountNum,
                         RequestNum, IDNum, ExaminerID, DoctorID, Status)
    WHERE Status = '';

-- A visit's latest request that is not cancelled, for the patient list's
-- control number: read from the index alone, without a sort per visit.
-- Replaces the plain visit index, its first column.
DROP INDEX IF EXISTS ixQuinsetRequestIDNum;
CREATE INDEX IF NOT EXISTS ixQuinsetRequestVisit ON tbQuinsetRequest (IDNum, TransDate, Status, ControlNum);
