-- '1': the section of a revenue centre, when it exists.
@Mode varchar(1),
@SectionID varchar(5),
@RevenueID varchar(5)
AS
SELECT SectionID, RevenueID, Description
  FROM BUILD_FILE.tbSection
 WHERE @Mode = '1' AND SectionID = @SectionID AND RevenueID = @RevenueID;
