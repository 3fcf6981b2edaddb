-- An account of class 'S', which registration refuses, and an examination
-- whose name is longer than a request line shows (35 characters).
INSERT INTO tbCoCompany (CompanyID, Company, Accountnum, Class, Status, Address, TelNum, ContactPerson) VALUES
    ('C010', 'LUZON STEEL FABRICATORS', 'A0010', 'S', 'A', '7 FOUNDRY ROAD, VALENZUELA', '(02) 555-1010', 'DANTE REYES');

INSERT INTO tbRevenueItem (RevenueID, ItemID, Description, SectionID, RateE, RateF) VALUES
    ('US', 'U003', 'TRANSVAGINAL ULTRASOUND WITH COLOR DOPPLER STUDY', 'US', 2200, 2600);
