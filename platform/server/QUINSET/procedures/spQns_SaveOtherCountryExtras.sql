-- Saves the audiometry, power of speech and grid remarks of an Other Country
-- examination, or replaces those saved before under the same ID number.
@IDNum varchar(15),
@AudioUncorrected varchar(100),
@AudioCorrected varchar(100),
@Speech varchar(100),
@PERemarks varchar(100)
AS
INSERT OR REPLACE INTO QUINSET.tbQuinsetOtherCountryExtra (IDNum, AudioUncorrected, AudioCorrected, Speech, PERemarks)
VALUES (@IDNum, @AudioUncorrected, @AudioCorrected, @Speech, @PERemarks);
