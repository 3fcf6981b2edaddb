-- A control number belongs to one patient only: the patient of a request that
-- holds it, open or with its result. A cancelled posting holds its number no
-- longer, so another patient may take it. Dropped first, so that a database
-- made with the former rule (a cancelled posting held its number) gets this one.
DROP TRIGGER IF EXISTS trQuinsetRequestControlNumInsert;
DROP TRIGGER IF EXISTS trQuinsetRequestControlNumUpdate;
CREATE TRIGGER trQuinsetRequestControlNumInsert
BEFORE INSERT ON tbQuinsetRequest
WHEN NEW.Status <> 'C'
 AND EXISTS (SELECT 1 FROM tbQuinsetRequest WHERE ControlNum = NEW.ControlNum AND HospNum <> NEW.HospNum
                                              AND Status <> 'C')
BEGIN
    SELECT RAISE(ABORT, 'UNIQUE constraint failed: tbQuinsetRequest.ControlNum (held by another patient)');
END;
CREATE TRIGGER trQuinsetRequestControlNumUpdate
BEFORE UPDATE OF ControlNum, HospNum, Status ON tbQuinsetRequest
WHEN NEW.Status <> 'C'
 AND EXISTS (SELECT 1 FROM tbQuinsetRequest WHERE ControlNum = NEW.ControlNum AND HospNum <> NEW.HospNum
                                              AND Status <> 'C' AND RequestID <> NEW.RequestID)
BEGIN
    SELECT RAISE(ABORT, 'UNIQUE constraint failed: tbQuinsetRequest.ControlNum (held by another patient)');
END;
