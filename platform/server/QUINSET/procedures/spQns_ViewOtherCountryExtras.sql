-- The audiometry, power of speech and grid remarks of an Other Country
-- examination by its ID number; no row when none were saved.
@IDNum varchar(15)
AS
SELECT IDNum, AudioUncorrected, AudioCorrected, Speech, PERemarks
  FROM QUINSET.tbQuinsetOtherCountryExtra
 WHERE IDNum = @IDNum;
