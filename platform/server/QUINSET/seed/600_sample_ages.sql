-- The ages of the system's own sample patient records as of the day the
-- database is made (see Patient_Data's sample ages).
UPDATE tbQuinsetPatient
   SET Age = CAST(strftime('%Y', SampleDate('2024-05-22 00:00:00')) AS INTEGER) - CAST(strftime('%Y', Birthdate) AS INTEGER)
             - (strftime('%m-%d', SampleDate('2024-05-22 00:00:00')) < strftime('%m-%d', Birthdate))
 WHERE ((LastName = 'MAÑALAC' AND FirstName = 'TERESITA') OR (LastName = 'O''CONNOR' AND FirstName = 'KEVIN'))
   AND Birthdate IS NOT NULL;
