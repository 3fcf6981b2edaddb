-- A patient's medical history of one kind ("0" general, "3" Selvan, "4" Brask,
-- "5" Taiwan) by hospital number; no row when none was saved.
@Kind varchar(1),
@HospNum varchar(15)
AS
SELECT * FROM QUINSET.tbQuinsetMedHistory WHERE Kind = @Kind AND HospNum = @HospNum;
