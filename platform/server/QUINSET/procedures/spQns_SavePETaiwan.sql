-- Saves a Taiwan pre-employment examination (result kind 5), or replaces the
-- one saved before under the same ID number. The blank values of the form
-- (9, 45, 46, 57, 65, 66) are taken and not kept. The request the sheet was
-- opened from then has its result and leaves the pending list.
@HospNum varchar(100),
@IDNum varchar(100),
@ControlNum varchar(100),
@LastName varchar(100),
@FirstName varchar(100),
@MiddleName varchar(100),
@ExamDate varchar(100),
@PassportNum varchar(100),
@Blank9 varchar(100),
@Height varchar(100),
@HTRemarks varchar(100),
@Weght varchar(100),
@WTRemarks varchar(100),
@BP varchar(100),
@BPRemarks varchar(100),
@Pulse varchar(100),
@PulseRemarks varchar(100),
@Skin varchar(100),
@SkinRemarks varchar(100),
@VisionR varchar(100),
@VisionL varchar(100),
@VisionRemarks varchar(100),
@Ears varchar(100),
@EarsRemarks varchar(100),
@Eyes varchar(100),
@EyesRemarks varchar(100),
@Heart varchar(100),
@HeartRemarks varchar(100),
@Lungs varchar(100),
@LungsRemarks varchar(100),
@Liver varchar(100),
@LiverRemarks varchar(100),
@Spleen varchar(100),
@SpleenRemarks varchar(100),
@Thyroid varchar(100),
@ThyroidRemarks varchar(100),
@Lymph varchar(100),
@LymphRemarks varchar(100),
@External varchar(100),
@ExternalRemarks varchar(100),
@Hernia varchar(100),
@HerniaRemarks varchar(100),
@Locomotor varchar(100),
@LocoRemarks varchar(100),
@Blank45 varchar(100),
@Blank46 varchar(100),
@Others varchar(100),
@LMP varchar(100),
@HIV varchar(100),
@Screening varchar(100),
@Confirmatory varchar(100),
@Syphilis varchar(100),
@SyphilisA varchar(100),
@Hepatitis varchar(100),
@HepatitisA varchar(100),
@Malaria varchar(100),
@Blank57 varchar(100),
@Tuberculosis varchar(100),
@Stool varchar(100),
@Pregnancy varchar(100),
@MorphinePos varchar(100),
@MorphineNeg varchar(100),
@AmphetaminePos varchar(100),
@AmphetamineNeg varchar(100),
@Blank65 varchar(100),
@Blank66 varchar(100),
@Remarks varchar(100),
@Examiner varchar(100),
@DeptHead varchar(100)
AS
INSERT OR REPLACE INTO QUINSET.tbQuinsetTaiwanResult (HospNum, IDNum, ControlNum, LastName, FirstName, MiddleName, ExamDate, PassportNum, Height, HTRemarks, Weght, WTRemarks, BP, BPRemarks, Pulse, PulseRemarks, Skin, SkinRemarks, VisionR, VisionL, VisionRemarks, Ears, EarsRemarks, Eyes, EyesRemarks, Heart, HeartRemarks, Lungs, LungsRemarks, Liver, LiverRemarks, Spleen, SpleenRemarks, Thyroid, ThyroidRemarks, Lymph, LymphRemarks, External, ExternalRemarks, Hernia, HerniaRemarks, Locomotor, LocoRemarks, Others, LMP, HIV, Screening, Confirmatory, Syphilis, SyphilisA, Hepatitis, HepatitisA, Malaria, Tuberculosis, Stool, Pregnancy, MorphinePos, MorphineNeg, AmphetaminePos, AmphetamineNeg, Remarks, Examiner, DeptHead)
VALUES (@HospNum, @IDNum, @ControlNum, @LastName, @FirstName, @MiddleName, mdy(@ExamDate), @PassportNum, @Height, @HTRemarks, @Weght, @WTRemarks, @BP, @BPRemarks, @Pulse, @PulseRemarks, @Skin, @SkinRemarks, @VisionR, @VisionL, @VisionRemarks, @Ears, @EarsRemarks, @Eyes, @EyesRemarks, @Heart, @HeartRemarks, @Lungs, @LungsRemarks, @Liver, @LiverRemarks, @Spleen, @SpleenRemarks, @Thyroid, @ThyroidRemarks, @Lymph, @LymphRemarks, @External, @ExternalRemarks, @Hernia, @HerniaRemarks, @Locomotor, @LocoRemarks, @Others, @LMP, @HIV, @Screening, @Confirmatory, @Syphilis, @SyphilisA, @Hepatitis, @HepatitisA, @Malaria, @Tuberculosis, @Stool, @Pregnancy, @MorphinePos, @MorphineNeg, @AmphetaminePos, @AmphetamineNeg, @Remarks, @Examiner, @DeptHead);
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
