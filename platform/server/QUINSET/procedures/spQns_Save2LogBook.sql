-- Writes one requested examination into the log book.
@HospNum varchar(15),
@ExamCode varchar(4),
@Description varchar(35),
@SectionID varchar(2),
@RequestDoctor varchar(15),
@UserID varchar(20)
AS
INSERT INTO QUINSET.tbQuinsetLogBook (HospNum, ExamCode, Description, SectionID, RequestDoctor, UserID)
VALUES (@HospNum, @ExamCode, @Description, @SectionID, @RequestDoctor, @UserID);
