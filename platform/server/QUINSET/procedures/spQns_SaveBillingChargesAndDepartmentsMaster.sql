-- Writes one charge line of a posting. The description is the package line's,
-- else the revenue centre's item, else (a doctor's fee) the doctor's name.
-- The amount comes as plain decimal text; the column's check refuses any
-- other (a cast would keep "inf" as 0).
@HospNum varchar(8),
@IDNum varchar(11),
@RequestNum varchar(10),
@ItemID varchar(15),
@Amount varchar(20),
@DoctorID varchar(15),
@UserID varchar(20),
@RefNum varchar(10),
@AccountNum varchar(15),
@RevenueID varchar(5),
@PackageID varchar(10)
AS
INSERT INTO QUINSET.tbQuinsetCharges (HospNum, IDNum, RequestNum, RevenueID, ItemID, Description, Amount, DoctorID,
                                      UserID, RefNum, AccountNum, PackageID)
VALUES (@HospNum, @IDNum, @RequestNum, @RevenueID, @ItemID,
        coalesce((SELECT pd.Description FROM BUILD_FILE.tbPackageDetail pd
                   WHERE pd.PackageID = @PackageID AND pd.RevenueID = @RevenueID AND pd.ItemID = @ItemID),
                 (SELECT ri.Description FROM BUILD_FILE.tbRevenueItem ri
                   WHERE ri.RevenueID = @RevenueID AND ri.ItemID = @ItemID),
                 (SELECT d.LastName || ', ' || d.FirstName || CASE WHEN d.MiddleName <> '' THEN ' ' || d.MiddleName ELSE '' END
                    FROM Patient_Data.tbDoctor d WHERE @RevenueID = 'MD' AND d.DoctorID = @ItemID),
                 ''),
        @Amount, @DoctorID, @UserID, @RefNum, @AccountNum, @PackageID);
