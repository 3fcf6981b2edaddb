-- The stored lines of a package, in their order: revenue centre, item code,
-- description, amount (read by position).
@PackageID varchar(10)
AS
SELECT RevenueID, ItemID, Description, Amount
  FROM BUILD_FILE.tbPackageDetail
 WHERE PackageID = @PackageID
 ORDER BY LineNum;
