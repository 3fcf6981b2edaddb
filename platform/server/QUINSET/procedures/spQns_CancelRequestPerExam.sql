-- Cancels one open charge line, named by its charge slip, visit, item and
-- transaction date as the list shows it (mm/dd/yyyy hh:mm:ss).
@RefNum varchar(10),
@IDNum varchar(11),
@ItemID varchar(15),
@TransDate varchar(25),
@UserID varchar(20)
AS
UPDATE QUINSET.tbQuinsetCharges
   SET Status = 'C', CancelledBy = @UserID, CancelDate = datetime('now', 'localtime')
 WHERE RefNum = @RefNum AND IDNum = @IDNum AND ItemID = @ItemID
   AND strftime('%m/%d/%Y %H:%M:%S', TransDate) = @TransDate AND Status = '';
