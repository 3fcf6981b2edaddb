-- Saves a Torvel (KVN) annual examination (result kind 2), or replaces the one
-- saved before under the same ID number. A result saved on entry comes
-- without an account code: it keeps the one of its request (the visit's
-- request under the sheet's control number, else its latest; never a
-- cancelled one).
-- The request the sheet was opened from then has its result and leaves the
-- pending list.
@HospNum varchar(15),
@IDNum varchar(15),
@ControlNum varchar(4000),
@LastName varchar(4000),
@FirstName varchar(4000),
@MiddleName varchar(4000),
@CompanyCode varchar(4000),
@Mark varchar(4000),
@Diseases varchar(4000),
@BP varchar(4000),
@Pulse varchar(4000),
@Respiration varchar(4000),
@Height varchar(4000),
@Weight varchar(4000),
@U_FarOD varchar(4000),
@C_FarOD varchar(4000),
@U_FarOS varchar(4000),
@C_FarOS varchar(4000),
@U_NearOD varchar(4000),
@C_NearOD varchar(4000),
@U_NearOS varchar(4000),
@C_NearOS varchar(4000),
@Vision varchar(4000),
@HearAD varchar(4000),
@HearAS varchar(4000),
@Dental varchar(4000),
@DentalFinding varchar(4000),
@UpperR1 varchar(4000),
@UpperR2 varchar(4000),
@UpperR3 varchar(4000),
@UpperR4 varchar(4000),
@UpperR5 varchar(4000),
@UpperR6 varchar(4000),
@UpperR7 varchar(4000),
@UpperR8 varchar(4000),
@UpperL1 varchar(4000),
@UpperL2 varchar(4000),
@UpperL3 varchar(4000),
@UpperL4 varchar(4000),
@UpperL5 varchar(4000),
@UpperL6 varchar(4000),
@UpperL7 varchar(4000),
@UpperL8 varchar(4000),
@LowerR1 varchar(4000),
@LowerR2 varchar(4000),
@LowerR3 varchar(4000),
@LowerR4 varchar(4000),
@LowerR5 varchar(4000),
@LowerR6 varchar(4000),
@LowerR7 varchar(4000),
@LowerR8 varchar(4000),
@LowerL1 varchar(4000),
@LowerL2 varchar(4000),
@LowerL3 varchar(4000),
@LowerL4 varchar(4000),
@LowerL5 varchar(4000),
@LowerL6 varchar(4000),
@LowerL7 varchar(4000),
@LowerL8 varchar(4000),
@Skin varchar(4000),
@SkinFinding varchar(4000),
@Head varchar(4000),
@HeadFinding varchar(4000),
@Neck varchar(4000),
@NeckFinding varchar(4000),
@Chest varchar(4000),
@ChestFinding varchar(4000),
@Abdomen varchar(4000),
@AbdomenFinding varchar(4000),
@Genitals varchar(4000),
@GenitalsFinding varchar(4000),
@Extremities varchar(4000),
@ExtremFinding varchar(4000),
@Reflexes varchar(4000),
@ReflexesFinding varchar(4000),
@Others varchar(4000),
@OthersFinding varchar(4000),
@Urinalysis varchar(4000),
@UrineFinding varchar(4000),
@Albumin varchar(4000),
@AlbuminFinding varchar(4000),
@Sugar varchar(4000),
@SugarFinding varchar(4000),
@Fecalysis varchar(4000),
@FecaFinding varchar(4000),
@XrayNum varchar(4000),
@Xray varchar(4000),
@XrayFinding varchar(4000),
@Remarks varchar(4000),
@Examiner varchar(4000),
@DeptHead varchar(4000),
@Transdate varchar(4000)
AS
INSERT OR REPLACE INTO QUINSET.tbQuinsetTorvelResult (HospNum, IDNum, ControlNum, LastName, FirstName, MiddleName, CompanyCode, Mark, Diseases, BP, Pulse, Respiration, Height, Weight, U_FarOD, C_FarOD, U_FarOS, C_FarOS, U_NearOD, C_NearOD, U_NearOS, C_NearOS, Vision, HearAD, HearAS, Dental, DentalFinding, UpperR1, UpperR2, UpperR3, UpperR4, UpperR5, UpperR6, UpperR7, UpperR8, UpperL1, UpperL2, UpperL3, UpperL4, UpperL5, UpperL6, UpperL7, UpperL8, LowerR1, LowerR2, LowerR3, LowerR4, LowerR5, LowerR6, LowerR7, LowerR8, LowerL1, LowerL2, LowerL3, LowerL4, LowerL5, LowerL6, LowerL7, LowerL8, Skin, SkinFinding, Head, HeadFinding, Neck, NeckFinding, Chest, ChestFinding, Abdomen, AbdomenFinding, Genitals, GenitalsFinding, Extremities, ExtremFinding, Reflexes, ReflexesFinding, Others, OthersFinding, Urinalysis, UrineFinding, Albumin, AlbuminFinding, Sugar, SugarFinding, Fecalysis, FecaFinding, XrayNum, Xray, XrayFinding, Remarks, Examiner, DeptHead, Transdate)
VALUES (@HospNum, @IDNum, @ControlNum, @LastName, @FirstName, @MiddleName, COALESCE(NULLIF(@CompanyCode, ''), (SELECT q.AccountNum FROM QUINSET.tbQuinsetRequest q WHERE q.IDNum = @IDNum AND q.Status <> 'C' ORDER BY q.ControlNum = @ControlNum DESC, q.TransDate DESC, q.RequestID DESC LIMIT 1), @CompanyCode), @Mark, @Diseases, @BP, @Pulse, @Respiration, @Height, @Weight, @U_FarOD, @C_FarOD, @U_FarOS, @C_FarOS, @U_NearOD, @C_NearOD, @U_NearOS, @C_NearOS, @Vision, @HearAD, @HearAS, @Dental, @DentalFinding, @UpperR1, @UpperR2, @UpperR3, @UpperR4, @UpperR5, @UpperR6, @UpperR7, @UpperR8, @UpperL1, @UpperL2, @UpperL3, @UpperL4, @UpperL5, @UpperL6, @UpperL7, @UpperL8, @LowerR1, @LowerR2, @LowerR3, @LowerR4, @LowerR5, @LowerR6, @LowerR7, @LowerR8, @LowerL1, @LowerL2, @LowerL3, @LowerL4, @LowerL5, @LowerL6, @LowerL7, @LowerL8, @Skin, @SkinFinding, @Head, @HeadFinding, @Neck, @NeckFinding, @Chest, @ChestFinding, @Abdomen, @AbdomenFinding, @Genitals, @GenitalsFinding, @Extremities, @ExtremFinding, @Reflexes, @ReflexesFinding, @Others, @OthersFinding, @Urinalysis, @UrineFinding, @Albumin, @AlbuminFinding, @Sugar, @SugarFinding, @Fecalysis, @FecaFinding, @XrayNum, @Xray, @XrayFinding, @Remarks, @Examiner, @DeptHead, mdy(@Transdate));
-- The request the sheet was opened from (the visit's open request under the
-- sheet's control number) now has its result, and so have its package lines;
-- the visit's other requests stay as they are. Lines first: once the request
-- is marked it is no longer found as open.
UPDATE QUINSET.tbQuinsetCharges SET Status = 'R'
 WHERE Status = '' AND RefNum = (SELECT r.RefNum FROM QUINSET.tbQuinsetRequest r
                                  WHERE r.IDNum = @IDNum AND r.ControlNum = @ControlNum AND r.Status = ''
                                  ORDER BY r.TransDate DESC, r.RequestID DESC LIMIT 1);
UPDATE QUINSET.tbQuinsetRequest SET Status = 'R'
 WHERE RequestID = (SELECT r.RequestID FROM QUINSET.tbQuinsetRequest r
                     WHERE r.IDNum = @IDNum AND r.ControlNum = @ControlNum AND r.Status = ''
                     ORDER BY r.TransDate DESC, r.RequestID DESC LIMIT 1);
