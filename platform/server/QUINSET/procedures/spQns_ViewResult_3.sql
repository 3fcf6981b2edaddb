-- A saved Selvan result (kind 3) by its ID number, with the names of its medical examiner and
-- department head and its coded answers in words for the printed form.
@Kind varchar(1),
@IDNum varchar(15)
AS
SELECT r.*,
       CASE WHEN e.DoctorID IS NULL THEN '' ELSE trim(e.LastName) || ', ' || trim(e.FirstName) || ' ' || trim(e.MiddleName) END AS ExaminerName,
       CASE r.Vision WHEN 'A' THEN 'Adequate' ELSE 'Defective' END AS VisionText,
       CASE r.Speech WHEN 'A' THEN 'Adequate' ELSE 'Defective' END AS SpeechText,
       CASE r.XrayExam WHEN 'P' THEN 'PA' ELSE 'LORDOTIC VIEW' END AS XrayText,
       CASE WHEN coalesce(r.XrayFinding, '') = '' THEN 'Essentially Normal Chest' ELSE 'Significant Findings' END AS XrayFindText,
       CASE r.VDRLFinding WHEN '0' THEN 'Reactive' WHEN '1' THEN 'Not required' ELSE 'Non-Reactive' END AS VDRLText,
       CASE r.ECGFinding WHEN '0' THEN 'Within Normal Limits' ELSE 'Significant Findings' END AS ECGText,
       CASE r.PsychoFinding WHEN '0' THEN 'NA' ELSE 'Adequately Adjusted Personality' END AS PsychoText,
       CASE r.Recomendation WHEN 'F' THEN 'FIT' WHEN 'U' THEN 'UNFIT' ELSE 'PENDING' END AS RecommendText,
       CASE WHEN h.DoctorID IS NULL THEN '' ELSE trim(h.LastName) || ', ' || trim(h.FirstName) || ' ' || trim(h.MiddleName) END AS DeptHeadName
FROM QUINSET.tbQuinsetSelvanResult r
LEFT JOIN Patient_Data.tbDoctor e ON e.DoctorID = r.Examiner
LEFT JOIN Patient_Data.tbDoctor h ON h.DoctorID = r.DeptHead
WHERE r.IDNum = @IDNum;
