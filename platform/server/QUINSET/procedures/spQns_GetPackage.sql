-- The package a visit was registered for.
@IDNum varchar(11)
AS
SELECT p.PackageID AS PackageId, p.Description AS Package
  FROM Patient_Data.tbOutpatient o
  JOIN BUILD_FILE.tbPackage p ON p.PackageID = o.PackageID
 WHERE o.IDNum = @IDNum AND o.PackageID <> '';
