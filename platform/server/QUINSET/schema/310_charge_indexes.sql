-- The daily transaction reports read charge lines by date.
CREATE INDEX IF NOT EXISTS ixQuinsetChargesTransDate ON tbQuinsetCharges (TransDate);
