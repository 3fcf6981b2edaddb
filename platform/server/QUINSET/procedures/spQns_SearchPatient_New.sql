-- Visits to post a package to, at most 500, in name order (a patient's latest
-- visit first). Search codes: '0' by hospital number when one is given (a
-- "-" stands for none), else by last name; '1' the visit holding this control
-- number; '2' by last and first name. Names are prefixes, kept
-- in capitals; a first name narrows every name search. Patient type 'O'
-- out-patients, 'I' in-patients, 'W' either. Receivable '1' keeps only the
-- visits billed to a company.
-- A name search, by last name, first name or both, reads the master index's
-- name index (ixMasterSearchLastName) in the list's order, each patient's
-- visits from the newest, and stops at the 500th visit; a visit's control
-- number comes from the request index ixQuinsetRequestVisit alone.
-- A first name alone that few patients bear would read that whole index
-- for them: its bearers are read by the first-name index instead, their
-- visits sorted, and the 500 first shown. The sort costs in proportion to
-- the bearers, the walk in name order in proportion to the patients over the
-- bearers; the two meet near the square root of the number of patients,
-- which is the bound below (6,000 bearers for a million patients).
@SearchCode varchar(1),
@LastName varchar(50),
@FirstName varchar(50),
@HospNum varchar(50),
@ControlNum varchar(50),
@PatientType varchar(1),
@Receivable varchar(1)
AS
IF @SearchCode IN ('0', '2') AND NOT (@SearchCode = '0' AND @HospNum NOT IN ('', '-'))
   AND @LastName IN ('', '-') AND @FirstName <> ''
   AND (WITH bound AS (SELECT CAST(6 * sqrt(ifnull(max(rowid), 0)) AS INTEGER) AS Bearers FROM Patient_Data.tbMaster)
        SELECT count(*) < (SELECT Bearers FROM bound)
          FROM (SELECT 1 FROM Patient_Data.tbMaster b
                 WHERE b.FirstName >= @FirstName AND b.FirstName < @FirstName || char(1114111)
                 LIMIT (SELECT Bearers FROM bound)))
    WITH found AS (
        SELECT m.rowid AS Patient, o.rowid AS Visit
          FROM Patient_Data.tbMaster m INDEXED BY ixMasterSearchFirstName
          JOIN Patient_Data.tbOutpatient o ON o.HospNum = m.HospNum
         WHERE m.FirstName >= @FirstName AND m.FirstName < @FirstName || char(1114111)
           AND o.OPDStatus <> 'R'
           AND (@PatientType = 'W' OR o.PatientType = @PatientType)
           AND (@Receivable <> '1' OR o.HospPlan = 'C')
         ORDER BY m.LastName, m.FirstName, m.MiddleName, m.HospNum, o.AdmDate DESC, o.rowid DESC
         LIMIT 500
    )
    SELECT m.LastName AS "Last Name", m.FirstName AS "First Name", m.MiddleName AS "Middle Name",
           ifnull((SELECT r.ControlNum FROM QUINSET.tbQuinsetRequest r
                    WHERE r.IDNum = o.IDNum AND r.Status <> 'C' ORDER BY r.TransDate DESC, r.RequestID DESC LIMIT 1), '') AS "Control No.",
           m.HospNum AS "Hospital No.",
           ifnull(cs.ListCivilStatus, '') AS "Civil Status", m.Sex AS "Sex",
           ifnull(m.BirthDateShown, '') AS "Birth Date",
           m.Occupation AS "Occupation", m.SSSNum AS "SSS/GSIS No.",
           o.AccountNum AS "Account No.", ifnull(c.Company, '') AS "Company",
           o.IDNum AS "ID No."
      FROM found f
      JOIN Patient_Data.tbMaster m ON m.rowid = f.Patient
      JOIN Patient_Data.tbOutpatient o ON o.rowid = f.Visit
      LEFT JOIN Patient_Data.tbCivilStatus cs ON cs.CivilStatus = m.CivilStatus
      LEFT JOIN BUILD_FILE.tbCoCompany c ON c.Accountnum = o.AccountNum AND o.AccountNum <> ''
     ORDER BY m.LastName, m.FirstName, m.MiddleName, m.HospNum, o.AdmDate DESC, o.rowid DESC;
ELSE IF @SearchCode IN ('0', '2') AND NOT (@SearchCode = '0' AND @HospNum NOT IN ('', '-'))
    SELECT m.LastName AS "Last Name", m.FirstName AS "First Name", m.MiddleName AS "Middle Name",
           ifnull((SELECT r.ControlNum FROM QUINSET.tbQuinsetRequest r
                    WHERE r.IDNum = o.IDNum AND r.Status <> 'C' ORDER BY r.TransDate DESC, r.RequestID DESC LIMIT 1), '') AS "Control No.",
           m.HospNum AS "Hospital No.",
           ifnull(cs.ListCivilStatus, '') AS "Civil Status", m.Sex AS "Sex",
           ifnull(m.BirthDateShown, '') AS "Birth Date",
           m.Occupation AS "Occupation", m.SSSNum AS "SSS/GSIS No.",
           o.AccountNum AS "Account No.", ifnull(c.Company, '') AS "Company",
           o.IDNum AS "ID No."
      FROM Patient_Data.tbMaster m
      JOIN Patient_Data.tbOutpatient o ON o.HospNum = m.HospNum
      LEFT JOIN Patient_Data.tbCivilStatus cs ON cs.CivilStatus = m.CivilStatus
      LEFT JOIN BUILD_FILE.tbCoCompany c ON c.Accountnum = o.AccountNum AND o.AccountNum <> ''
     -- A "-" stands for no last name: every name then lies in the range.
     WHERE m.LastName >= CASE WHEN @LastName = '-' THEN '' ELSE @LastName END
       AND m.LastName < CASE WHEN @LastName = '-' THEN '' ELSE @LastName END || char(1114111)
       AND substr(m.FirstName, 1, length(@FirstName)) = @FirstName
       AND o.OPDStatus <> 'R'
       AND (@PatientType = 'W' OR o.PatientType = @PatientType)
       AND (@Receivable <> '1' OR o.HospPlan = 'C')
     -- The terms after HospNum never decide (a hospital number is one
     -- patient's); running through the name index to its end, they let the
     -- engine read each patient's visits newest first instead of sorting them.
     ORDER BY m.LastName, m.FirstName, m.MiddleName, m.HospNum, m.Sex, m.BirthDateShown, m.AddressShown,
              m.LastVisitShown, m.rowid, o.AdmDate DESC, o.rowid DESC
     LIMIT 500;
ELSE
    WITH wanted AS (
        SELECT m.HospNum FROM Patient_Data.tbMaster m
         WHERE @SearchCode = '0' AND @HospNum NOT IN ('', '-')
           AND m.HospNum IN (@HospNum, CASE WHEN @HospNum NOT GLOB '*[^0-9]*'
                                            THEN substr('00000000' || @HospNum, -8) END)
        UNION
        SELECT r.HospNum FROM QUINSET.tbQuinsetRequest r
         WHERE @SearchCode = '1' AND r.ControlNum = @ControlNum
    )
    SELECT m.LastName AS "Last Name", m.FirstName AS "First Name", m.MiddleName AS "Middle Name",
           ifnull((SELECT r.ControlNum FROM QUINSET.tbQuinsetRequest r
                    WHERE r.IDNum = o.IDNum AND r.Status <> 'C' ORDER BY r.TransDate DESC, r.RequestID DESC LIMIT 1), '') AS "Control No.",
           m.HospNum AS "Hospital No.",
           ifnull(cs.ListCivilStatus, '') AS "Civil Status", m.Sex AS "Sex",
           ifnull(strftime('%m/%d/%Y', m.Birthdate), '') AS "Birth Date",
           m.Occupation AS "Occupation", m.SSSNum AS "SSS/GSIS No.",
           o.AccountNum AS "Account No.", ifnull(c.Company, '') AS "Company",
           o.IDNum AS "ID No."
      FROM wanted w
      JOIN Patient_Data.tbMaster m ON m.HospNum = w.HospNum
      JOIN Patient_Data.tbOutpatient o ON o.HospNum = m.HospNum
      LEFT JOIN Patient_Data.tbCivilStatus cs ON cs.CivilStatus = m.CivilStatus
      LEFT JOIN BUILD_FILE.tbCoCompany c ON c.Accountnum = o.AccountNum AND o.AccountNum <> ''
     WHERE o.OPDStatus <> 'R'
       AND (@PatientType = 'W' OR o.PatientType = @PatientType)
       AND (@Receivable <> '1' OR o.HospPlan = 'C')
       -- A visit once, however many of its requests had the number; the
       -- visits of the requests that hold it, where one does, else those of
       -- the cancelled postings that had it.
       AND (@SearchCode <> '1' OR EXISTS (SELECT 1 FROM QUINSET.tbQuinsetRequest r
                                           WHERE r.IDNum = o.IDNum AND r.ControlNum = @ControlNum
                                             AND (r.Status <> 'C'
                                                  OR NOT EXISTS (SELECT 1 FROM QUINSET.tbQuinsetRequest h
                                                                  WHERE h.ControlNum = @ControlNum
                                                                    AND h.Status <> 'C'))))
     ORDER BY m.LastName, m.FirstName, m.MiddleName, m.HospNum, o.AdmDate DESC, o.rowid DESC
     LIMIT 500;
