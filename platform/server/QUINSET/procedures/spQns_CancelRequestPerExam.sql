-- Cancels one open charge line, named by its charge slip, visit, item and
-- transaction date as the list shows it (mm/dd/yyyy hh:mm:ss) and its revenue
-- centre: an item code may stand under several centres of one slip (a
-- doctor's code equal to an item's). Of lines alike in all of these, the
-- first posted.
@RefNum varchar(10),
@IDNum varchar(11),
@ItemID varchar(15),
@TransDate varchar(25),
@UserID varchar(20),
@RevenueID varchar(5)
AS
UPDATE QUINSET.tbQuinsetCharges
   SET Status = 'C', CancelledBy = @UserID, CancelDate = datetime('now', 'localtime')
 WHERE ChargeID = (SELECT min(ch.ChargeID) FROM QUINSET.tbQuinsetCharges ch
                    WHERE ch.RefNum = @RefNum AND ch.IDNum = @IDNum AND ch.RevenueID = @RevenueID
                      AND ch.ItemID = @ItemID AND strftime('%m/%d/%Y %H:%M:%S', ch.TransDate) = @TransDate
                      AND ch.Status = '');
-- How many lines it changed: none when another workstation changed it first.
SELECT changes() AS RowsChanged;
