-- The account of patients who pay for themselves.
INSERT INTO tbCoCompany (CompanyID, Company, Accountnum, Class, Status, Address, TelNum, ContactPerson) VALUES
    ('C011', 'PERSONAL ACCOUNT', 'PERSONAL', 'LOCAL', 'A', '', '', '');
