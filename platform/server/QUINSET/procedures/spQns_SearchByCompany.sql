-- The visits billed to a company account, to post a package to: the latest
-- 500, in name order. Columns as spQns_SearchPatient_New.
@AccountNum varchar(15)
AS
SELECT * FROM (
    SELECT m.LastName AS "Last Name", m.FirstName AS "First Name", m.MiddleName AS "Middle Name",
           ifnull((SELECT r.ControlNum FROM QUINSET.tbQuinsetRequest r
                    WHERE r.IDNum = o.IDNum AND r.Status <> 'C' ORDER BY r.TransDate DESC, r.RequestID DESC LIMIT 1), '') AS "Control No.",
           m.HospNum AS "Hospital No.",
           ifnull(cs.ListCivilStatus, '') AS "Civil Status", m.Sex AS "Sex",
           ifnull(strftime('%m/%d/%Y', m.Birthdate), '') AS "Birth Date",
           m.Occupation AS "Occupation", m.SSSNum AS "SSS/GSIS No.",
           o.AccountNum AS "Account No.", ifnull(c.Company, '') AS "Company",
           o.IDNum AS "ID No."
      FROM Patient_Data.tbOutpatient o
      JOIN Patient_Data.tbMaster m ON m.HospNum = o.HospNum
      LEFT JOIN Patient_Data.tbCivilStatus cs ON cs.CivilStatus = m.CivilStatus
      LEFT JOIN BUILD_FILE.tbCoCompany c ON c.Accountnum = o.AccountNum
     WHERE o.AccountNum = @AccountNum AND @AccountNum <> '' AND o.OPDStatus <> 'R'
     ORDER BY o.AdmDate DESC
     LIMIT 500)
 ORDER BY "Last Name", "First Name", "Middle Name";
