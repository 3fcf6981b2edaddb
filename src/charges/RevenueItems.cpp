/*
 * Finds an item for a revenue centre through the shared code search. A table maps the centre code
 * to a search kind, and any unlisted code searches the other revenue listing for that section. The
 * chosen record's code and description are copied into a RevenueItem, and so is its rate where the
 * centre carries one. Each call runs on Globals::CodeSearch, so its records hold only the latest
 * result.
 */
#include "charges/RevenueItems.h"

#include "codesearch/clsCodeSearch.h"
#include "globals/Globals.h"
#include "runtime/Runtime.h"

namespace charges {

namespace {

using Search = codesearch::clsCodeSearch;

// Every record here supplies ResultCode and RateF. The description field is named differently in
// each record type, so it is read through the member pointer that the caller passes.
template<class Record, class Description>
RevenueItem itemOf(const Record &record, Description description, bool withRate)
{
    RevenueItem item{record.ResultCode, record.*description, std::nullopt};
    if (withRate)
        item.rate = record.RateF;
    return item;
}

} // namespace

std::optional<RevenueItem> FindRevenueItem(const QString &centre, const QString &text, bool doctorFees)
{
    Search &search = *Globals::CodeSearch;
    // The heart station's and the doctors' fees are typed by the user where the window says so.
    const bool heartRate = !doctorFees;
    // The doctor list is used only with doctorFees. Without it, "MD" is not in the table and is
    // searched as an other revenue centre. The description becomes "Last, First Middle".
    if (doctorFees && centre == QLatin1String("MD")) {
        if (!search.SearchListing(text, Search::Doctor))
            return std::nullopt;
        const auto &d = search.DoctorRecord;
        return RevenueItem{d.ResultCode, d.LastName + QStringLiteral(", ") + d.FirstName + QLatin1Char(' ') + d.MiddleName,
                           std::nullopt};
    }
    struct Centre { const char *code; int kind; };
    static const Centre coded[] = {{"CT", Search::CTExam},     {"LB", Search::LabExam},     {"US", Search::UltraSound},
                                   {"XR", Search::XRayExam},   {"HS", Search::HSExam},      {"PT", Search::PTExam},
                                   {"NU", Search::NuclearExam}, {"PA", Search::RTSExam},    {"AU", Search::AudioExam}};
    int kind = Search::OtherRevenue;
    // The codes in the table are distinct, so at most one entry matches. No match leaves the
    // default kind.
    for (const Centre &c : coded) {
        if (centre == QLatin1String(c.code))
            kind = c.kind;
    }
    // The centre code is given to the search only for other revenue centres, which share one
    // listing told apart by section.
    if (kind == Search::OtherRevenue)
        search.setOtherSectionID(centre);
    // A false result covers both "not found" and "nothing picked", and neither fills an item.
    if (!search.SearchListing(text, kind))
        return std::nullopt;
    switch (kind) {
    case Search::CTExam: return itemOf(search.CTExamRecord, &codesearch::records::CTExamRecord::CTExam, true);
    case Search::LabExam: return itemOf(search.LABExamRecord, &codesearch::records::LABExamRecord::LabExam, true);
    case Search::UltraSound: return itemOf(search.UltraSoundRecord, &codesearch::records::UltraSoundRecord::UltraExam, true);
    case Search::XRayExam: return itemOf(search.XRayExamRecord, &codesearch::records::XRayExamRecord::XrayExam, true);
    case Search::HSExam: return itemOf(search.HSExamRecord, &codesearch::records::HSExamRecord::HSExam, heartRate);
    case Search::PTExam: return itemOf(search.PTExamRecord, &codesearch::records::PTExamRecord::PTExam, true);
    case Search::NuclearExam: return itemOf(search.NuclearExamRecord, &codesearch::records::NuclearExamRecord::NuclearExam, true);
    case Search::RTSExam: return itemOf(search.RTSExamRecord, &codesearch::records::RTSExamRecord::RTSExam, true);
    case Search::AudioExam: return itemOf(search.AudioExamRecord, &codesearch::records::AudioExamRecord::AudioExam, true);
    // Also takes OtherRevenue, which is the kind chosen for every unlisted centre.
    default: return itemOf(search.OtherRevenueRecord, &codesearch::records::OtherRevenueRecord::OtherRevenue, true);
    }
}

} // namespace charges
