-- An account of class "S" (the hospital's own staff), which registration refuses.
INSERT OR IGNORE INTO tbCoCompany (CompanyID, Company, Accountnum, Class, Status, Address, TelNum, ContactPerson) VALUES
    ('C510', 'VELMORA MEDICAL CENTER STAFF', 'STAFF', 'S', 'A', '123 RIZAL AVENUE, VELMORA CITY', '(02) 555-0000', '');
