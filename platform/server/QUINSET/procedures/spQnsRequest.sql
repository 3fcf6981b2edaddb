-- The request records of the patients whose last name begins with the text.
@LastName varchar(50)
AS
SELECT * FROM QUINSET.tbQuinsetRequestRecord
 WHERE LastName LIKE @LastName || '%'
 ORDER BY LastName, FirstName, MiddleName, RecordID;
