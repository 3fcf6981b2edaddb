-- Number counters: each draw adds one and answers the new number.
CREATE TABLE IF NOT EXISTS tbNumberCounter (
    Name       VARCHAR(20) PRIMARY KEY,
    LastNumber INTEGER NOT NULL DEFAULT 0
);
INSERT OR IGNORE INTO tbNumberCounter (Name, LastNumber) VALUES
    ('HospNum', 0), ('OPDNum', 0), ('RefNum', 0), ('RequestNum', 0);
