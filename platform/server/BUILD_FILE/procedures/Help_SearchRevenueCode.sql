-- Revenue centres: '7' the centre with this code, '8' every centre, by
-- description (the pick list).
@Mode varchar(1),
@RevenueID varchar(5)
AS
SELECT RevenueID AS code, Description
  FROM BUILD_FILE.tbRevenueCenter
 WHERE Status = 'A'
   AND ((@Mode = '7' AND RevenueID = @RevenueID) OR @Mode = '8')
 ORDER BY CASE WHEN @Mode = '8' THEN Description END, RevenueID;
