-- The census per company from the begin date through the end date
-- (mm/dd/yyyy): for each company account its visits, its patients and the
-- charges posted to those visits. Visits without a company account (walk-in
-- patients) make the last line. Revoked visits and cancelled charges are left out.
@BeginDate varchar(10),
@EndDate varchar(10)
AS
WITH visits AS (
    SELECT o.IDNum, o.HospNum, c.Accountnum, c.Company,
           (SELECT total(ch.Amount) FROM QUINSET.tbQuinsetCharges ch
             WHERE ch.IDNum = o.IDNum AND ch.Status <> 'C') AS Amount
      FROM Patient_Data.tbOutpatient o
      LEFT JOIN BUILD_FILE.tbCoCompany c ON c.Accountnum = o.AccountNum AND o.AccountNum <> ''
     WHERE o.AdmDate >= mdy(@BeginDate) AND o.AdmDate < datetime(mdy(@EndDate), '+1 day')
       AND o.OPDStatus <> 'R'
)
SELECT coalesce(Company, 'WALK-IN PATIENTS') AS Company, coalesce(Accountnum, '') AS AccountNum,
       count(*) AS Visits, count(DISTINCT HospNum) AS Patients, total(Amount) AS Amount
  FROM visits
 GROUP BY Accountnum
 ORDER BY Accountnum IS NULL, Company;
