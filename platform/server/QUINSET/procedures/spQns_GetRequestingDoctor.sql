-- The requesting doctor and company account of a visit.
@IDNum varchar(11)
AS
SELECT o.DoctorID1 AS RequestDoctor,
       coalesce(d.LastName || ', ' || d.FirstName || CASE WHEN d.MiddleName <> '' THEN ' ' || d.MiddleName ELSE '' END, '') AS DoctorName,
       o.AccountNum AS AccountNum, coalesce(c.Company, '') AS Company
  FROM Patient_Data.tbOutpatient o
  LEFT JOIN Patient_Data.tbDoctor d ON d.DoctorID = o.DoctorID1
  LEFT JOIN BUILD_FILE.tbCoCompany c ON c.Accountnum = o.AccountNum AND o.AccountNum <> ''
 WHERE o.IDNum = @IDNum;
