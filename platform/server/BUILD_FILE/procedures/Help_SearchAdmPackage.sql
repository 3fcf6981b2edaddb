-- Packages for a patient of one sex: '1' the package with this code, '2' every
-- package, by description (the pick list). Packages for both sexes ('B') go
-- with either.
@Mode varchar(1),
@PackageID varchar(10),
@Sex varchar(1)
AS
SELECT PackageID AS code, Description
  FROM BUILD_FILE.tbPackage
 WHERE Status = 'A'
   AND Sex IN (@Sex, 'B')
   AND ((@Mode = '1' AND PackageID = @PackageID) OR @Mode = '2')
 ORDER BY CASE WHEN @Mode = '2' THEN Description END, PackageID;
