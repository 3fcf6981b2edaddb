#pragma once

#include <QString>

// One result of the older general examination as a record: a text or a
// truth value per stored column, named as the column, each with a getter
// and a setter that keep the value unchanged, and SearchRecord, which fills
// them all from the server. A failure of SearchRecord reaches the caller as
// the application error 9999 ("clsSearchRecord:SearchRecord Method").
class clsPhysicalExam
{
public:
#define PHYSICAL_EXAM_TEXTS(X)                                                                                       \
    X(HospNum) X(IDNum) X(ControlNum) X(LastName) X(FirstName) X(MiddleName) X(Height) X(Weight) X(BP) X(Pulse)      \
    X(Respirate) X(U_FarOD) X(C_FarOD) X(U_FarOS) X(C_FarOS) X(U_NearOD) X(C_NearOD) X(U_NearOS) X(C_NearOS)         \
    X(U_HearAD) X(C_HearAS) X(SkinFind) X(FaceFind) X(EyesFind) X(EarsFind) X(NoseFind) X(MouthFind) X(NeckFind)     \
    X(ChestFind) X(LungsFind) X(HeartFind) X(AbdomenFind) X(LiverFind) X(SpleenFind) X(BackFind) X(AnusFind)         \
    X(GUFind) X(InguinalsFind) X(ExtremeFind) X(DentalFind) X(UpperR1) X(UpperR2) X(UpperR3) X(UpperR4) X(UpperR5)   \
    X(UpperR6) X(UpperR7) X(UpperR8) X(UpperL1) X(UpperL2) X(UpperL3) X(UpperL4) X(UpperL5) X(UpperL6) X(UpperL7)    \
    X(UpperL8) X(LowerR1) X(LowerR2) X(LowerR3) X(LowerR4) X(LowerR5) X(LowerR6) X(LowerR7) X(LowerR8) X(LowerL1)    \
    X(LowerL2) X(LowerL3) X(LowerL4) X(LowerL5) X(LowerL6) X(LowerL7) X(LowerL8) X(Others) X(NXray) X(NECG) X(NCBC)   \
    X(NUrine) X(NFecalysis) X(NOther) X(FXray) X(FECG) X(FCBC) X(FUrine) X(FFecalysis) X(FOther) X(Remarks)          \
    X(Recommend) X(RecoMemo) X(Transdate) X(Examiner) X(DeptHead) X(SW) X(PRemarks) X(DocName) X(HeadName)           \
    X(CompName)

#define PHYSICAL_EXAM_FLAGS(X)                                                                                       \
    X(U_CAdeq) X(C_CDef) X(Skin) X(Face) X(Eyes) X(Ears) X(Nose) X(Mouth) X(Neck) X(Chest) X(Lungs) X(Heart)         \
    X(Abdomen) X(Liver) X(Spleen) X(Back) X(Anus) X(GU) X(Inguinals) X(Extreme) X(Dental)

#define PHYSICAL_EXAM_TEXT_ACCESSORS(Name)                                                                           \
    QString Name() const { return m_##Name; }                                                                        \
    void set##Name(QString vData) { m_##Name = std::move(vData); }
#define PHYSICAL_EXAM_FLAG_ACCESSORS(Name)                                                                           \
    bool Name() const { return m_##Name; }                                                                           \
    void set##Name(bool vData) { m_##Name = vData; }

    PHYSICAL_EXAM_TEXTS(PHYSICAL_EXAM_TEXT_ACCESSORS)
    PHYSICAL_EXAM_FLAGS(PHYSICAL_EXAM_FLAG_ACCESSORS)

    // "1": by HospNum and Transdate; "2": by LastName; anything else does
    // nothing. The first row found fills every member, in the order of the
    // row; no row changes none.
    void SearchRecord(const QString &strType);

    // The statement of a search mode ("1" or "2"), the members as they stand.
    QString searchStatement(const QString &strType) const;

private:
    struct Member;
    static const Member Members[];

#define PHYSICAL_EXAM_TEXT_FIELD(Name) QString m_##Name;
#define PHYSICAL_EXAM_FLAG_FIELD(Name) bool m_##Name = false;
    PHYSICAL_EXAM_TEXTS(PHYSICAL_EXAM_TEXT_FIELD)
    PHYSICAL_EXAM_FLAGS(PHYSICAL_EXAM_FLAG_FIELD)
#undef PHYSICAL_EXAM_TEXT_FIELD
#undef PHYSICAL_EXAM_FLAG_FIELD
#undef PHYSICAL_EXAM_TEXT_ACCESSORS
#undef PHYSICAL_EXAM_FLAG_ACCESSORS
#undef PHYSICAL_EXAM_TEXTS
#undef PHYSICAL_EXAM_FLAGS
};
