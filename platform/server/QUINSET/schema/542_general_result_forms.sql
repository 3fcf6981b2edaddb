-- Which form saved a general result (result kind "0") last: "L" the general
-- sheet, "O" the older examination form. The two keep different columns, so
-- a result is read back in the columns of the form that saved it. (The
-- triggers delete and insert: a saving statement's own conflict rule would
-- override an OR REPLACE here.)
CREATE TABLE IF NOT EXISTS tbQuinsetGeneralResultForm (
    IDNum VARCHAR(15) PRIMARY KEY NOT NULL,
    Form CHAR(1) NOT NULL
        CONSTRAINT "tbQuinsetGeneralResultForm.Form not L or O" CHECK (Form IN ('L', 'O'))
);
CREATE TRIGGER IF NOT EXISTS trQuinsetPhysicalExamFormInsert
AFTER INSERT ON tbQuinsetPhysicalExam
BEGIN
    DELETE FROM tbQuinsetGeneralResultForm WHERE IDNum = NEW.IDNum;
    INSERT INTO tbQuinsetGeneralResultForm (IDNum, Form) VALUES (NEW.IDNum, 'L');
END;
CREATE TRIGGER IF NOT EXISTS trQuinsetPhysicalExamFormUpdate
AFTER UPDATE ON tbQuinsetPhysicalExam
BEGIN
    DELETE FROM tbQuinsetGeneralResultForm WHERE IDNum = NEW.IDNum;
    INSERT INTO tbQuinsetGeneralResultForm (IDNum, Form) VALUES (NEW.IDNum, 'L');
END;
CREATE TRIGGER IF NOT EXISTS trQuinsetPEResultFormInsert
AFTER INSERT ON tbQuinsetPEResult
BEGIN
    DELETE FROM tbQuinsetGeneralResultForm WHERE IDNum = NEW.IDNum;
    INSERT INTO tbQuinsetGeneralResultForm (IDNum, Form) VALUES (NEW.IDNum, 'O');
END;
CREATE TRIGGER IF NOT EXISTS trQuinsetPEResultFormUpdate
AFTER UPDATE ON tbQuinsetPEResult
BEGIN
    DELETE FROM tbQuinsetGeneralResultForm WHERE IDNum = NEW.IDNum;
    INSERT INTO tbQuinsetGeneralResultForm (IDNum, Form) VALUES (NEW.IDNum, 'O');
END;
-- Results saved before this table existed came from the general sheet.
INSERT OR IGNORE INTO tbQuinsetGeneralResultForm (IDNum, Form) SELECT IDNum, 'L' FROM tbQuinsetPhysicalExam;
