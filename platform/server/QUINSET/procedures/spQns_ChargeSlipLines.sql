-- The lines of a charge slip in the order they were posted; a cancelled line
-- says so and counts nothing.
@ChargeSlipNo varchar(10),
@IDNum varchar(11),
@SlipType varchar(1)
AS
SELECT RevenueID, ItemID, Description,
       CASE WHEN Status = 'C' THEN 0 ELSE Amount END AS Amount,
       CASE WHEN Status = 'C' THEN 'CANCELLED' ELSE '' END AS Remark
  FROM QUINSET.tbQuinsetCharges
 WHERE RefNum = @ChargeSlipNo AND IDNum = @IDNum
   AND (@SlipType = '0' OR @SlipType = '1')
 ORDER BY ChargeID;
