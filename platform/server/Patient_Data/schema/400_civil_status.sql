-- Civil-status codes. The master index keeps CivilStatus '0' to '5'; the
-- system's patient lists and its own patient records use the list coding
-- '1' single, '2' married, '3' separated, '4' widow/er. ListCivilStatus is
-- the list code a master code is shown as: a child counts as single, a
-- divorced patient as separated.
CREATE TABLE IF NOT EXISTS tbCivilStatus (
    CivilStatus VARCHAR(1) PRIMARY KEY NOT NULL
        CONSTRAINT "tbCivilStatus.CivilStatus not 0 to 5" CHECK (CivilStatus IN ('0', '1', '2', '3', '4', '5')),
    Description VARCHAR(20) NOT NULL
        CONSTRAINT "tbCivilStatus.Description longer than 20" CHECK (length(Description) <= 20),
    ListCivilStatus VARCHAR(1) NOT NULL
        CONSTRAINT "tbCivilStatus.ListCivilStatus not 1 to 4" CHECK (ListCivilStatus IN ('1', '2', '3', '4'))
);
INSERT OR IGNORE INTO tbCivilStatus (CivilStatus, Description, ListCivilStatus) VALUES
    ('0', 'Child', '1'),
    ('1', 'Single', '1'),
    ('2', 'Married', '2'),
    ('3', 'Widow', '4'),
    ('4', 'Separated', '3'),
    ('5', 'Divorced', '3');
