-- Finds patients of the master index whose names begin with the texts given,
-- at most 500, in name order. Names are kept in capitals, so each prefix is a
-- range of the name index; without a last name the first-name index serves.
@LastName varchar(50),
@FirstName varchar(50) = '',
@MiddleName varchar(50) = ''
AS
SELECT * FROM (
    SELECT m.LastName AS "Last Name", m.FirstName AS "First Name", m.MiddleName AS "Middle Name",
           m.HospNum AS "Hospital #", m.Sex AS "Sex", strftime('%m/%d/%Y', m.Birthdate) AS "Birth Date",
           trim(m.HouseStreet || ' ' || m.Barangay) AS "Address",
           (SELECT strftime('%m/%d/%Y', max(o.AdmDate)) FROM Patient_Data.tbOutpatient o
             WHERE o.HospNum = m.HospNum) AS "Last Visit"
      FROM Patient_Data.tbMaster m
     WHERE @LastName <> ''
       AND m.LastName >= @LastName AND m.LastName < @LastName || char(1114111)
       AND substr(m.FirstName, 1, length(@FirstName)) = @FirstName
       AND substr(m.MiddleName, 1, length(@MiddleName)) = @MiddleName
     ORDER BY m.LastName, m.FirstName, m.MiddleName
     LIMIT 500)
UNION ALL
SELECT * FROM (
    SELECT m.LastName, m.FirstName, m.MiddleName, m.HospNum, m.Sex, strftime('%m/%d/%Y', m.Birthdate),
           trim(m.HouseStreet || ' ' || m.Barangay),
           (SELECT strftime('%m/%d/%Y', max(o.AdmDate)) FROM Patient_Data.tbOutpatient o
             WHERE o.HospNum = m.HospNum)
      FROM Patient_Data.tbMaster m
     WHERE @LastName = ''
       AND m.FirstName >= @FirstName AND m.FirstName < @FirstName || char(1114111)
       AND substr(m.MiddleName, 1, length(@MiddleName)) = @MiddleName
     ORDER BY m.FirstName, m.LastName, m.MiddleName
     LIMIT 500);
