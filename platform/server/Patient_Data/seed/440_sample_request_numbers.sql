-- The number counters move past the two overseas applicants' sample postings.
UPDATE tbNumberCounter SET LastNumber = max(LastNumber, 8) WHERE Name IN ('RefNum', 'RequestNum');
