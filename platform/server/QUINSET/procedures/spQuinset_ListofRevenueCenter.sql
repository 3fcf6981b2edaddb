-- The revenue centres charges may be posted to.
AS
SELECT RevenueID
  FROM BUILD_FILE.tbRevenueCenter
 WHERE Status = 'A'
 ORDER BY RevenueID;
