-- Reference data: doctors, services, towns, nationalities.
INSERT INTO tbDoctor (DoctorID, LastName, FirstName, MiddleName, Specialty) VALUES
    ('1001', 'SANTOS', 'MARIA ELENA', 'REYES', 'INTERNAL MEDICINE'),
    ('1002', 'DELA CRUZ', 'JOSE', 'MANALO', 'OCCUPATIONAL MEDICINE'),
    ('1003', 'GARCIA', 'ANTONIO', 'LIM', 'RADIOLOGY'),
    ('1004', 'REYES', 'CARMELITA', 'BAUTISTA', 'PATHOLOGY'),
    ('1005', 'MENDOZA', 'RAFAEL', 'AQUINO', 'CARDIOLOGY'),
    ('1006', 'VILLANUEVA', 'LOURDES', 'TAN', 'OPHTHALMOLOGY'),
    ('1007', 'O''NEIL', 'PATRICK', 'SY', 'FAMILY MEDICINE'),
    ('1008', 'CASTILLO', 'BEATRIZ', 'RAMOS', 'OBSTETRICS AND GYNECOLOGY'),
    ('1009', 'NUÑEZ', 'FERNANDO', 'CRUZ', 'PULMONOLOGY'),
    ('1010', 'TORRES', 'GLORIA', 'SALVADOR', 'ENT'),
    ('1011', 'PASCUAL', 'EDUARDO', 'DIZON', 'DENTISTRY'),
    ('1012', 'IBAÑEZ', 'ROSARIO', 'VALDEZ', 'OCCUPATIONAL MEDICINE');

INSERT INTO tbService (ServiceID, Service) VALUES
    ('01', 'GENERAL MEDICINE'),
    ('02', 'PRE-EMPLOYMENT EXAMINATION'),
    ('03', 'ANNUAL PHYSICAL EXAMINATION'),
    ('04', 'RADIOLOGY'),
    ('05', 'LABORATORY'),
    ('06', 'CARDIOLOGY'),
    ('07', 'OPHTHALMOLOGY'),
    ('08', 'ENT'),
    ('09', 'DENTAL'),
    ('10', 'OBSTETRICS AND GYNECOLOGY');

INSERT INTO tbAddress (ZipCode, Town, Province) VALUES
    ('1000', 'ERMITA', 'METRO VELMORA'),
    ('1008', 'SAMPALOC', 'METRO VELMORA'),
    ('1100', 'QUEZON CITY', 'METRO VELMORA'),
    ('1200', 'MAKATI', 'METRO VELMORA'),
    ('1600', 'PASIG', 'METRO VELMORA'),
    ('1700', 'PARAÑAQUE', 'METRO VELMORA'),
    ('1740', 'LAS PIÑAS', 'METRO VELMORA'),
    ('2000', 'SAN FERNANDO', 'PAMPANGA'),
    ('4000', 'CALAMBA', 'LAGUNA'),
    ('4100', 'DASMARIÑAS', 'CAVITE'),
    ('6000', 'CEBU CITY', 'CEBU'),
    ('8000', 'DAVAO CITY', 'DAVAO DEL SUR');

INSERT INTO tbNationality (NationalityID, Nationality) VALUES
    ('01', 'FILIPINO'),
    ('02', 'CHINESE'),
    ('03', 'AMERICAN'),
    ('04', 'JAPANESE'),
    ('05', 'KOREAN'),
    ('06', 'TAIWANESE'),
    ('07', 'INDIAN'),
    ('08', 'SPANISH');
