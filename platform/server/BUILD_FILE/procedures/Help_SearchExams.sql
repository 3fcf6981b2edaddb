-- '1': the item of a revenue centre with its rates.
@Mode varchar(1),
@RevenueID varchar(5),
@ItemID varchar(10)
AS
SELECT ItemID AS code, Description, RateE, RateF
  FROM BUILD_FILE.tbRevenueItem
 WHERE @Mode = '1' AND RevenueID = @RevenueID AND ItemID = @ItemID;
