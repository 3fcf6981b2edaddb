-- The hospital's own row: name, address and the middle-tier server's name.
CREATE TABLE IF NOT EXISTS tbHospitalInfo (
    Company       VARCHAR(100),
    Address1      VARCHAR(150),
    Address2      VARCHAR(150),
    TelNum        VARCHAR(50),
    MTSServerName VARCHAR(50)
);
