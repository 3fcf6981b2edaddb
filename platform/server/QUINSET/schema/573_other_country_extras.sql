-- What the Other Country sheet shows beyond its 133 saved values, per ID
-- number: the audiometry of both ears, the power of speech ("A" adequate,
-- "D" defective, empty for no choice) and the remarks row of the examination grid.
CREATE TABLE IF NOT EXISTS tbQuinsetOtherCountryExtra (
    IDNum VARCHAR(15) NOT NULL PRIMARY KEY,
    AudioUncorrected TEXT,
    AudioCorrected TEXT,
    Speech TEXT,
    PERemarks TEXT
);
