-- The package already charged to a visit: a row per request of the ID number
-- that is not cancelled, with the package's name (its code when the package
-- is no longer listed); no row when none is.
@IDNum varchar(50)
AS
SELECT coalesce(p.Description, r.PackageID) AS Package, r.ControlNum AS ControlNum, r.RefNum AS RefNum
  FROM QUINSET.tbQuinsetRequest r
  LEFT JOIN BUILD_FILE.tbPackage p ON p.PackageID = r.PackageID
 WHERE r.IDNum = @IDNum AND r.Status <> 'C'
 ORDER BY r.TransDate DESC, r.RequestID DESC;
