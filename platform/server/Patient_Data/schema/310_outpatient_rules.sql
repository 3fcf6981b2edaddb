-- A visit stays with the patient it was registered for.
CREATE TRIGGER IF NOT EXISTS trOutpatientKeepsPatient
BEFORE UPDATE OF HospNum ON tbOutpatient
WHEN NEW.HospNum IS NOT OLD.HospNum
BEGIN
    SELECT RAISE(ABORT, 'tbOutpatient: the visit belongs to another patient; its hospital number cannot change.');
END;
