-- The sample patients' ages as of the day the database is made, the day the
-- sample dates lead up to; the ages written with them were those of the day
-- the sample was written. Only the sample's own patients are touched.
UPDATE tbMaster
   SET Age = CAST(strftime('%Y', SampleDate('2024-05-22 00:00:00')) AS INTEGER) - CAST(strftime('%Y', Birthdate) AS INTEGER)
             - (strftime('%m-%d', SampleDate('2024-05-22 00:00:00')) < strftime('%m-%d', Birthdate))
 WHERE HospNum <= '00000050' AND Birthdate IS NOT NULL;
