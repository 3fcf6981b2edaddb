-- Finds patients of the master index whose names begin with the texts given,
-- at most 500, in name order (patients of the same name by hospital number);
-- without a last name, by first name. Names are kept in capitals, so each
-- prefix is a range (name >= prefix and name < prefix || char(0x10FFFF)).
-- The first range is one of a name index that holds every column listed, as
-- shown (ixMasterSearchLastName, ixMasterSearchFirstName): the rows come
-- from the index alone, already in order.
@LastName varchar(50),
@FirstName varchar(50) = '',
@MiddleName varchar(50) = ''
AS
IF @LastName <> ''
    SELECT m.LastName AS "Last Name", m.FirstName AS "First Name", m.MiddleName AS "Middle Name",
           m.HospNum AS "Hospital #", m.Sex AS "Sex", m.BirthDateShown AS "Birth Date",
           m.AddressShown AS "Address", m.LastVisitShown AS "Last Visit"
      FROM Patient_Data.tbMaster m
     WHERE m.LastName >= @LastName AND m.LastName < @LastName || char(1114111)
       AND (@FirstName = '' OR (m.FirstName >= @FirstName AND m.FirstName < @FirstName || char(1114111)))
       AND (@MiddleName = '' OR (m.MiddleName >= @MiddleName AND m.MiddleName < @MiddleName || char(1114111)))
     ORDER BY m.LastName, m.FirstName, m.MiddleName, m.HospNum
     LIMIT 500;
ELSE
    SELECT m.LastName AS "Last Name", m.FirstName AS "First Name", m.MiddleName AS "Middle Name",
           m.HospNum AS "Hospital #", m.Sex AS "Sex", m.BirthDateShown AS "Birth Date",
           m.AddressShown AS "Address", m.LastVisitShown AS "Last Visit"
      FROM Patient_Data.tbMaster m
     WHERE @LastName = ''
       AND m.FirstName >= @FirstName AND m.FirstName < @FirstName || char(1114111)
       AND (@MiddleName = '' OR (m.MiddleName >= @MiddleName AND m.MiddleName < @MiddleName || char(1114111)))
     ORDER BY m.FirstName, m.LastName, m.MiddleName, m.HospNum
     LIMIT 500;
