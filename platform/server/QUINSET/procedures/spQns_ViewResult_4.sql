-- A saved Brask result (kind 4) by its ID number, with the names of its
-- medical examiner and department head ("Last, First Middle") for the printed form.
@Kind varchar(1),
@IDNum varchar(15)
AS
SELECT r.*,
       CASE WHEN e.DoctorID IS NULL THEN '' ELSE trim(e.LastName) || ', ' || trim(e.FirstName) || ' ' || trim(e.MiddleName) END AS ExaminerName,
       CASE WHEN h.DoctorID IS NULL THEN '' ELSE trim(h.LastName) || ', ' || trim(h.FirstName) || ' ' || trim(h.MiddleName) END AS DeptHeadName
FROM QUINSET.tbQuinsetClientResult r
LEFT JOIN Patient_Data.tbDoctor e ON e.DoctorID = r.ExaminerCode
LEFT JOIN Patient_Data.tbDoctor h ON h.DoctorID = r.DeptHeadCode
WHERE r.Kind = @Kind AND r.IDNum = @IDNum;
