-- A visit's latest request: of two saved in the same second the newer, the
-- higher request number, so the index orders them by it after the time and
-- the patient list still reads its control number from the index alone.
DROP INDEX IF EXISTS ixQuinsetRequestVisit;
CREATE INDEX IF NOT EXISTS ixQuinsetRequestVisit ON tbQuinsetRequest (IDNum, TransDate, RequestID, Status, ControlNum);
