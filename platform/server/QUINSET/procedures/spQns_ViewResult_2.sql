-- A saved Torvel (KVN) result (kind 2) by its ID number, with the names of its medical examiner and
-- department head and its coded answers in words for the printed form.
@Kind varchar(1),
@IDNum varchar(15)
AS
SELECT r.*,
       CASE WHEN e.DoctorID IS NULL THEN '' ELSE trim(e.LastName) || ', ' || trim(e.FirstName) || ' ' || trim(e.MiddleName) END AS ExaminerName,
       CASE r.Vision WHEN 'A' THEN 'Adequate' ELSE 'Defective' END AS VisionText,
       CASE r.Xray WHEN 'P' THEN 'PA' ELSE 'LORDOTIC VIEW' END AS XrayText,
       CASE WHEN trim(coalesce(r.XrayFinding, '')) = '' THEN 'Essentially Normal Chest' ELSE 'Significant Findings' END AS XrayFindText,
       CASE WHEN h.DoctorID IS NULL THEN '' ELSE trim(h.LastName) || ', ' || trim(h.FirstName) || ' ' || trim(h.MiddleName) END AS DeptHeadName
FROM QUINSET.tbQuinsetTorvelResult r
LEFT JOIN Patient_Data.tbDoctor e ON e.DoctorID = r.Examiner
LEFT JOIN Patient_Data.tbDoctor h ON h.DoctorID = r.DeptHead
WHERE r.IDNum = @IDNum;
