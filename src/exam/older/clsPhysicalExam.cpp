/*
 * Fills a clsPhysicalExam from the first row of a stored-procedure search, one member per result
 * column. The Members table pairs each column name with a pointer to either a QString or a bool
 * member. SearchRecord walks that table in order, passing text columns through vb::CStr and truth
 * columns through truthOf. searchStatement builds the call from the members as they currently
 * stand, so HospNum and Transdate (mode "1") or LastName (mode "2") must be set before
 * SearchRecord runs. A platform::Error caught while searching is raised again as application error
 * 9999.
 */
#include "exam/older/clsPhysicalExam.h"

#include "common/modErrorHandling.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "db/Statement.h"
#include "globals/Globals.h"
#include "runtime/Error.h"
#include "runtime/Runtime.h"

#include <variant>

namespace {

// The application error number SearchRecord raises for any platform::Error it catches, whatever
// that error's own number was.
constexpr qint32 kRecordError = 9999;
// These are the runtime error numbers thrown with the texts "Type mismatch" and "Invalid use of
// Null", by truthOf and by the required-column check.
constexpr int kTypeMismatch = 13;
constexpr int kInvalidUseOfNull = 94;

// A stored truth value: a number is true unless zero; a Null or a text that
// is no number and no True/False fails, as the conversion always has.
bool truthOf(const QVariant &value)
{
    // A Null truth column always fails; a Null text column instead becomes empty unless the member
    // is required.
    if (value.isNull())
        throw vb::RuntimeError(kInvalidUseOfNull, QStringLiteral("Invalid use of Null"));
    // A real boolean is returned as it is, with no conversion.
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    // Non-text values such as integers or doubles count as true whenever they are nonzero, so both
    // -1 and 2 give true.
    if (value.typeId() != QMetaType::QString)
        return value.toDouble() != 0.0;
    // The text is trimmed first, so " 0 " parses as the number 0 and gives false, and "-1" gives
    // true.
    const QString text = value.toString().trimmed();
    bool number = false;
    const double n = text.toDouble(&number);
    if (number)
        return n != 0.0;
    // The words are compared only after the number parse fails, and case is ignored: "TRUE" gives
    // true, while "yes" falls through to the type mismatch.
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    throw vb::RuntimeError(kTypeMismatch, QStringLiteral("Type mismatch"));
}

} // namespace

// A member and how its column fills it: text (Null as empty, unless the
// member must hold a value) or truth value.
struct clsPhysicalExam::Member
{
    // This is the name looked up in the row through rows.field. Members are filled in table order.
    const char *column;
    // The alternative held here decides the conversion in SearchRecord: a QString member goes
    // through vb::CStr and a bool member goes through truthOf.
    std::variant<QString clsPhysicalExam::*, bool clsPhysicalExam::*> field;
    // Set only for Transdate in the table, so a Null Transdate throws error 94 instead of being
    // stored as empty.
    bool required = false;
};

// In the order the row fills them.
const clsPhysicalExam::Member clsPhysicalExam::Members[] = {
    {"HospNum", &clsPhysicalExam::m_HospNum},       {"IDNum", &clsPhysicalExam::m_IDNum},
    {"ControlNum", &clsPhysicalExam::m_ControlNum}, {"LastName", &clsPhysicalExam::m_LastName},
    {"FirstName", &clsPhysicalExam::m_FirstName},   {"MiddleName", &clsPhysicalExam::m_MiddleName},
    {"Height", &clsPhysicalExam::m_Height},         {"Weight", &clsPhysicalExam::m_Weight},
    {"BP", &clsPhysicalExam::m_BP},                 {"Pulse", &clsPhysicalExam::m_Pulse},
    {"Respirate", &clsPhysicalExam::m_Respirate},   {"U_FarOD", &clsPhysicalExam::m_U_FarOD},
    {"C_FarOD", &clsPhysicalExam::m_C_FarOD},       {"U_FarOS", &clsPhysicalExam::m_U_FarOS},
    {"C_FarOS", &clsPhysicalExam::m_C_FarOS},       {"U_NearOD", &clsPhysicalExam::m_U_NearOD},
    {"C_NearOD", &clsPhysicalExam::m_C_NearOD},     {"U_NearOS", &clsPhysicalExam::m_U_NearOS},
    {"C_NearOS", &clsPhysicalExam::m_C_NearOS},     {"U_CAdeq", &clsPhysicalExam::m_U_CAdeq},
    {"C_CDef", &clsPhysicalExam::m_C_CDef},         {"U_HearAD", &clsPhysicalExam::m_U_HearAD},
    {"C_HearAS", &clsPhysicalExam::m_C_HearAS},
    {"Skin", &clsPhysicalExam::m_Skin},             {"SkinFind", &clsPhysicalExam::m_SkinFind},
    {"Face", &clsPhysicalExam::m_Face},             {"FaceFind", &clsPhysicalExam::m_FaceFind},
    {"Eyes", &clsPhysicalExam::m_Eyes},             {"EyesFind", &clsPhysicalExam::m_EyesFind},
    {"Ears", &clsPhysicalExam::m_Ears},             {"EarsFind", &clsPhysicalExam::m_EarsFind},
    {"Nose", &clsPhysicalExam::m_Nose},             {"NoseFind", &clsPhysicalExam::m_NoseFind},
    {"Mouth", &clsPhysicalExam::m_Mouth},           {"MouthFind", &clsPhysicalExam::m_MouthFind},
    {"Neck", &clsPhysicalExam::m_Neck},             {"NeckFind", &clsPhysicalExam::m_NeckFind},
    {"Chest", &clsPhysicalExam::m_Chest},           {"ChestFind", &clsPhysicalExam::m_ChestFind},
    {"Lungs", &clsPhysicalExam::m_Lungs},           {"LungsFind", &clsPhysicalExam::m_LungsFind},
    {"Heart", &clsPhysicalExam::m_Heart},           {"HeartFind", &clsPhysicalExam::m_HeartFind},
    {"Abdomen", &clsPhysicalExam::m_Abdomen},       {"AbdomenFind", &clsPhysicalExam::m_AbdomenFind},
    {"Liver", &clsPhysicalExam::m_Liver},           {"LiverFind", &clsPhysicalExam::m_LiverFind},
    {"Spleen", &clsPhysicalExam::m_Spleen},         {"SpleenFind", &clsPhysicalExam::m_SpleenFind},
    {"Back", &clsPhysicalExam::m_Back},             {"BackFind", &clsPhysicalExam::m_BackFind},
    {"Anus", &clsPhysicalExam::m_Anus},             {"AnusFind", &clsPhysicalExam::m_AnusFind},
    {"GU", &clsPhysicalExam::m_GU},                 {"GUFind", &clsPhysicalExam::m_GUFind},
    {"Inguinals", &clsPhysicalExam::m_Inguinals},   {"InguinalsFind", &clsPhysicalExam::m_InguinalsFind},
    {"Extreme", &clsPhysicalExam::m_Extreme},       {"ExtremeFind", &clsPhysicalExam::m_ExtremeFind},
    {"Dental", &clsPhysicalExam::m_Dental},         {"DentalFind", &clsPhysicalExam::m_DentalFind},
    {"UpperR1", &clsPhysicalExam::m_UpperR1}, {"UpperR2", &clsPhysicalExam::m_UpperR2},
    {"UpperR3", &clsPhysicalExam::m_UpperR3}, {"UpperR4", &clsPhysicalExam::m_UpperR4},
    {"UpperR5", &clsPhysicalExam::m_UpperR5}, {"UpperR6", &clsPhysicalExam::m_UpperR6},
    {"UpperR7", &clsPhysicalExam::m_UpperR7}, {"UpperR8", &clsPhysicalExam::m_UpperR8},
    {"UpperL1", &clsPhysicalExam::m_UpperL1}, {"UpperL2", &clsPhysicalExam::m_UpperL2},
    {"UpperL3", &clsPhysicalExam::m_UpperL3}, {"UpperL4", &clsPhysicalExam::m_UpperL4},
    {"UpperL5", &clsPhysicalExam::m_UpperL5}, {"UpperL6", &clsPhysicalExam::m_UpperL6},
    {"UpperL7", &clsPhysicalExam::m_UpperL7}, {"UpperL8", &clsPhysicalExam::m_UpperL8},
    {"LowerR1", &clsPhysicalExam::m_LowerR1}, {"LowerR2", &clsPhysicalExam::m_LowerR2},
    {"LowerR3", &clsPhysicalExam::m_LowerR3}, {"LowerR4", &clsPhysicalExam::m_LowerR4},
    {"LowerR5", &clsPhysicalExam::m_LowerR5}, {"LowerR6", &clsPhysicalExam::m_LowerR6},
    {"LowerR7", &clsPhysicalExam::m_LowerR7}, {"LowerR8", &clsPhysicalExam::m_LowerR8},
    {"LowerL1", &clsPhysicalExam::m_LowerL1}, {"LowerL2", &clsPhysicalExam::m_LowerL2},
    {"LowerL3", &clsPhysicalExam::m_LowerL3}, {"LowerL4", &clsPhysicalExam::m_LowerL4},
    {"LowerL5", &clsPhysicalExam::m_LowerL5}, {"LowerL6", &clsPhysicalExam::m_LowerL6},
    {"LowerL7", &clsPhysicalExam::m_LowerL7}, {"LowerL8", &clsPhysicalExam::m_LowerL8},
    {"Others", &clsPhysicalExam::m_Others},
    {"NXray", &clsPhysicalExam::m_NXray},           {"NECG", &clsPhysicalExam::m_NECG},
    {"NCBC", &clsPhysicalExam::m_NCBC},             {"NUrine", &clsPhysicalExam::m_NUrine},
    {"NFecalysis", &clsPhysicalExam::m_NFecalysis}, {"NOther", &clsPhysicalExam::m_NOther},
    {"FXray", &clsPhysicalExam::m_FXray},           {"FECG", &clsPhysicalExam::m_FECG},
    {"FCBC", &clsPhysicalExam::m_FCBC},             {"FUrine", &clsPhysicalExam::m_FUrine},
    {"FFecalysis", &clsPhysicalExam::m_FFecalysis}, {"FOther", &clsPhysicalExam::m_FOther},
    {"Remarks", &clsPhysicalExam::m_Remarks},       {"Recommend", &clsPhysicalExam::m_Recommend},
    {"RecoMemo", &clsPhysicalExam::m_RecoMemo},     {"Transdate", &clsPhysicalExam::m_Transdate, true},
    {"Examiner", &clsPhysicalExam::m_Examiner},     {"DeptHead", &clsPhysicalExam::m_DeptHead},
    {"SW", &clsPhysicalExam::m_SW},                 {"PRemarks", &clsPhysicalExam::m_PRemarks},
    {"DocName", &clsPhysicalExam::m_DocName},       {"HeadName", &clsPhysicalExam::m_HeadName},
    {"CompName", &clsPhysicalExam::m_CompName},
};

// The fourth argument is the mode itself. Mode "1" fills the first and third arguments from
// HospNum and Transdate; any other strType builds the mode "2" call, which fills only the second
// argument from LastName.
QString clsPhysicalExam::searchStatement(const QString &strType) const
{
    // The procedure is the connection's own database's: no prefix.
    if (strType == QLatin1String("1"))
        return db::statement(QStringLiteral("spQnsSearchPhyExam%1,%2,%3,%4"), m_HospNum, QString(), m_Transdate,
                             QStringLiteral("1"));
    return db::statement(QStringLiteral("spQnsSearchPhyExam %1,%2,%3,%4"), QString(), m_LastName, QString(),
                         QStringLiteral("2"));
}

void clsPhysicalExam::SearchRecord(const QString &strType)
{
    // The assert checks only the count of 117 entries, not that each member appears exactly once,
    // so a new column needs both a member and a table entry.
    static_assert(std::size(Members) == 117, "one member per column of the result row");
    // Any other mode returns before the query is built, so every member keeps its value.
    if (strType != QLatin1String("1") && strType != QLatin1String("2"))
        return;
    try {
        // Each search reads its rows and lets them go, so the next search can run.
        db::Recordset rows = Globals::connection().open(searchStatement(strType));
        // With no row, no member is touched, so the values from an earlier search remain.
        if (rows.eof())
            return;
        rows.moveFirst();
        // A throw on one column stops the loop. Members before that column are already
        // overwritten, while those after it keep their old values.
        for (const Member &member : Members) {
            const QVariant value = rows.field(QLatin1String(member.column));
            if (auto text = std::get_if<QString clsPhysicalExam::*>(&member.field)) {
                if (member.required && value.isNull())
                    throw vb::RuntimeError(kInvalidUseOfNull, QStringLiteral("Invalid use of Null"));
                this->**text = vb::CStr(value);
            } else {
                this->*std::get<bool clsPhysicalExam::*>(member.field) = truthOf(value);
            }
        }
    } catch (const platform::Error &) {
        // The error is raised with 9999 and the text "clsSearchRecord:SearchRecord Method",
        // whatever the caught error carried.
        modErrorHandling::RaiseAppError(kRecordError, QStringLiteral("clsSearchRecord:SearchRecord Method"));
    }
}
