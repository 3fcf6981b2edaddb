-- A request's result is that of its package lines too: the lines still open
-- follow it when it is marked, and a line cancelled on its own stays cancelled.
-- Every examination save marks its request; this keeps its lines in one place.
CREATE TRIGGER IF NOT EXISTS trQuinsetRequestResultLines
AFTER UPDATE OF Status ON tbQuinsetRequest
WHEN NEW.Status = 'R' AND OLD.Status = ''
BEGIN
    UPDATE tbQuinsetCharges SET Status = 'R' WHERE RefNum = NEW.RefNum AND Status = '';
END;
