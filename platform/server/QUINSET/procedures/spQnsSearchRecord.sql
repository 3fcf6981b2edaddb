-- The newest request record of a hospital number.
@HospNum varchar(15)
AS
SELECT * FROM QUINSET.tbQuinsetRequestRecord
 WHERE HospNum = @HospNum
 ORDER BY RecordID DESC;
