-- Cancels an open package posting of a visit with all its charge lines.
@RefNum varchar(10),
@IDNum varchar(11),
@UserID varchar(20)
AS
UPDATE QUINSET.tbQuinsetCharges
   SET Status = 'C', CancelledBy = @UserID, CancelDate = datetime('now', 'localtime')
 WHERE RefNum = @RefNum AND IDNum = @IDNum AND Status = ''
   AND EXISTS (SELECT 1 FROM QUINSET.tbQuinsetRequest r WHERE r.RefNum = @RefNum AND r.IDNum = @IDNum AND r.Status = '');
UPDATE QUINSET.tbQuinsetRequest
   SET Status = 'C', UserID = @UserID
 WHERE RefNum = @RefNum AND IDNum = @IDNum AND Status = '';
-- How many requests it changed: none when another workstation changed it first.
SELECT changes() AS RowsChanged;
