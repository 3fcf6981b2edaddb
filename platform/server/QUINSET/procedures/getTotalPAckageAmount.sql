-- The stored price of a package.
@PackageID varchar(10)
AS
SELECT TotalGross AS totalgross
  FROM BUILD_FILE.tbPackage
 WHERE PackageID = @PackageID;
