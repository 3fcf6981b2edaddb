-- A saved general examination result (result kind "0") by its ID number, in
-- the columns the general sheet and its result-entry dialog are filled from.
-- Flags and check boxes answer 1 (set) or 0; Class is Null when none was chosen.
@Kind varchar(1),
@IDNum varchar(15)
AS
SELECT Examdate, LastName, FirstName, MiddleName, ControlNum, HospNum, IDNum,
       Complaints, PastHistory, FamilyHistory, PersonalHistory, LMP, OBHistory, Others,
       Height, Weight, BP, Temperature, PulseRate, VisualOD, VisualOS, RefractionOD, RefractionOS,
       RefractionPD, RefractionADDS, HearAD, HearAS, Type,
       ChestPA, ChestFinding, CBC, CBCFinding, Urine, UrineFinding, Stool, StoolFinding,
       Pregnancy, Drug, HBsAg, ECG, ECGFinding, ReportOthers, Class,
       Treatment1, Treatment2, Treatment3, Treatment4, Treatment5, Treatment6, Treatment7, Treatment8,
       Treatment, NoTreatment, Consider, Pending1, Pending2, Pending3, Pending4, Pending5, PendingOther,
       Unfit, PreImpression, PrePlan, APEImpression, APEPlan, MedicalExaminer
  FROM QUINSET.tbQuinsetPhysicalExam
 WHERE IDNum = @IDNum AND @Kind = '0';
