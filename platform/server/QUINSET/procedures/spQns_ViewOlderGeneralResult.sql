-- A saved result of the older general examination form (result kind "0") by
-- its ID number, in the columns that form is filled from. Answers as stored:
-- "Y" normal (colour vision: Adequate "Y"), anything else not.
@Kind varchar(1),
@IDNum varchar(15)
AS
SELECT Transdate, LastName, FirstName, MiddleName, ControlNum, HospNum, IDNum, CompanyCode, Height,
       Weight, BP, Pulse, Respiration, UFarOD, UFarOS, CFarOD, CFarOS, UNearOD, UNearOS, CNearOD, CNearOS,
       HearAD, HearAS, Adequate, Defective, Skin, Face, Eyes, Ears, Nose, Mouth, Neck, Chest, Lungs,
       Heart, Abdomen, Liver, Spleen, Back, Anus, GU, Inguinals, Extremities, Dental, SkinFinding,
       FaceFinding, EyesFinding, EarsFinding, NoseFinding, MouthFinding, NeckFinding, ChestFinding,
       LungsFinding, HeartFinding, AbdomenFinding, LiverFinding, SpleenFinding, Backfinding, AnusFinding,
       GuFinding, InguinalsFinding, ExtremitiesFinding, DentalFinding, UpperR1, UpperR2, UpperR3, UpperR4,
       UpperR5, UpperR6, UpperR7, UpperR8, UpperL1, UpperL2, UpperL3, UpperL4, UpperL5, UpperL6, UpperL7,
       UpperL8, LowerR1, LowerR2, LowerR3, LowerR4, LowerR5, LowerR6, LowerR7, LowerR8, LowerL1, LowerL2,
       LowerL3, LowerL4, LowerL5, LowerL6, LowerL7, LowerL8, Remarks, Others, Xray, ECG, CBC, Urinalysis,
       Fecalysis, OtherExam, XrayFinding, ECGFinding, CBCFinding, UrinalysisFinding, FecalysisFinding,
       OtherFinding, Findings, Recommend, Recommendation, Examiner, DeptHead
  FROM QUINSET.tbQuinsetPEResult
 WHERE IDNum = @IDNum AND @Kind = '0';
