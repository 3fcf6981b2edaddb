INSERT INTO tbHospitalInfo (Company, Address1, Address2, TelNum, MTSServerName)
VALUES ('VELMORA MEDICAL CENTER', '123 Rizal Avenue, Velmora City', 'Metro Velmora', '(02) 555-0100', 'VELMORA-MTS');
